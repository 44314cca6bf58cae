#pragma once
// Delivering an event to an object: every enabled component of the object that implements
// the handler interface hears it; the hierarchy versions look for the nearest ancestor
// (self included) that has such a component.

#include "engine/core/scene_object.h"

namespace eng::ui {

template <typename H>
bool CanHandle(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (c && c->IsActiveAndEnabled() && dynamic_cast<H*>(c))
            return true;
    }
    return false;
}

// Calls fn(handler) on every handling component; false when there was none.
template <typename H, typename Fn>
bool Execute(SceneObject* object, Fn&& fn) {
    if (!object || !object->ActiveInHierarchy())
        return false;
    bool any = false;
    // Handlers may add or remove components; collect first.
    std::vector<H*> handlers;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (!c || !c->IsActiveAndEnabled())
            continue;
        if (auto* h = dynamic_cast<H*>(c))
            handlers.push_back(h);
    }
    for (H* h : handlers) {
        fn(*h);
        any = true;
    }
    return any;
}

// The nearest object, from this one up, that handles H; null when none does.
template <typename H>
SceneObject* GetEventHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent()) {
        if (o->ActiveInHierarchy() && CanHandle<H>(*o))
            return o;
    }
    return nullptr;
}

// Executes on the nearest handling object and returns it (null when none handled it).
template <typename H, typename Fn>
SceneObject* ExecuteHierarchy(SceneObject* object, Fn&& fn) {
    SceneObject* target = GetEventHandler<H>(object);
    if (target)
        Execute<H>(target, fn);
    return target;
}

}  // namespace eng::ui
