/*
 * Places a shared mesh in the world by its object's transform, handing each submesh to the frame
 * collector with the material slot of the same index.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"

namespace eng {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh_)
        return {transform().Position(), Vec3(0.0f)};
    // Relies on the bounds stored in the mesh, so positions edited without RecalculateBounds or
    // Apply leave this box out of date.
    return mesh_->LocalBounds().Transformed(transform().LocalToWorldMatrix());
}

void MeshRenderer::Collect(FrameCollector& out) const {
    if (!mesh_ || mesh_->indices.empty())
        return;
    Mat4 world = transform().LocalToWorldMatrix();
    const auto& materials = SharedMaterials();
    int subs = mesh_->SubMeshCount();
    for (int i = 0; i < subs; ++i) {
        // A slot without a material draws with the default lit look.
        const Material* m =
            std::size_t(i) < materials.size() ? materials[std::size_t(i)].get() : nullptr;
        out.AddMesh(*mesh_, i, m, world, castShadows, receiveShadows);
    }
}

}  // namespace eng
