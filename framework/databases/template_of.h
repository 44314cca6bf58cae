#pragma once
// A template whose root carries a component of type T (an item, a quest marker, a tile), as
// the asset databases list them. Besides making copies, it lets code read the component's
// fields as the template sets them (an item's tier, kind and icon) without placing a copy in
// the game: the first look builds one inactive preview under a hidden root of the scene.

#include <string>

#include "engine/base/lifetime.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"

namespace Vornhelm::Databases {

// Name of the inactive root object that holds template previews.
inline constexpr const char* kTemplatePreviewRoot = "TemplatePreviews";

template <typename T>
class TemplateOf {
public:
    TemplateOf() = default;
    explicit TemplateOf(eng::TemplateRef ref) : ref_(std::move(ref)) {}

    const eng::TemplateRef& Ref() const { return ref_; }
    const std::string& Path() const { return ref_.path; }
    bool Empty() const { return ref_.Empty(); }

    // The component as the template builds it; null when the template is not registered or
    // its root has no T. The preview is made once per scene and never enabled.
    const T* Peek() const;

    // A fresh copy (active as the template leaves it) and its component; null, with the
    // engine's error line, when the template is missing, and null when its root has no T
    // (the copy is then removed again).
    T* Instantiate(eng::SceneObject* parent = nullptr) const;

private:
    eng::TemplateRef ref_;
    mutable eng::SceneObject* preview_ = nullptr;
    mutable eng::LifeHandle previewAlive_;
};

namespace detail {
// The hidden, inactive root under which previews are built (so they get no life-cycle hooks).
eng::SceneObject* TemplatePreviewRoot(eng::Scene& scene);
}  // namespace detail

template <typename T>
const T* TemplateOf<T>::Peek() const {
    if (ref_.Empty())
        return nullptr;
    if (!previewAlive_.Alive()) {
        preview_ = nullptr;
        eng::Engine* engine = eng::Engine::Current();
        if (!engine || !engine->templates().Contains(ref_.path))
            return nullptr;
        preview_ = engine->templates().Instantiate(engine->scene(), ref_,
                                                   detail::TemplatePreviewRoot(engine->scene()));
        previewAlive_ = preview_ ? preview_->Handle() : eng::LifeHandle{};
    }
    return preview_ ? preview_->GetComponent<T>() : nullptr;
}

template <typename T>
T* TemplateOf<T>::Instantiate(eng::SceneObject* parent) const {
    eng::SceneObject* made = eng::Instantiate(ref_, parent);
    if (!made)
        return nullptr;
    T* component = made->GetComponent<T>();
    if (!component)
        eng::Destroy(made);
    return component;
}

}  // namespace Vornhelm::Databases
