#include "engine/render/shader_catalog.h"

#include <algorithm>
#include <memory>

namespace eng {

namespace {
// The one catalog; built-in shaders have no properties beyond colour and emission.
std::vector<std::unique_ptr<ShaderDesc>>& Catalog() {
    static std::vector<std::unique_ptr<ShaderDesc>> shaders;
    return shaders;
}
}  // namespace

void ShaderCatalog::Register(ShaderDesc desc) {
    auto& all = Catalog();
    auto it =
        std::find_if(all.begin(), all.end(), [&](const auto& d) { return d->name == desc.name; });
    if (it != all.end()) {
        // Replaced in place so pointers that the renderer cached keep pointing at a live desc.
        **it = std::move(desc);
    } else {
        all.push_back(std::make_unique<ShaderDesc>(std::move(desc)));
    }
}

const ShaderDesc* ShaderCatalog::Find(std::string_view name) {
    for (const auto& d : Catalog()) {
        if (d->name == name)
            return d.get();
    }
    return nullptr;
}

}  // namespace eng
