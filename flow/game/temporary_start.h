#pragma once
// A stand-in way into a game until the new-game screen can start one: N pressed in the main
// menu starts a new Endless game, through the same transition a start button plays. The
// screens replace it; nothing else depends on it.

#include "board/save_records.h"
#include "engine/core/component.h"

namespace Game {

// The settings of a new Endless game: a 4 by 4 board with quests, one Move, two Delete and
// one LevelUp.
Save::Structs::GameConfig TemporaryEndlessConfig();

// Covers the screen, enters the running game and starts a new Endless game there.
void StartTemporaryEndlessGame();

// Listens for the key in the main menu. One on any scene object is enough.
class TemporaryGameStart : public eng::Component {
protected:
    void Update() override;
};

}  // namespace Game
