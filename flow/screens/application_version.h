#pragma once
// The version the main menu shows. Keep it in step with the project version in CMakeLists.txt.

#include <string_view>

namespace UI::Screens {

inline constexpr std::string_view kApplicationVersion = "0.1.0";

}  // namespace UI::Screens
