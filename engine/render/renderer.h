#pragma once
// What every visible component shares: material slots, shadow flags and world bounds.
// Shared materials may be used by many renderers; Materials() gives this renderer its
// own copies (made once, in slot order) so changing them changes only this object.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/render_frame.h"

namespace eng {

class Camera;
class Mesh;

// Gathers the draws of one camera's frame; renderers call it from Collect.
class FrameCollector {
public:
    FrameCollector(RenderFrame& frame, Vec3 eye, Vec3 forward, Quat cameraRotation)
        : frame_(frame), eye_(eye), forward_(forward), cameraRotation_(cameraRotation) {}

    // Set per renderer: whether it is in view, and whether it may cast into the shadow map.
    bool visible = true;
    bool casts = true;

    void AddMesh(const Mesh& mesh, int subMesh, const Material* material, const Mat4& world,
                 bool castShadows, bool receiveShadows, Rect uvRect = {0, 0, 1, 1},
                 Color tint = Color::White());
    void AddParticles(ParticleBatch batch);
    Vec3 Eye() const { return eye_; }
    // The camera's world rotation, for things that turn to face it.
    Quat CameraRotation() const { return cameraRotation_; }

private:
    RenderFrame& frame_;
    Vec3 eye_;
    Vec3 forward_;
    Quat cameraRotation_;
};

class Renderer : public Component {
public:
    bool castShadows = true;
    bool receiveShadows = true;

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> SharedMaterial() const {
        return shared_.empty() ? nullptr : shared_[0];
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copies of its materials, in slot order.
    const std::vector<std::shared_ptr<Material>>& Materials();
    // The first own copy (nullptr when there is no material).
    Material* GetMaterial();
    bool HasOwnMaterials() const { return ownCopies_; }

    virtual Bounds WorldBounds() const = 0;
    virtual void Collect(FrameCollector& out) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> shared_;
    bool ownCopies_ = false;
};

}  // namespace eng
