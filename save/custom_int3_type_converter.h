#pragma once
// Turns a board cell into its stored text and back. Text is the only form it converts from and
// to; the reading is strict, because a position that does not read exactly means the file is
// not one this game wrote.

#include <string>
#include <string_view>

#include "board/custom_int3.h"

namespace Save {

class CustomInt3TypeConverter {
public:
    // "x: {0} y: {1} z: {2}".
    static std::string ConvertTo(const Structs::CustomInt3& cell) { return cell.ToString(); }

    // Splits at blanks, commas and colons, drops empty pieces, and wants exactly
    // "x" n "y" n "z" n with 32-bit decimal numbers (an optional sign). Both the written form
    // and the compact "x:2,y:-1,z:0" read. Throws SaveFormatError otherwise.
    static Structs::CustomInt3 ConvertFrom(std::string_view text);
};

}  // namespace Save
