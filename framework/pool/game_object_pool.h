#pragma once
// Ready-made, inactive copies of one template, handed out and taken back so that objects
// which come and go often (the particle systems of the visual effects) are reused instead of
// being made and destroyed. Hand-out is first in, first out; an empty pool grows by a fixed
// step and never shrinks. T is the component on each copy's root.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/databases/template_of.h"

namespace Vornhelm::Managers {

namespace detail {
// The engine-log warning of a pool that ran dry.
void ReportEmptyPool(std::string_view templateName, int increaseFactor);
// A template's name: the last part of its resource path, as its copies are named.
std::string TemplateName(const eng::TemplateRef& ref);
}  // namespace detail

template <typename T>
class GameObjectPool {
public:
    using Template = Databases::TemplateOf<T>;

    // Makes initialSize copies under the parent (a root when none), each switched off and
    // queued in the order made.
    GameObjectPool(Template prefab, int initialSize, int increaseFactor,
                   eng::Transform* parentTransform);
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;
    GameObjectPool(GameObjectPool&&) = default;
    GameObjectPool& operator=(GameObjectPool&&) = default;

    // The copy that has waited longest, still switched off: the caller places and activates
    // it. An empty pool first warns in the engine log and grows by one step. Null only when
    // the template cannot be made.
    T* GetObject();
    // Switches the copy off, takes it back under the pool's parent and queues it at the
    // back. A copy already waiting stays where it is.
    void ReturnObject(T* copy);
    // Adds increaseFactor copies (at least one) at the world origin, switched off.
    void IncreasePoolSize();

    // Copies made in all, initial ones and growth included.
    int QueueSize() const { return queueSize; }
    int IncreaseFactor() const { return increaseFactor; }
    // Copies waiting to be handed out.
    std::size_t Waiting() const { return waiting.size(); }
    bool IsWaiting(const T* copy) const;
    const Template& Prefab() const { return prefab; }

private:
    struct Entry {
        T* copy = nullptr;
        eng::LifeHandle alive;
    };

    T* Make(bool atOrigin);
    void Queue(T* copy);
    eng::SceneObject* ParentObject() const;

    // FIFO of the copies waiting; an entry whose copy has gone (it was destroyed along with
    // something it was parented to while out) is skipped when it comes up.
    std::deque<Entry> pool;
    // The copies in the queue, so that returning one twice cannot queue it twice.
    std::unordered_map<const T*, eng::LifeHandle> waiting;
    Template prefab;
    eng::Transform* parentTransform = nullptr;
    eng::LifeHandle parentAlive;
    int increaseFactor = 1;
    int queueSize = 0;
    // A copy's local scale as the template makes it, restored when one comes back from a
    // parent that scaled it.
    eng::Vec3 homeScale{1.0f};
    bool homeScaleKnown = false;
};

template <typename T>
GameObjectPool<T>::GameObjectPool(Template prefab_, int initialSize, int increaseFactor_,
                                  eng::Transform* parentTransform_)
    : prefab(std::move(prefab_)),
      parentTransform(parentTransform_),
      parentAlive(parentTransform_ ? parentTransform_->Handle() : eng::LifeHandle{}),
      increaseFactor(increaseFactor_) {
    for (int i = 0; i < initialSize; ++i) {
        if (T* copy = Make(false))
            Queue(copy);
    }
}

template <typename T>
T* GameObjectPool<T>::GetObject() {
    for (;;) {
        while (!pool.empty()) {
            Entry entry = pool.front();
            pool.pop_front();
            if (entry.alive.Alive()) {
                waiting.erase(entry.copy);
                return entry.copy;
            }
            // Only forget the address when nothing alive has taken it over since.
            auto found = waiting.find(entry.copy);
            if (found != waiting.end() && !found->second.Alive())
                waiting.erase(found);
        }
        detail::ReportEmptyPool(detail::TemplateName(prefab.Ref()), increaseFactor);
        int before = queueSize;
        IncreasePoolSize();
        if (queueSize == before)
            return nullptr;
    }
}

template <typename T>
void GameObjectPool<T>::ReturnObject(T* copy) {
    if (!copy || IsWaiting(copy))
        return;
    eng::SceneObject& object = copy->gameObject();
    object.SetActive(false);
    // Back under the pool's own parent, so that whatever the copy rode on (a moving item) can
    // be destroyed without taking a pooled copy with it.
    eng::SceneObject* parent = ParentObject();
    if (object.Parent() != parent && !(parentTransform && !parent)) {
        object.SetParent(parent, false);
        if (homeScaleKnown)
            object.transform().SetLocalScale(homeScale);
    }
    Queue(copy);
}

template <typename T>
void GameObjectPool<T>::IncreasePoolSize() {
    int step = increaseFactor < 1 ? 1 : increaseFactor;
    for (int i = 0; i < step; ++i) {
        if (T* copy = Make(true))
            Queue(copy);
    }
}

template <typename T>
bool GameObjectPool<T>::IsWaiting(const T* copy) const {
    auto found = waiting.find(copy);
    return found != waiting.end() && found->second.Alive();
}

template <typename T>
T* GameObjectPool<T>::Make(bool atOrigin) {
    eng::SceneObject* parent = ParentObject();
    // A parent that has gone takes the whole pool with it: nothing more is made.
    if (parentTransform && !parent)
        return nullptr;
    T* copy = prefab.Instantiate(parent);
    if (!copy)
        return nullptr;
    eng::SceneObject& object = copy->gameObject();
    object.SetActive(false);
    if (!homeScaleKnown) {
        homeScale = object.transform().LocalScale();
        homeScaleKnown = true;
    }
    if (atOrigin)
        object.transform().SetPosition(eng::Vec3(0.0f));
    ++queueSize;
    return copy;
}

template <typename T>
void GameObjectPool<T>::Queue(T* copy) {
    eng::LifeHandle alive = copy->gameObject().Handle();
    waiting[copy] = alive;
    pool.push_back({copy, std::move(alive)});
}

template <typename T>
eng::SceneObject* GameObjectPool<T>::ParentObject() const {
    if (!parentTransform || !parentAlive.Alive())
        return nullptr;
    return &parentTransform->gameObject();
}

}  // namespace Vornhelm::Managers
