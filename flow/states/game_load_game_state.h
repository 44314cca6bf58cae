#pragma once
// The list of saved games: one slot per saved session in the order the profile keeps them.
// A slot continues its game through the screen transition; its remove button asks in a
// popup and then removes the session, saves and deletes its picture. Back returns to the
// main menu.

#include <string>
#include <string_view>

#include "engine/base/lifetime.h"
#include "flow/screens/game_load_game_view.h"
#include "flow/states/game_start_transition.h"
#include "framework/state/base_state.h"

namespace UI::Elements {
class SaveFileElement;
}

namespace States {

class GameLoadGameState : public Vornhelm::State::BaseViewState<UI::Screens::GameLoadGameView> {
public:
    using SaveFileElement = UI::Elements::SaveFileElement;

    void OnStateEnter() override;
    void OnStateLeave() override;
    void OnBack() override;

    // Destroys the slots on screen and makes one for each saved session, in stored order.
    void ResetSaveSlots();
    // Continues the slot's game; one that fails the session check stays on the list.
    void OnSelectSlot(SaveFileElement* slot);
    // Asks whether to remove the slot's game.
    void OnRemoveSave(SaveFileElement* slot);
    void OnDeleteSlot();
    void OnCancelDelete();

    // The slot waiting for the popup's answer, while it is still on the list; else null.
    SaveFileElement* SelectedSlot() const;

    // The thumbnail file of a session: empty for an identifier that cannot name one.
    static std::string GetSessionScreenshotPath(std::string_view sessionId);

    const GameStartTransition& Starter() const { return starter_; }

private:
    void BindView(UI::Screens::GameLoadGameView& view);
    void ShowPopup(bool show);

    SaveFileElement* selectedSlot_ = nullptr;
    eng::LifeHandle selectedAlive_;
    GameStartTransition starter_;
};

}  // namespace States
