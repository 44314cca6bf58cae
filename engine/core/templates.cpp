/*
 * Stores builder functions by path and runs them to make new object trees. Both Instantiate
 * methods go through Build, which looks up the builder, opens a build in the scene, lets the
 * builder fill in the root, places it and closes the build. The free functions do the same with
 * the current engine's scene and templates.
 */
#include "engine/core/templates.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace eng {

namespace {

// "Items/Tier3/" gives "Tier3", and a path without a slash is returned whole. A path of slashes
// alone gives an empty name.
std::string LastPart(std::string_view path) {
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Templates::Register(std::string path, Builder builder) {
    if (path.empty() || !builder) {
        log::Warning("Template registration ignored: {0}",
                     path.empty() ? "empty path" : "no builder for \"" + path + "\"");
        return;
    }
    auto [it, added] = builders_.insert_or_assign(std::move(path), std::move(builder));
    // Reads the path from the map entry, as the parameter may have been moved from.
    if (!added)
        log::Warning("Template \"{0}\" registered again; the new builder replaces it", it->first);
}

bool Templates::Contains(std::string_view path) const {
    return builders_.find(path) != builders_.end();
}

const Templates::Builder* Templates::Find(std::string_view path) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) {
        log::Error("No template registered under \"{0}\"", path);
        return nullptr;
    }
    // Points into the map itself; registering other paths does not move the entry.
    return &it->second;
}

SceneObject* Templates::Instantiate(Scene& scene, const TemplateRef& ref,
                                    SceneObject* parent) const {
    return Build(scene, ref, parent, nullptr, nullptr);
}

SceneObject* Templates::Instantiate(Scene& scene, const TemplateRef& ref, const Vec3& worldPosition,
                                    const Quat& worldRotation, SceneObject* parent) const {
    return Build(scene, ref, parent, &worldPosition, &worldRotation);
}

SceneObject* Templates::Build(Scene& scene, const TemplateRef& ref, SceneObject* parent,
                              const Vec3* worldPosition, const Quat* worldRotation) const {
    const Builder* builder = Find(ref.path);
    if (!builder)
        return nullptr;
    SceneObject& root = scene.BeginBuild(LastPart(ref.path), parent);
    (*builder)(root);
    // Runs after the builder, so a given pose wins over the builder's. The parent was already
    // passed to BeginBuild, so world values convert against it.
    if (worldPosition)
        root.transform().SetPosition(*worldPosition);
    if (worldRotation)
        root.transform().SetRotation(*worldRotation);
    // Closing the build comes last, so the hooks of the new tree see the final pose.
    scene.EndBuild(root);
    return &root;
}

SceneObject* Instantiate(const TemplateRef& ref, SceneObject* parent) {
    Engine* engine = Engine::Current();
    // Without a running engine there is no scene to build in, so the caller must expect null.
    if (!engine) {
        log::Error("Instantiate \"{0}\": no engine is running", ref.path);
        return nullptr;
    }
    return engine->templates().Instantiate(engine->scene(), ref, parent);
}

SceneObject* Instantiate(const TemplateRef& ref, const Vec3& worldPosition,
                         const Quat& worldRotation, SceneObject* parent) {
    Engine* engine = Engine::Current();
    if (!engine) {
        log::Error("Instantiate \"{0}\": no engine is running", ref.path);
        return nullptr;
    }
    return engine->templates().Instantiate(engine->scene(), ref, worldPosition, worldRotation,
                                           parent);
}

}  // namespace eng
