#pragma once
// The save slot's template: a wide card with the game's picture, mode, date, score and
// identifier, pressed as a whole to continue, with a round remove button at its end.

#include <memory>

#include "engine/base/math.h"

namespace eng {
class SceneObject;
class Sprite;
}  // namespace eng

namespace UI::Screens {

// The resource path of the template.
inline constexpr const char* kSaveSlotTemplate = "Screens/SaveFileElement";
inline constexpr eng::Vec2 kSaveSlotSize{840.0f, 172.0f};

void BuildSaveSlot(eng::SceneObject& root, std::shared_ptr<eng::Sprite> defaultPicture);

}  // namespace UI::Screens
