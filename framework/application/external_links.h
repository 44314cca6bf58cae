#pragma once
// The addresses the game opens in the system browser, kept as settings rather than written
// into the code: the community chat invitation and the store with the game's identifier.

#include <cstdint>
#include <string>

namespace Vornhelm::Managers {

enum class ExternalPage : std::int32_t { Discord = 0, Wishlist = 1 };

struct ExternalLinks {
    std::string communityInvite;
    std::string storeAddress;
    std::string applicationIdentifier;

    // The store page: the store's address, "/store/apps/details" and "?id=" with the
    // identifier; empty when either setting is missing.
    std::string StorePage() const;

    // Reads a JSON object with "communityInvite", "storeAddress" and "applicationIdentifier"
    // (each optional). A missing or unreadable file is logged and gives empty settings.
    static ExternalLinks Load(const std::string& path);
};

// Opens the address in the system browser; an empty one is logged and opens nothing.
bool OpenAddress(const std::string& address, const char* what);

}  // namespace Vornhelm::Managers
