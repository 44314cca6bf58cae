#pragma once
// A multicast event: handlers run in the order they were added. Removing a handler removes
// one matching registration (the most recent one). Handlers may add or remove handlers while
// the event is being raised: the raise runs the handlers that were registered when it
// started, skipping any removed in the meantime. Raising with no handler does nothing.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Identifies one registration made with a plain callable.
using HandlerId = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    // Events are owned in place; copying would split the handler list.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a callable; the returned id removes exactly this registration.
    HandlerId Add(Function fn) {
        auto entry = std::make_shared<Entry>();
        entry->fn = std::move(fn);
        entry->id = ++lastId_;
        entries_.push_back(entry);
        return entry->id;
    }

    // Adds a member function of an object; Remove with the same pair removes it again.
    template <typename T>
    void Add(T* object, void (T::*method)(Args...)) {
        auto entry = std::make_shared<Entry>();
        entry->fn = [object, method](Args... args) { (object->*method)(args...); };
        entry->id = ++lastId_;
        entry->owner = object;
        entry->key = KeyOf(method);
        entries_.push_back(entry);
    }

    bool Remove(HandlerId id) {
        return RemoveLast([id](const Entry& e) { return e.id == id; });
    }

    template <typename T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        auto key = KeyOf(method);
        const void* owner = object;
        return RemoveLast([&](const Entry& e) { return e.owner == owner && e.key == key; });
    }

    // Removes every registration whose owner is this object.
    void RemoveAllOf(const void* owner) {
        for (auto& e : entries_) {
            if (e->owner == owner) e->removed = true;
        }
        std::erase_if(entries_, [owner](const auto& e) { return e->owner == owner; });
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (!e->removed) e->fn(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        Function fn;
        HandlerId id = 0;
        const void* owner = nullptr;
        Key key{};
        bool removed = false;
    };

    template <typename M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large for an event key");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <typename Pred>
    bool RemoveLast(Pred pred) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (pred(**it)) {
                (*it)->removed = true;
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    HandlerId lastId_ = 0;
};

}  // namespace eng
