/*
 * Turns a number into text; without a text object it does nothing.
 */
#include "board/game_tier_number.h"

#include <string>

#include "engine/ui/world_text.h"

namespace Grid {

void GameTierNumber::SetTierNumber(int tierNumber) {
    if (text)
        text->SetText(std::to_string(tierNumber));
}

}  // namespace Grid
