#pragma once
// The one scene: owns the root objects, makes new objects, destroys them at the end of the
// frame, and runs the component passes of the frame loop (the Engine calls those).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/scene_object.h"

namespace eng {

class RoutineScheduler;

class Scene {
public:
    Scene();
    // Tears everything down with OnDisable and OnDestroy, as a destroy at the end of a frame.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object, last child of the parent (or last root).
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    // Removal happens at the end of the frame: until then the object (or component) is still
    // present, found by lookups and its handle alive. Children go with their parent. Calling
    // it again, or on something already removed, does nothing.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // Object by full path from a root, "Canvas/Views/GameMainMenuView"; inactive included.
    SceneObject* Find(std::string_view path) const;
    // First component of type T anywhere in the scene, roots in order, depth first.
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (auto* t = root->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    SceneObject* Root(int index) const;

    // Routines of components run on this scheduler (set by the Engine).
    void SetRoutineScheduler(RoutineScheduler* scheduler) { routines_ = scheduler; }
    RoutineScheduler* Routines() const { return routines_; }

    // Instantiate's bracket: the object made by BeginBuild and everything below it get no
    // life-cycle hooks until EndBuild, which then runs Awake/OnEnable for the whole tree.
    SceneObject& BeginBuild(std::string name, SceneObject* parent);
    void EndBuild(SceneObject& root);

    // Frame passes, in the order the frame loop calls them.
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void BroadcastApplicationPause(bool paused);

    // Destroys every object at once (hooks included); used at shutdown.
    void Clear();

    int EnabledComponentCount() const { return enabledCount_; }
    int PendingDestroyCount() const { return static_cast<int>(pendingObjects_.size()); }

private:
    friend class SceneObject;
    friend class Component;

    SceneObject& MakeObject(std::string name, SceneObject* parent, bool building);
    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    void Retire(std::unique_ptr<Component> component);
    void Retire(std::unique_ptr<SceneObject> object);
    // Frees what was retired, from local lists: destructors that reach back into the scene
    // find it consistent.
    void FreeRetired();
    // Runs the hooks of a whole subtree and ends its lifetimes; the caller frees it.
    void TearDown(SceneObject& root);
    template <typename Fn>
    void RunPass(Fn&& call);
    void Compact();

    struct Pending {
        void* target;
        LifeHandle alive;
    };

    std::vector<std::unique_ptr<SceneObject>> roots_;
    // Enabled components in the order they were enabled; disabling leaves a hole that is
    // filled in between passes.
    std::vector<Component*> enabled_;
    int enabledCount_ = 0;
    std::vector<Pending> startQueue_;
    std::vector<Pending> pendingObjects_;
    std::vector<Pending> pendingComponents_;
    // Removed components and objects kept until it is safe to free them.
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    std::vector<std::unique_ptr<SceneObject>> retiredObjects_;
    RoutineScheduler* routines_ = nullptr;
    unsigned pass_ = 0;
    int passDepth_ = 0;
};

// Shorthands for the object's own scene; null does nothing.
inline void Destroy(SceneObject* object) {
    if (object)
        object->scene().Destroy(*object);
}
inline void Destroy(Component* component) {
    if (component)
        component->gameObject().scene().Destroy(*component);
}

}  // namespace eng
