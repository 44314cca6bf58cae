/*
 * Links the fallback fonts to the clear font on loading, looks up village templates by position
 * and turns colour text into colours. Colour text takes one of two paths: a leading # leads to the
 * hex digits, anything else to a table of names. Neither lookup throws on an unknown value: a
 * position outside the list gives null and an unknown colour name gives black.
 */
#include "framework/databases/game_resource_database.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "engine/text/font.h"

namespace Vornhelm::Databases {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// Takes the digits without the #. They are first turned into values of 0..15, then combined by how
// many there are; a character that is no hex digit gives no colour.
std::optional<eng::Color> ParseHex(std::string_view digits) {
    std::array<int, 8> values{};
    for (size_t i = 0; i < digits.size(); ++i) {
        auto v = HexDigit(digits[i]);
        if (!v)
            return std::nullopt;
        values[i] = *v;
    }
    switch (digits.size()) {
        case 3:
        case 4: {
            // One digit per channel stands for that digit twice ("#f80" is "#ff8800").
            int a = digits.size() == 4 ? values[3] * 17 : 255;
            // Times 17 is the digit in both places: 8 becomes 136 (0x88) and f becomes 255.
            return eng::Color::Bytes(values[0] * 17, values[1] * 17, values[2] * 17, a);
        }
        case 6:
        case 8: {
            // Joins two digits, the higher one first: "80" is 8 * 16 + 0 = 128.
            auto byte = [&](int i) { return values[i] * 16 + values[i + 1]; };
            int a = digits.size() == 8 ? byte(6) : 255;
            return eng::Color::Bytes(byte(0), byte(2), byte(4), a);
        }
        default:
            return std::nullopt;
    }
}

struct NamedColor {
    std::string_view name;
    eng::Color color;
};

// Names must be in lower case, since HexToColor lowers its input and then compares exactly. Keep
// the count equal to the rows: a larger one leaves nameless entries that would match an empty
// text. Lime is the full green here, and green the half-bright one.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", eng::Color(1, 0, 0)},
    {"cyan", eng::Color(0, 1, 1)},
    {"blue", eng::Color(0, 0, 1)},
    {"darkblue", eng::Color::Bytes(0, 0, 160)},
    {"lightblue", eng::Color::Bytes(173, 216, 230)},
    {"purple", eng::Color::Bytes(128, 0, 128)},
    {"yellow", eng::Color(1, 1, 0)},
    {"lime", eng::Color(0, 1, 0)},
    {"fuchsia", eng::Color(1, 0, 1)},
    {"white", eng::Color(1, 1, 1)},
    {"silver", eng::Color::Bytes(192, 192, 192)},
    {"grey", eng::Color::Bytes(128, 128, 128)},
    {"black", eng::Color(0, 0, 0)},
    {"orange", eng::Color::Bytes(255, 165, 0)},
    {"brown", eng::Color::Bytes(165, 42, 42)},
    {"maroon", eng::Color::Bytes(128, 0, 0)},
    {"green", eng::Color::Bytes(0, 128, 0)},
    {"olive", eng::Color::Bytes(128, 128, 0)},
    {"navy", eng::Color::Bytes(0, 0, 128)},
    {"teal", eng::Color::Bytes(0, 128, 128)},
    {"aqua", eng::Color(0, 1, 1)},
    {"magenta", eng::Color(1, 0, 1)},
}};

}  // namespace

void GameResourceDatabase::OnLoad() {
    // With either font missing, both the list and the clear font's own fallbacks stay as they
    // were.
    if (!clearFontAsia || !clearFontKorean)
        return;
    fallbackClearFonts = {clearFontAsia, clearFontKorean};
    // The table itself, not more faces at the end of the font's own chain: text in the clear
    // font looks in its own faces first, then in the Asian font, then in the Korean one.
    if (clearFont)
        clearFont->SetFallbackFonts(fallbackClearFonts);
}

// Points into tierItems, so the result is good only until that list changes. Obstacles have a list
// of their own, which this does not search.
const GameResourceDatabase::ItemTemplate* GameResourceDatabase::GetTierByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tierItems.size())
        return nullptr;
    return &tierItems[static_cast<size_t>(index)];
}

// Digits without a # are taken for a name, so "ff0000" gives black. Black is also a valid answer,
// so a caller cannot tell it from a failed lookup.
eng::Color GameResourceDatabase::HexToColor(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') {
        if (auto color = ParseHex(hex.substr(1)))
            return *color;
        return eng::Color::Black();
    }
    std::string lower(hex);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& named : kNamedColors) {
        if (named.name == lower)
            return named.color;
    }
    return eng::Color::Black();
}

}  // namespace Vornhelm::Databases
