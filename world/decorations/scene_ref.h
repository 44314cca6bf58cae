#pragma once
// Watches a plain scene reference (a field the scene sets) for the end of what it points
// at: once the object or component is gone the field is cleared, so it is never followed
// after removal, and an object made later at the same address counts as new.

#include "engine/base/lifetime.h"

template <typename T>
class SceneRef {
public:
    // The referent, or null (and the field cleared) when it has been removed.
    T* Get(T*& field) {
        if (field != seen_) {
            seen_ = field;
            alive_ = field ? field->Handle() : eng::LifeHandle{};
        }
        if (field && !alive_.Alive()) {
            field = nullptr;
            seen_ = nullptr;
        }
        return field;
    }

private:
    const T* seen_ = nullptr;
    eng::LifeHandle alive_;
};
