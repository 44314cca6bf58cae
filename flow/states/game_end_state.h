#pragma once
// The state of the end of a game with its score; it leaves only through its own buttons.

#include "flow/screens/menu_views.h"
#include "framework/state/base_state.h"

namespace States {

class GameEndState : public Vornhelm::State::BaseViewState<UI::Screens::GameEndView> {
public:
    void OnStateEnter() override;
    void OnStateLeave() override;

private:
    void BindView(UI::Screens::GameEndView& view);
};

}  // namespace States
