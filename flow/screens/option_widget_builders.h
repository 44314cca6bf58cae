#pragma once
// Builders for the options screen's rows: a titled switch for an on/off option, a titled
// slider for a number option, and a language card for the language list.

#include <string>

#include "engine/base/math.h"
#include "flow/screens/screen_style.h"
#include "framework/options/options_type.h"

namespace eng {
class SceneObject;
}
namespace eng::ui {
class ToggleGroup;
}
namespace Vornhelm::Options {
class OptionsLocalization;
class OptionsSlider;
class OptionsToggle;
}  // namespace Vornhelm::Options

namespace UI::Screens {

inline constexpr eng::Vec2 kOptionRowSize{860.0f, 84.0f};

Vornhelm::Options::OptionsToggle& MakeToggleRow(eng::SceneObject& parent, const Style::Art& art,
                                                Vornhelm::Options::Enums::OptionsType type,
                                                float y);
// The slider runs from min to max.
Vornhelm::Options::OptionsSlider& MakeSliderRow(eng::SceneObject& parent, const Style::Art& art,
                                                Vornhelm::Options::Enums::OptionsType type, float y,
                                                float min, float max);
// locale: the locale's name (or a part of it); the card joins the group.
Vornhelm::Options::OptionsLocalization& MakeLanguageCard(eng::SceneObject& parent,
                                                         const Style::Art& art,
                                                         const std::string& locale,
                                                         eng::Vec2 position,
                                                         eng::ui::ToggleGroup& group);

}  // namespace UI::Screens
