#pragma once
// Best final score per game mode. Keeps its keys in the order they were first stored, because
// the save file lists them in that order.

#include <cstdint>
#include <utility>
#include <vector>

namespace Save::Structs {

class ScoreMap {
public:
    using Entry = std::pair<std::int32_t, std::int64_t>;

    bool ContainsKey(std::int32_t mode) const { return Find(mode) != nullptr; }
    bool TryGetValue(std::int32_t mode, std::int64_t& best) const {
        const Entry* e = Find(mode);
        if (e) {
            best = e->second;
        }
        return e != nullptr;
    }
    // A mode without a stored best counts as 0.
    std::int64_t GetOrZero(std::int32_t mode) const {
        const Entry* e = Find(mode);
        return e ? e->second : 0;
    }
    // Stores in place; a new mode goes after the others.
    void Set(std::int32_t mode, std::int64_t best) { (*this)[mode] = best; }
    std::int64_t& operator[](std::int32_t mode) {
        for (Entry& e : entries_) {
            if (e.first == mode) {
                return e.second;
            }
        }
        entries_.emplace_back(mode, 0);
        return entries_.back().second;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const ScoreMap&, const ScoreMap&) = default;

private:
    const Entry* Find(std::int32_t mode) const {
        for (const Entry& e : entries_) {
            if (e.first == mode) {
                return &e;
            }
        }
        return nullptr;
    }

    std::vector<Entry> entries_;
};

}  // namespace Save::Structs
