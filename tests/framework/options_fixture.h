#pragma once
// A fresh data folder with the game's preferences store in it, current for the test, and an
// options registry that loads from it on first use.

#include <memory>
#include <string>

#include "engine/io/preferences.h"
#include "framework/options/global_options.h"
#include "support/temp_data_dir.h"

namespace test {

class OptionsStore {
public:
    OptionsStore() { Open(); }
    ~OptionsStore() {
        eng::Preferences::SetCurrent(nullptr);
        Vornhelm::Options::GlobalOptions::Unload();
    }

    eng::Preferences& store() { return *store_; }
    std::string Path() const { return (folder_.path() / "preferences.json").string(); }

    // What a later launch would find on disk.
    std::unique_ptr<eng::Preferences> ReadBack() const {
        return std::make_unique<eng::Preferences>(Path());
    }

    // As if the game started again on what is stored now.
    void Relaunch() {
        store_->Save();
        eng::Preferences::SetCurrent(nullptr);
        store_.reset();
        Open();
    }

private:
    void Open() {
        Vornhelm::Options::GlobalOptions::Unload();
        store_ = std::make_unique<eng::Preferences>(Path());
        eng::Preferences::SetCurrent(store_.get());
    }

    TempDataDir folder_;
    std::unique_ptr<eng::Preferences> store_;
};

}  // namespace test
