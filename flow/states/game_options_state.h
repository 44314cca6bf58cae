#pragma once
// The options screen: tabs of option widgets, the last chosen tab kept between visits, and
// the button that restores every option to its default. Back returns to the main menu.

#include <cstdint>

#include "flow/screens/game_options_view.h"
#include "framework/state/base_state.h"

namespace Vornhelm::UI {
class GameButton;
}

namespace States {

class GameOptionsState : public Vornhelm::State::BaseViewState<UI::Screens::GameOptionsView> {
public:
    // The tab shown; 0 after the first entry.
    std::int32_t selectedIndex = 0;

    GameOptionsState() = default;
    // The release event is static: it must not outlive the state that listens to it.
    ~GameOptionsState() override;

    void OnStateEnter() override;
    void OnStateLeave() override;
    void OnBack() override;

    // Shows the tab's panel only and marks its button; an index outside the tabs is ignored.
    void OnTab(std::int32_t index);
    // Every option back to its default, saved at once; the widgets follow.
    void OnDefaults();
    // Any game button's release while the screen is current: keeps the chosen tab marked.
    void OnDeselectingButton(Vornhelm::UI::GameButton* button);

private:
    void BindView(UI::Screens::GameOptionsView& view);

    bool subscribed_ = false;
};

}  // namespace States
