#pragma once
// Liveness for non-owning handles. An object owns a Lifetime; anyone holding a LifeHandle can
// ask whether the object still exists. Scene objects end their lifetime when the engine really
// removes them (at the end of the frame), so a handle reports dead only from then on.

#include <memory>

namespace eng {

class LifeHandle {
public:
    LifeHandle() = default;
    bool Alive() const { return !token_.expired(); }
    explicit operator bool() const { return Alive(); }
    // Identity of the observed object, usable as a key while it lives.
    const void* Key() const { return key_; }

private:
    friend class Lifetime;
    LifeHandle(std::weak_ptr<const int> token, const void* key) : token_(std::move(token)), key_(key) {}
    std::weak_ptr<const int> token_;
    const void* key_ = nullptr;
};

class Lifetime {
public:
    explicit Lifetime(const void* key = nullptr) : key_(key) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() = default;

    LifeHandle Handle() const { return LifeHandle(token_, key_); }
    // Ends the lifetime early (before the owner's storage goes away).
    void End() { token_.reset(); }
    bool Alive() const { return token_ != nullptr; }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
    const void* key_;
};

}  // namespace eng
