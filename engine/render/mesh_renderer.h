#pragma once
// Draws a mesh at its object's pose, one material per submesh.

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    Bounds WorldBounds() const override;
    void Collect(FrameCollector& out) const override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace eng
