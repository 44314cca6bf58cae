#include "flow/tutorial/game_tutorial.h"

namespace Tutorial {

// The steps of the tutorial come with the tutorial itself; until then it starts nothing.
void GameTutorial::StartTutorial() {}

}  // namespace Tutorial
