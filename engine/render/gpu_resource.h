#pragma once
// The renderer's private data attached to a texture, mesh or material. The scene side owns
// it through a GpuSlot so the GPU object dies with its owner; the backend alone knows the
// concrete type.

#include <cstdint>
#include <memory>

namespace eng {

class GpuResource {
public:
    virtual ~GpuResource() = default;
};

class GpuSlot {
public:
    GpuResource* Get() const { return data_.get(); }
    // The content version that the GPU copy was made from.
    std::uint64_t Version() const { return version_; }
    void Set(std::unique_ptr<GpuResource> data, std::uint64_t version) {
        data_ = std::move(data);
        version_ = version;
    }
    void SetVersion(std::uint64_t version) { version_ = version; }
    void Reset() {
        data_.reset();
        version_ = 0;
    }

private:
    std::unique_ptr<GpuResource> data_;
    std::uint64_t version_ = 0;
};

}  // namespace eng
