/*
 * Reads a cell position from text such as "x: 3, y: 0, z: -7". The text is cut into six pieces,
 * labels and numbers in turn, and a wrong label, count or number ends in a SaveFormatError.
 */
#include "save/custom_int3_type_converter.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "save/save_format_error.h"

namespace Save {

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == ':';
}

// The pieces are views into text and valid only as long as it is. A run of separators counts as
// one, so "x:, 3" gives "x" and "3".
std::vector<std::string_view> SplitPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSeparator(text[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < text.size() && !IsSeparator(text[i])) {
            ++i;
        }
        // Separators at the end of the text leave nothing to take, so no empty piece is added.
        if (i > start) {
            pieces.push_back(text.substr(start, i - start));
        }
    }
    return pieces;
}

bool ParseInt32(std::string_view piece, std::int32_t& value) {
    bool negative = false;
    if (!piece.empty() && (piece.front() == '-' || piece.front() == '+')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    // Catches an empty piece and a lone sign.
    if (piece.empty()) {
        return false;
    }
    std::int64_t magnitude = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') {
            return false;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so a long number stops before the 64-bit value can overflow.
        // The extra 1 lets 2147483648 pass for the negative case.
        if (magnitude > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return false;
        }
    }
    std::int64_t signedValue = negative ? -magnitude : magnitude;
    // Refuses 2147483648 but lets -2147483648 through, the smallest 32-bit value.
    if (signedValue > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

}  // namespace

Structs::CustomInt3 CustomInt3TypeConverter::ConvertFrom(std::string_view text) {
    std::vector<std::string_view> pieces = SplitPieces(text);
    Structs::CustomInt3 cell;
    // The count is tested first, which makes the indexing after it valid.
    if (pieces.size() != 6 || pieces[0] != "x" || pieces[2] != "y" || pieces[4] != "z" ||
        !ParseInt32(pieces[1], cell.x) || !ParseInt32(pieces[3], cell.y) ||
        !ParseInt32(pieces[5], cell.z)) {
        // Only the start of the text: a hostile file could hold megabytes here.
        throw SaveFormatError("Invalid position text '" + std::string(text.substr(0, 64)) + "'");
    }
    return cell;
}

}  // namespace Save
