#pragma once
// The placed items that follow the world's changes between day and night. Each item taking
// its own handler on the change event would make every item that leaves the board search
// the whole handler list, which grows with the board; here items come and go in constant
// time and one handler relays each change to all of them.

#include <cstddef>
#include <vector>

#include "engine/base/event.h"
#include "world/lighting/day_state.h"

namespace Grid::Tier {

class GameTierItem;

class DayNightFollowers {
public:
    static void Add(GameTierItem& item);
    static void Remove(GameTierItem& item);
    static std::size_t Count();

private:
    static void Relay(Utils::Enums::DayState state, float duration);
};

}  // namespace Grid::Tier
