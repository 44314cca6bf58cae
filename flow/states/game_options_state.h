#pragma once
// The state of the options screen; its option widgets come with the settings screens. Back returns
// to the main menu.

#include "flow/screens/menu_views.h"
#include "framework/state/base_state.h"

namespace States {

class GameOptionsState : public Vornhelm::State::BaseViewState<UI::Screens::GameOptionsView> {
public:
    void OnStateEnter() override;
    void OnStateLeave() override;
    void OnBack() override;

private:
    void BindView(UI::Screens::GameOptionsView& view);
};

}  // namespace States
