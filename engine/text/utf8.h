#pragma once
// UTF-8 to code points. Broken sequences become U+FFFD one byte at a time, so bad text
// still lays out (and shows where it is broken) instead of failing.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace eng
