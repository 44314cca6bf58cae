/*
 * Reads the outside addresses from a JSON settings file, builds the store page's address and opens
 * addresses in the browser. A missing setting stays an empty string all the way to OpenAddress,
 * which logs it, so callers need no check of their own.
 */
#include "framework/application/external_links.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/sdl/system_services.h"

namespace Vornhelm::Managers {

std::string ExternalLinks::StorePage() const {
    if (storeAddress.empty() || applicationIdentifier.empty())
        return {};
    std::string base = storeAddress;
    // Trailing slashes go first, because the path added below starts with its own.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/store/apps/details?id=" + applicationIdentifier;
}

ExternalLinks ExternalLinks::Load(const std::string& path) {
    ExternalLinks links;
    auto text = eng::fs::ReadText(path);
    if (!text) {
        eng::log::Warning("Link settings could not be read ({0}); no external page will open",
                          text.Error());
        return links;
    }
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // rejects just as it does an array.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        eng::log::Warning("Link settings {0} are not a JSON object; no external page will open",
                          path);
        return links;
    }
    // A key that is absent or not a string leaves its field empty without affecting the others.
    auto read = [&json](const char* key, std::string& out) {
        auto found = json.find(key);
        if (found != json.end() && found->is_string())
            out = found->get<std::string>();
    };
    read("communityInvite", links.communityInvite);
    read("storeAddress", links.storeAddress);
    read("applicationIdentifier", links.applicationIdentifier);
    return links;
}

bool OpenAddress(const std::string& address, const char* what) {
    if (address.empty()) {
        eng::log::Warning("No address is set for the {0}; nothing opens", what);
        return false;
    }
    return eng::services::OpenUrl(address);
}

}  // namespace Vornhelm::Managers
