#pragma once
// Templates: builders registered under resource paths ("Views/GameMainMenuView",
// "Items/Tier3") that make a fresh object tree with its components wired; Instantiate makes
// a copy in the scene. The root is named after the last part of the path before the builder
// runs; the builder may rename it, and a copy otherwise keeps that name.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace eng {

class Scene;
class SceneObject;

// Names a template by its resource path. Empty means "no template".
struct TemplateRef {
    std::string path;

    TemplateRef() = default;
    TemplateRef(std::string p) : path(std::move(p)) {}
    TemplateRef(const char* p) : path(p ? p : "") {}
    bool Empty() const { return path.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

class Templates {
public:
    // Fills in the root it is given: components, children, fields, its own active flag.
    using Builder = std::function<void(SceneObject& root)>;

    // A second registration under the same path replaces the first (with a warning).
    void Register(std::string path, Builder builder);
    bool Contains(std::string_view path) const;
    // Null, with an error line, for an unknown or empty path.
    const Builder* Find(std::string_view path) const;

    // A copy as the last child of parent (or a root) with the builder's local pose. Awake and
    // OnEnable run for the new tree before this returns (when it is active). Null, with an
    // error line, when no template is registered under the path.
    SceneObject* Instantiate(Scene& scene, const TemplateRef& ref,
                             SceneObject* parent = nullptr) const;
    // The same, placed at a world position and rotation.
    SceneObject* Instantiate(Scene& scene, const TemplateRef& ref, const Vec3& worldPosition,
                             const Quat& worldRotation, SceneObject* parent = nullptr) const;

private:
    SceneObject* Build(Scene& scene, const TemplateRef& ref, SceneObject* parent,
                       const Vec3* worldPosition, const Quat* worldRotation) const;

    std::map<std::string, Builder, std::less<>> builders_;
};

// Instantiate through the current Engine's scene and templates.
SceneObject* Instantiate(const TemplateRef& ref, SceneObject* parent = nullptr);
SceneObject* Instantiate(const TemplateRef& ref, const Vec3& worldPosition,
                         const Quat& worldRotation, SceneObject* parent = nullptr);

}  // namespace eng
