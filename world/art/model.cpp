/*
 * Works out poses, bounds and triangle counts from a model's part list, and turns that list into
 * scene objects. Parents are indices into the same list and come before their children. PartMatrix
 * climbs that chain towards the root, LocalBounds relies on it, and Instantiate walks forwards so
 * that parents exist first.
 */
#include "world/art/model.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace Vornhelm::Art {

eng::Mat4 Model::PartMatrix(std::size_t index) const {
    eng::Mat4 m(1.0f);
    // Each ancestor's pose goes on the left: for part 1 hanging from part 0 the result is local0 *
    // local1. An index past the end gives the identity.
    for (int i = int(index); i >= 0 && std::size_t(i) < parts.size(); i = parts[i].parent) {
        const ModelPart& p = parts[std::size_t(i)];
        eng::Mat4 local = glm::mat4_cast(eng::EulerToQuat(p.euler));
        local[3] = eng::Vec4(p.position, 1.0f);
        m = local * m;
        // A parent that isn't earlier in the list ends the climb, so a cycle can't loop forever.
        if (p.parent >= i)
            break;
    }
    return m;
}

eng::Bounds Model::LocalBounds() const {
    bool any = false;
    eng::Bounds all;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& mesh = parts[i].mesh;
        if (!mesh || mesh->positions.empty())
            continue;
        eng::Bounds b = mesh->LocalBounds().Transformed(PartMatrix(i));
        // The first box replaces the default one; merging with it could stretch the result beyond
        // the model.
        if (!any) {
            all = b;
            any = true;
        } else {
            all.Encapsulate(b);
        }
    }
    return all;
}

std::size_t Model::TriangleCount() const {
    std::size_t n = 0;
    for (const auto& p : parts) {
        if (p.mesh)
            n += p.mesh->indices.size() / 3;
    }
    return n;
}

Model OnePartModel(std::string name, std::shared_ptr<eng::Mesh> mesh,
                   std::vector<std::shared_ptr<eng::Material>> materials, bool castShadows) {
    ModelPart part;
    part.name = std::move(name);
    part.mesh = std::move(mesh);
    part.materials = std::move(materials);
    part.castShadows = castShadows;
    Model m;
    m.parts.push_back(std::move(part));
    return m;
}

std::vector<eng::SceneObject*> Instantiate(const Model& model, eng::SceneObject& root) {
    std::vector<eng::SceneObject*> made;
    made.reserve(model.parts.size());
    for (const ModelPart& part : model.parts) {
        eng::SceneObject* parent = &root;
        // `made` holds just the earlier parts, so -1 or a later index falls back to the root.
        if (part.parent >= 0 && std::size_t(part.parent) < made.size())
            parent = made[std::size_t(part.parent)];
        eng::SceneObject& o = root.scene().Create(part.name, parent);
        o.transform().SetLocalPosition(part.position);
        o.transform().SetLocalEulerAngles(part.euler);
        auto& renderer = o.AddComponent<eng::MeshRenderer>();
        renderer.SetMesh(part.mesh);
        renderer.SetSharedMaterials(part.materials);
        renderer.castShadows = part.castShadows;
        made.push_back(&o);
    }
    return made;
}

}  // namespace Vornhelm::Art
