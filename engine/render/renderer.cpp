/*
 * Sorts the draws of one camera into the frame's opaque, transparent, particle and shadow lists,
 * and looks after the material slots of a renderer. The slots start out shared; Materials()
 * replaces them with clones once, and either setter makes them count as shared again.
 */
#include "engine/render/renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/render_membership.h"

namespace eng {

void FrameCollector::AddMesh(const Mesh& mesh, int subMesh, const Material* material,
                             const Mat4& world, bool castShadows, bool receiveShadows, Rect uvRect,
                             Color tint) {
    DrawItem item;
    // The item keeps bare pointers, so mesh and material must outlive the use of the frame.
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.material = material;
    item.world = world;
    item.uvRect = uvRect;
    item.tint = tint;
    item.castShadows = castShadows;
    item.receiveShadows = receiveShadows;
    Vec3 centre = Vec3(world * Vec4(mesh.LocalBounds().center, 1.0f));
    // Distance along the view direction, not in a straight line: 3 ahead and 4 aside gives 3.
    item.depth = glm::dot(centre - eye_, forward_);
    bool opaque = !material || material->Blend() == BlendMode::Opaque;
    // Tested before visibility, so an object out of view can still throw its shadow into it.
    if (casts && castShadows && opaque && (!material || material->CastsShadows())) {
        frame_.shadowCasters.push_back(item);
    }
    if (!visible)
        return;
    (opaque ? frame_.opaque : frame_.transparent).push_back(item);
}

void FrameCollector::AddParticles(ParticleBatch batch) {
    if (!visible || batch.quads.empty())
        return;
    frame_.particles.push_back(std::move(batch));
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    shared_ = std::move(materials);
    ownCopies_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (shared_.empty()) {
        shared_.push_back(std::move(material));
    } else {
        shared_[0] = std::move(material);
    }
    ownCopies_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    // The clones overwrite the shared slots, so SharedMaterials() returns them too from here on.
    // Null slots stay null to keep the indices.
    if (!ownCopies_) {
        for (auto& m : shared_) {
            if (m)
                m = m->Clone();
        }
        ownCopies_ = true;
    }
    return shared_;
}

Material* Renderer::GetMaterial() {
    const auto& all = Materials();
    return all.empty() ? nullptr : all[0].get();
}

void Renderer::OnEnable() {
    JoinRenderSystem(this);
}

void Renderer::OnDisable() {
    LeaveRenderSystem(this);
}

}  // namespace eng
