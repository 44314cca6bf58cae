/*
 * Holds the object tree from its roots down and runs component hooks over it, frame by frame.
 * Enabled components sit in one flat list that the passes walk by index, while a separate queue
 * feeds the one-time Start. Destroy only flags and queues; FlushDestroyed later tears the targets
 * down, detaches them and frees them once the hooks are done. Queued entries pair a raw pointer
 * with a life handle, which has to be tested before the pointer is used. passDepth_ is raised
 * around each walk so that Compact does not move entries under it.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/base/log.h"

namespace eng {

namespace {
// Hooks that destroy or create more objects while the scene is being torn down get this
// many more rounds before the rest is freed without hooks.
constexpr int kMaxTeardownRounds = 16;
}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    Clear();
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    return MakeObject(std::move(name), parent, false);
}

SceneObject& Scene::MakeObject(std::string name, SceneObject* parent, bool building) {
    if (parent && &parent->scene_ != this) {
        log::Warning("\"{0}\" made as a root object: its parent is in another scene", name);
        parent = nullptr;
    }
    // TearDown has already collected the subtree of a dying parent, so a child added now would
    // miss its hooks and be freed with the parent. As a root it lives on.
    if (parent && parent->dying_) {
        log::Warning("\"{0}\" made as a root object: its parent \"{1}\" is being destroyed", name,
                     parent->Name());
        parent = nullptr;
    }
    auto owned = std::make_unique<SceneObject>(SceneObject::Key{}, *this, std::move(name));
    SceneObject& object = *owned;
    object.parent_ = parent;
    // Has to be set before RefreshActivation, or the hooks would not wait for EndBuild.
    object.building_ = building;
    (parent ? parent->children_ : roots_).push_back(std::move(owned));
    object.RefreshActivation();
    return object;
}

SceneObject& Scene::BeginBuild(std::string name, SceneObject* parent) {
    return MakeObject(std::move(name), parent, true);
}

void Scene::EndBuild(SceneObject& root) {
    root.building_ = false;
    root.RefreshActivation();
}

SceneObject* Scene::Root(int index) const {
    if (index < 0 || index >= RootCount())
        return nullptr;
    return roots_[static_cast<size_t>(index)].get();
}

SceneObject* Scene::Find(std::string_view path) const {
    return SceneObject::FindIn(roots_, path, 0);
}

void Scene::Destroy(SceneObject& object) {
    if (&object.scene_ != this) {
        log::Warning("Destroy of \"{0}\" ignored: it belongs to another scene", object.Name());
        return;
    }
    if (object.destroyPending_ || object.dying_ || !object.lifetime_.Alive())
        return;
    object.destroyPending_ = true;
    // The handle covers a target that goes before its turn: if a parent and then its child are
    // queued, tearing down the parent ends the child's lifetime and the child's entry is skipped.
    pendingObjects_.push_back({&object, object.Handle()});
}

void Scene::Destroy(Component& component) {
    if (component.destroyPending_ || component.dying_ || !component.lifetime_.Alive())
        return;
    component.destroyPending_ = true;
    pendingComponents_.push_back({&component, component.Handle()});
}

void Scene::Register(Component& component) {
    component.slot_ = static_cast<int>(enabled_.size());
    enabled_.push_back(&component);
    ++enabledCount_;
}

void Scene::Unregister(Component& component) {
    // Does nothing to the list for a component that holds no slot (-1) or whose slot is no longer
    // its own, so enabledCount_ keeps matching the number of non-null entries.
    if (component.slot_ >= 0 && component.slot_ < static_cast<int>(enabled_.size()) &&
        enabled_[static_cast<size_t>(component.slot_)] == &component) {
        enabled_[static_cast<size_t>(component.slot_)] = nullptr;
        --enabledCount_;
    }
    component.slot_ = -1;
}

void Scene::QueueStart(Component& component) {
    // One entry per component, however often it is switched off and on before RunStart.
    if (component.startQueued_)
        return;
    component.startQueued_ = true;
    startQueue_.push_back({&component, component.Handle()});
}

void Scene::Retire(std::unique_ptr<Component> component) {
    retiredComponents_.push_back(std::move(component));
}

void Scene::Retire(std::unique_ptr<SceneObject> object) {
    retiredObjects_.push_back(std::move(object));
}

template <typename Fn>
void Scene::RunPass(Fn&& call) {
    ++pass_;
    ++passDepth_;
    // Index loop: components enabled during the pass are appended (and are not started yet);
    // disabled ones leave a null behind.
    for (size_t i = 0; i < enabled_.size(); ++i) {
        Component* c = enabled_[i];
        // The stamp stops a second call in one pass: a component in slot 2 of 5 that is disabled
        // and enabled again by its own Update moves to slot 5, which this loop still reaches.
        if (c && c->started_ && c->pass_ != pass_) {
            c->pass_ = pass_;
            call(*c);
        }
    }
    --passDepth_;
}

void Scene::RunFixedUpdate() {
    RunPass([](Component& c) { c.FixedUpdate(); });
}

void Scene::RunStart() {
    ++passDepth_;
    // Components enabled by a Start get theirs in the same loop.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        // A copy, because Start may queue more entries and reallocate the vector.
        Pending entry = startQueue_[i];
        if (!entry.alive.Alive())
            continue;
        auto* c = static_cast<Component*>(entry.target);
        // Cleared even when the component is off by now, so that enabling it later can queue it
        // again.
        c->startQueued_ = false;
        if (c->on_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    startQueue_.clear();
    --passDepth_;
}

void Scene::RunUpdate() {
    RunPass([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    RunPass([](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastApplicationPause(bool paused) {
    ++passDepth_;
    for (size_t i = 0; i < enabled_.size(); ++i) {
        // Unlike RunPass this does not test started_, so a component still waiting for its Start
        // is told as well.
        if (Component* c = enabled_[i])
            c->OnApplicationPause(paused);
    }
    --passDepth_;
}

void Scene::TearDown(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    subtree.push_back(&root);
    // Breadth first, parents before children: a root A with children B and C, and D under B, gives
    // A, B, C, D. Everything is marked dying before the first hook runs, so hooks cannot attach
    // new objects to the subtree.
    for (size_t i = 0; i < subtree.size(); ++i) {
        SceneObject* o = subtree[i];
        o->dying_ = true;
        for (const auto& child : o->children_)
            subtree.push_back(child.get());
    }
    // All of the subtree hears OnDisable before any of it hears OnDestroy. Index loops: hooks
    // may add components to these objects (they come in dying, with no hooks).
    for (SceneObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i)
            o->components_[i]->Disable();
    }
    for (SceneObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i)
            o->components_[i]->Finish();
    }
    // Ended last, so handles to these objects still read as alive inside the hooks.
    for (SceneObject* o : subtree)
        o->lifetime_.End();
}

void Scene::FlushDestroyed() {
    ++passDepth_;
    // Hooks that destroy more fill the emptied member lists, which the next round takes up. After
    // 16 rounds the remainder stays queued for the next call.
    for (int round = 0; !pendingObjects_.empty() || !pendingComponents_.empty(); ++round) {
        if (round == kMaxTeardownRounds) {
            log::Warning("Destroy hooks keep destroying more; {0} left for the next frame",
                         pendingObjects_.size() + pendingComponents_.size());
            break;
        }
        std::vector<Pending> components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (const Pending& p : components) {
            if (!p.alive.Alive())
                continue;
            auto* c = static_cast<Component*>(p.target);
            c->object_->RemoveComponent(*c);
        }
        std::vector<Pending> objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (const Pending& p : objects) {
            if (!p.alive.Alive())
                continue;
            auto* o = static_cast<SceneObject*>(p.target);
            TearDown(*o);
            auto& siblings = o->Siblings();
            // Looked up only after TearDown, since its hooks may have changed the sibling list and
            // made an earlier iterator invalid.
            auto it = std::find_if(siblings.begin(), siblings.end(),
                                   [o](const auto& s) { return s.get() == o; });
            if (it == siblings.end())
                continue;
            std::unique_ptr<SceneObject> owned = std::move(*it);
            siblings.erase(it);
            Retire(std::move(owned));
        }
    }
    // Lowered before Compact, which returns at once while the depth is above zero.
    --passDepth_;
    FreeRetired();
    Compact();
}

void Scene::FreeRetired() {
    auto objects = std::move(retiredObjects_);
    auto components = std::move(retiredComponents_);
    // Anything retired by a destructor below lands in these emptied lists and waits for the next
    // call.
    retiredObjects_.clear();
    retiredComponents_.clear();
    objects.clear();
    components.clear();
}

void Scene::Compact() {
    if (passDepth_ > 0 || static_cast<int>(enabled_.size()) == enabledCount_)
        return;
    // Closes the holes and keeps the order: A, null, B, null, C becomes A, B, C with slots 0, 1,
    // 2. Slots must be rewritten here because Unregister finds its entry by them.
    size_t out = 0;
    for (Component* c : enabled_) {
        if (!c)
            continue;
        c->slot_ = static_cast<int>(out);
        enabled_[out++] = c;
    }
    enabled_.resize(out);
}

void Scene::Clear() {
    ++passDepth_;
    for (int round = 0; !roots_.empty(); ++round) {
        if (round == kMaxTeardownRounds) {
            log::Warning("Scene teardown: hooks keep making objects; {0} freed without hooks",
                         roots_.size());
            for (const auto& r : roots_) {
                r->dying_ = true;
            }
            // Moved out first so that roots_ is already empty when the objects are freed at the
            // end of this block.
            auto rest = std::move(roots_);
            roots_.clear();
            break;
        }
        // Hooks may add roots while the teardown runs, which could reallocate roots_, so the loop
        // works on a copy of the pointers.
        std::vector<SceneObject*> snapshot;
        for (const auto& r : roots_) {
            if (!r->dying_)
                snapshot.push_back(r.get());
        }
        for (SceneObject* r : snapshot)
            TearDown(*r);
        // Keep any root a hook made for the next round; free the torn-down ones.
        std::vector<std::unique_ptr<SceneObject>> dead;
        std::vector<std::unique_ptr<SceneObject>> alive;
        for (auto& r : roots_)
            (r->dying_ ? dead : alive).push_back(std::move(r));
        roots_ = std::move(alive);
        dead.clear();
    }
    // The targets of these entries are gone by now, so the entries are dropped without being
    // looked at.
    pendingObjects_.clear();
    pendingComponents_.clear();
    startQueue_.clear();
    --passDepth_;
    FreeRetired();
    enabled_.clear();
    enabledCount_ = 0;
}

}  // namespace eng
