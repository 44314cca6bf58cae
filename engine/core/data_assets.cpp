/*
 * Maps paths to factories and builds an asset the first time its path is loaded; the instance is
 * kept and owned here, and callers receive a plain pointer to it.
 */
#include "engine/core/data_assets.h"

#include "engine/base/log.h"

namespace eng {

void DataAssets::Register(std::string path, Factory factory) {
    if (path.empty() || !factory) {
        log::Warning("Data asset registration ignored: empty path or no factory");
        return;
    }
    auto [it, added] = factories_.insert_or_assign(std::move(path), std::move(factory));
    // Reads the path from the map entry because the parameter was handed over to the call above.
    if (!added)
        log::Warning("Data asset \"{0}\" registered again; the new one replaces it", it->first);
}

bool DataAssets::Contains(std::string_view path) const {
    return factories_.find(path) != factories_.end();
}

DataAsset* DataAssets::LoadAny(std::string_view path) {
    if (auto it = loaded_.find(path); it != loaded_.end())
        return it->second.get();
    auto factory = factories_.find(path);
    if (factory == factories_.end()) {
        log::Error("No data asset registered under \"{0}\"", path);
        return nullptr;
    }
    std::unique_ptr<DataAsset> asset = factory->second();
    // A failed build is not stored, so the next load of this path calls the factory again.
    if (!asset) {
        log::Error("Data asset \"{0}\" could not be made", path);
        return nullptr;
    }
    DataAsset* raw = asset.get();
    // Stored before OnLoad runs, so an OnLoad that loads its own path gets this instance instead
    // of building another without end.
    loaded_.emplace(std::string(path), std::move(asset));
    raw->OnLoad();
    return raw;
}

void DataAssets::ReportWrongType(std::string_view path) {
    log::Error("Data asset \"{0}\" is not of the requested type", path);
}

}  // namespace eng
