// Any bytes as a save file: the reader either gives a profile or throws (the game then sets
// the file aside); it never crashes, overflows the stack or reads out of bounds. A profile it
// gives writes a text that reads back to the very same text.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "save/profile_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<Save::SaveFileSnapshot> profile;
    try {
        profile = Save::DeserializeProfile(text);
    } catch (const std::exception&) {
        return 0;
    }
    if (!profile) {
        return 0;
    }
    std::string written = Save::SerializeProfile(*profile);
    std::optional<Save::SaveFileSnapshot> again;
    try {
        again = Save::DeserializeProfile(written);
    } catch (const std::exception&) {
        __builtin_trap();  // the game could not read back what it wrote
    }
    if (!again || Save::SerializeProfile(*again) != written) {
        __builtin_trap();
    }
    return 0;
}
