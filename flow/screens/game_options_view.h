#pragma once
// The view of the options screen: a row of tabs, each showing one panel of option widgets,
// the button that restores every default, and Back.

#include <string_view>
#include <vector>

#include "flow/screens/game_screen_view.h"

namespace eng {
class SceneObject;
}
namespace Vornhelm::UI {
class GameButton;
}
namespace Vornhelm::Options {
class OptionsElement;
}

namespace UI::Screens {

class GameOptionsView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameOptionsView"; }

    // Entry i of tabButtons shows entry i of tabs; both lists have the same length.
    std::vector<Vornhelm::UI::GameButton*> tabButtons;
    std::vector<eng::SceneObject*> tabs;
    std::vector<Vornhelm::Options::OptionsElement*> audioSettings;
    std::vector<Vornhelm::Options::OptionsElement*> videoSettings;
    std::vector<Vornhelm::Options::OptionsElement*> gameSettings;
    std::vector<Vornhelm::Options::OptionsElement*> uiSettings;
    std::vector<Vornhelm::Options::OptionsElement*> languageSettings;
    Vornhelm::UI::GameButton* restoreDefaultButton = nullptr;
    Vornhelm::UI::GameButton* backButton = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

}  // namespace UI::Screens
