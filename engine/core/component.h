#pragma once
// Behaviour attached to a scene object. The engine calls the hooks below; a component only
// overrides the ones it needs.
//
// Life cycle:
//  - Awake runs once, the first time the object is active in the hierarchy (at once in
//    AddComponent on an active object; inside Instantiate after the template is built).
//  - OnEnable / OnDisable follow "enabled and object active in the hierarchy"; they always
//    come in pairs, and OnDisable also runs before OnDestroy.
//  - Start runs once, in the first frame the component is enabled, before its first Update.
//  - Update, LateUpdate and FixedUpdate run while it is enabled (Update and LateUpdate only
//    once started).
//  - OnDestroy runs when the component or its object is destroyed, only if Awake ran.
// gameObject() is valid from Awake on (not in the constructor).

#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"

namespace eng {

class SceneObject;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (OnEnable has run and OnDisable not yet).
    bool IsActiveAndEnabled() const { return on_; }

    // Alive until the component is really removed (end of frame, or at once by RemoveComponent).
    LifeHandle Handle() const { return lifetime_.Handle(); }
    // Destroy has been called and the end of the frame has not come yet.
    bool IsDestroyPending() const { return destroyPending_; }

    // Runs the routine at once up to its first wait; it stops when this component goes away.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

private:
    friend class SceneObject;
    friend class Scene;

    // Brings Awake/OnEnable/OnDisable in line with the current state; safe to call any time.
    void Refresh();
    // The two halves of removal, so that a whole subtree hears OnDisable before any of it
    // hears OnDestroy. Disable: marks it dying, OnDisable if it was on. Finish: OnDestroy if
    // Awake ran, stops its routines, ends its lifetime.
    void Disable();
    void Finish();

    SceneObject* object_ = nullptr;
    Lifetime lifetime_{this};
    bool enabled_ = true;
    bool awoken_ = false;
    bool on_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool dying_ = false;
    bool destroyPending_ = false;
    // Slot in the scene's list of enabled components, valid while on_.
    int slot_ = -1;
    // Last update pass this component took part in (guards against a second call per pass).
    unsigned pass_ = 0;
};

}  // namespace eng
