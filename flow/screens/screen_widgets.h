#pragma once
// Small builders for the menu screens' templates: the view's root panel, a title, a column
// of buttons, a button with its caption and a text label.

#include <string>

#include "engine/base/math.h"

namespace eng {
class SceneObject;
}
namespace eng::ui {
class Button;
class Label;
}  // namespace eng::ui

namespace UI::Screens {

// The palette of the menus.
inline constexpr eng::Color kPanelColor{0.09f, 0.16f, 0.13f, 0.72f};
inline constexpr eng::Color kButtonColor{0.93f, 0.83f, 0.58f, 1.0f};
inline constexpr eng::Color kButtonTextColor{0.2f, 0.14f, 0.08f, 1.0f};
inline constexpr eng::Color kTitleColor{0.98f, 0.95f, 0.86f, 1.0f};

// Stretches the root over its canvas and gives it the canvas group a view fades with.
void MakeViewRoot(eng::SceneObject& root);
// A panel of the given size in canvas units, centred, holding a column laid out top down.
eng::SceneObject& MakePanel(eng::SceneObject& parent, eng::Vec2 size);
eng::ui::Label& MakeLabel(eng::SceneObject& parent, const std::string& name,
                          const std::string& text, float fontSize, eng::Vec2 size);
eng::ui::Button& MakeButton(eng::SceneObject& parent, const std::string& name,
                            const std::string& caption);

}  // namespace UI::Screens
