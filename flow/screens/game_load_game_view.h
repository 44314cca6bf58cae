#pragma once
// The view of the load-game screen: a scrolling list of save slots, one per saved game,
// made from the slot template under content, and the popup that confirms a removal.

#include <string_view>
#include <vector>

#include "engine/core/templates.h"
#include "flow/screens/game_screen_view.h"

namespace eng {
class SceneObject;
}
namespace eng::ui {
class Label;
}
namespace Vornhelm::UI {
class GameButton;
}
namespace UI::Elements {
class SaveFileElement;
}

namespace UI::Screens {

class GameLoadGameView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameLoadGameView"; }

    GameLoadGameView() = default;

    Vornhelm::UI::GameButton* backButton = nullptr;
    // The parent of the slots, which it lays out in list order.
    eng::SceneObject* content = nullptr;
    eng::TemplateRef saveFileElementPrefab;
    // The slots on screen, in list order; their objects belong to the scene under content.
    std::vector<UI::Elements::SaveFileElement*> saveFileElements;
    eng::SceneObject* deletePopup = nullptr;
    Vornhelm::UI::GameButton* deleteButton = nullptr;
    Vornhelm::UI::GameButton* cancelButton = nullptr;
    // Shown instead of the list while there is no saved game.
    eng::SceneObject* emptyNotice = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

}  // namespace UI::Screens
