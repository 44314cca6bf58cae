#pragma once
// Registers the running game's view template ("Views/GameRunningView") and the item card
// that its queue makes ("UI/ItemCard").

namespace eng {
class Templates;
}

namespace UI::Screens {

inline constexpr const char* kItemCardTemplate = "UI/ItemCard";

void RegisterGameRunningViewTemplates(eng::Templates& templates);

}  // namespace UI::Screens
