/*
 * Stateless forwards to the board, the localizer and the event system, each looking up what it
 * needs at the moment of the call, so no pointer is kept here between calls.
 */
#include "flow/hud/hud_context.h"

#include "board/game_grid.h"
#include "engine/ui/event_system.h"
#include "framework/application/game_application.h"
#include "framework/text/localizer.h"

namespace UI::Elements::Hud {

Grid::GameGrid* Board(Grid::GameGrid* preferred) {
    if (preferred)
        return preferred;
    auto* app = Vornhelm::Managers::GameApplication::Instance();
    return app ? app->gridManager : nullptr;
}

void ArmBoard(Grid::GameGrid* board, Grid::Enums::PowerUp powerUp) {
    if (board)
        board->SetPowerUp(powerUp);
}

// A null board counts as not busy, so false does not prove that there is a board.
bool BoardBusy(const Grid::GameGrid* board) {
    // A Merge pull changes the board as much as a merge run does.
    return board && board->BoardBusy();
}

std::string LocalizedText(std::string_view table, std::string_view key) {
    return Localizer::GetLocalizedText(table, key);
}

void ClearInterfaceSelection() {
    if (eng::ui::EventSystem* events = eng::ui::EventSystem::Current())
        events->SetSelected(nullptr);
}

}  // namespace UI::Elements::Hud
