#pragma once
// Random identifiers (version 4 GUIDs) in their 36-character text form,
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx": lower-case hex, y one of 8, 9, a, b.

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// A fresh identifier from a generator seeded by the system's random device. Any thread.
std::string NewGuid();

// The identifier made of these 128 bits, with the version and variant bits set over them.
std::string GuidFromBits(std::uint64_t high, std::uint64_t low);

// True for exactly the form NewGuid writes.
bool IsGuidText(std::string_view text);

}  // namespace eng
