#pragma once
// A node of the scene: name, active flag, layer, a transform, ordered children (owned) and
// components (owned, in the order added). Objects are made by the Scene (Scene::Create or
// Instantiate) and removed by Destroy at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;

class SceneObject {
    struct Key {
        explicit Key() = default;
    };

public:
    // Only the scene makes objects; the key keeps the constructor out of everyone else's reach.
    SceneObject(Key, Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& scene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every ancestor active (and not still being built by Instantiate).
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Alive until the object is really removed at the end of the frame.
    LifeHandle Handle() const { return lifetime_.Handle(); }
    // Destroy was called on it or an ancestor and the end of the frame has not come yet.
    bool IsDestroyPending() const;

    // Hierarchy. A null parent makes it a root object of the scene.
    SceneObject* Parent() const { return parent_; }
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null when the index is out of range.
    SceneObject* Child(int index) const;
    // Index among the parent's children (or among the scene's roots).
    int SiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for the ancestor itself and everything below it.
    bool IsChildOf(const SceneObject& ancestor) const;
    // Descendant by names separated by '/', e.g. "Panel/Buttons/Play"; inactive ones included.
    SceneObject* Find(std::string_view path) const;

    // Components. The new component gets Awake and OnEnable at once when the object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // First component of type T (or derived from T), in component order; null if none.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        return out;
    }
    // Self first, then descendants depth first in child order. Unless includeInactive,
    // objects not active in the hierarchy are skipped (a tree that Instantiate is still
    // building counts as it will be once built, so builders can look up what they made).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveIgnoringBuild())
            return nullptr;
        return FindInChildren<T>(includeInactive);
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive || ActiveIgnoringBuild())
            CollectInChildren(out, includeInactive);
        return out;
    }
    // Self first, then each ancestor.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->ActiveIgnoringBuild())
                continue;
            if (auto* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* ComponentAt(int index) const;

    // Takes the component off at once: OnDisable and OnDestroy run now and lookups no longer
    // find it. Its storage lives on until the end of the frame, so a component may remove
    // itself from inside its own hook.
    void RemoveComponent(Component& component);

private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActivation();
    void CollectActivationChanges(std::vector<SceneObject*>& changed);
    // Active itself and every ancestor active, whether or not a build is under way.
    bool ActiveIgnoringBuild() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (!o->activeSelf_)
                return false;
        }
        return true;
    }
    // Below an object that passed the activity check, a child passes when it is active itself.
    template <typename T>
    T* FindInChildren(bool includeInactive) const {
        if (auto* t = GetComponent<T>())
            return t;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_)
                continue;
            if (auto* t = child->FindInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        for (const auto& child : children_) {
            if (includeInactive || child->activeSelf_)
                child->CollectInChildren(out, includeInactive);
        }
    }
    std::vector<std::unique_ptr<SceneObject>>& Siblings();
    SceneObject* FindPath(std::string_view path, size_t pos) const;
    // The object at the path below the list (the path's first name is one of the list).
    static SceneObject* FindIn(const std::vector<std::unique_ptr<SceneObject>>& list,
                               std::string_view path, size_t pos);

    Scene& scene_;
    std::string name_;
    Transform transform_{*this};
    Lifetime lifetime_{this};
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // Set while Instantiate runs the template's builder: the tree gets no hooks until it is
    // fully wired.
    bool building_ = false;
    bool destroyPending_ = false;
    // Being torn down right now: no reparenting into or out of it.
    bool dying_ = false;
};

}  // namespace eng
