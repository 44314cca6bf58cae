#pragma once
// Data assets: plain data objects (databases, settings) registered under resource paths and
// made on first load, when their OnLoad hook runs once. Later loads return the same object.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class DataAsset {
public:
    virtual ~DataAsset() = default;
    // Runs once, right after the asset is made: derived tables, lookups, defaults.
    virtual void OnLoad() {}
};

class DataAssets {
public:
    using Factory = std::function<std::unique_ptr<DataAsset>()>;

    // A second registration under the same path replaces the first (with a warning); an
    // asset already loaded from it is kept.
    void Register(std::string path, Factory factory);
    template <typename T>
    void Register(std::string path) {
        Register(std::move(path), [] { return std::make_unique<T>(); });
    }

    // Null, with an error line, when nothing is registered under the path or the asset is
    // not of type T.
    template <typename T>
    T* Load(std::string_view path) {
        DataAsset* any = LoadAny(path);
        auto* typed = dynamic_cast<T*>(any);
        if (any && !typed)
            ReportWrongType(path);
        return typed;
    }
    DataAsset* LoadAny(std::string_view path);
    bool Contains(std::string_view path) const;

private:
    static void ReportWrongType(std::string_view path);

    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> loaded_;
};

}  // namespace eng
