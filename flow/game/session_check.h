#pragma once
// The checks a game's settings and a saved session pass before anything of the running game
// changes: a session that fails them is never started, so a damaged record can neither
// crash the board nor replace the game on screen.

#include <optional>
#include <string>

#include "board/save_records.h"

namespace Vornhelm::Databases {
class GameResourceDatabase;
}

namespace Game {

// Boards larger than this on a side are not games this build ever made.
inline constexpr int kMaxGridSide = 64;

// Why the settings cannot start a game, or nothing when they can.
std::optional<std::string> CheckConfig(const Save::Structs::GameConfig& config);

// Why the session cannot be continued, or nothing when it can: its settings, its id, the
// generator state (59 integers with valid indices), its tiles, no cell named twice by its
// tiles, items or quests, and every item, queued item and quest naming a kind and a tier
// that the database has a model for. Without a database only the kinds and the tier ranges
// are checked.
std::optional<std::string> CheckSession(const Save::Structs::SaveSession& session,
                                        const Vornhelm::Databases::GameResourceDatabase* database);

// Brings a stored meter back into the range a game can hold before it is continued: a goal
// that is not a number starts the meter's goals over, one past the largest goal becomes the
// largest, a negative one switches the meter off (0), as does -infinity; a current that is not
// a number or negative becomes 0, and one beyond anything a game gathers becomes a full
// meter. True when anything was changed.
bool ClampMeter(Save::Structs::SaveMeter& meter);

}  // namespace Game
