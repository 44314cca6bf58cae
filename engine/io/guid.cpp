/*
 * Builds and checks version 4 identifiers as 36 characters of lower-case hex with hyphens. NewGuid
 * draws 128 random bits and GuidFromBits stamps and prints them, so equal bits give equal text.
 * IsGuidText accepts just that form.
 */
#include "engine/io/guid.h"

#include <random>

namespace eng {
namespace {

constexpr char kHex[] = "0123456789abcdef";

bool IsHyphenAt(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

}  // namespace

std::string GuidFromBits(std::uint64_t high, std::uint64_t low) {
    // Overwrites six of the 128 bits. All-zero input gives "00000000-0000-4000-8000-000000000000".
    high = (high & ~0xF000ull) | 0x4000ull;                // version 4
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);  // variant 10xx
    std::string text;
    text.reserve(36);
    for (int nibble = 0; nibble < 32; ++nibble) {
        // Counted in hex digits, not characters: digits 8, 12, 16 and 20 put the hyphens at text
        // positions 8, 13, 18 and 23, as IsHyphenAt expects.
        if (nibble == 8 || nibble == 12 || nibble == 16 || nibble == 20) {
            text += '-';
        }
        std::uint64_t word = nibble < 16 ? high : low;
        // Highest digit first: the shift runs from 60 to 0 for each word.
        int shift = 60 - 4 * (nibble % 16);
        text += kHex[(word >> shift) & 0xF];
    }
    return text;
}

std::string NewGuid() {
    // A new device and generator per call: identifiers are made rarely (one per new game),
    // and nothing is shared between threads.
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(),
                       device(), device(), device(), device()};
    std::mt19937_64 generator(seed);
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    return GuidFromBits(high, low);
}

// Upper-case hex and surrounding braces are refused.
bool IsGuidText(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsHyphenAt(i)) {
            if (c != '-') {
                return false;
            }
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // Position 19 holds the top digit of the low word, whose leading bits 10 allow only 8, 9, a or
    // b.
    char variant = text[19];
    return text[14] == '4' &&
           (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

}  // namespace eng
