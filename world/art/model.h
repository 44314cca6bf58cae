#pragma once
// A model as plain data: named parts, each a mesh with its material slots and a local pose,
// hanging from the root or from an earlier part (the windmill's sails hang from its tower so
// that they can turn on their own). Instantiate turns it into child objects with renderers.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {
class SceneObject;
}

namespace Vornhelm::Art {

struct ModelPart {
    std::string name;
    std::shared_ptr<eng::Mesh> mesh;
    // One per submesh of the mesh.
    std::vector<std::shared_ptr<eng::Material>> materials;
    eng::Vec3 position{0.0f};
    eng::Vec3 euler{0.0f};
    // Index of the part this one hangs from; -1 for the root.
    int parent = -1;
    bool castShadows = true;
};

struct Model {
    std::vector<ModelPart> parts;

    // The box around every part in the root's space (poses applied).
    eng::Bounds LocalBounds() const;
    std::size_t TriangleCount() const;
    // The part's pose in the root's space.
    eng::Mat4 PartMatrix(std::size_t index) const;
};

// A model of a single part hanging from the root: the mesh and one material per submesh.
Model OnePartModel(std::string name, std::shared_ptr<eng::Mesh> mesh,
                   std::vector<std::shared_ptr<eng::Material>> materials, bool castShadows = true);

// Makes one child of `root` per part (in part order, nested as the parents say) with a
// MeshRenderer; returns the objects made, in part order.
std::vector<eng::SceneObject*> Instantiate(const Model& model, eng::SceneObject& root);

}  // namespace Vornhelm::Art
