#include "board/day_night_followers.h"

#include "board/game_tier_item.h"
#include "world/lighting/day_night_manager.h"

namespace Grid::Tier {

namespace {

struct Followers {
    std::vector<GameTierItem*> items;
    eng::HandlerId relay = 0;
};

Followers& Registry() {
    static Followers followers;
    return followers;
}

}  // namespace

void DayNightFollowers::Add(GameTierItem& item) {
    Followers& f = Registry();
    if (item.followerSlot_ >= 0)
        return;
    item.followerSlot_ = static_cast<int>(f.items.size());
    f.items.push_back(&item);
    if (f.relay == 0)
        f.relay = Utils::DayNightManager::OnDayStateChanged.Add(&DayNightFollowers::Relay);
}

void DayNightFollowers::Remove(GameTierItem& item) {
    Followers& f = Registry();
    int slot = item.followerSlot_;
    if (slot < 0 || static_cast<std::size_t>(slot) >= f.items.size() ||
        f.items[static_cast<std::size_t>(slot)] != &item)
        return;
    GameTierItem* last = f.items.back();
    f.items[static_cast<std::size_t>(slot)] = last;
    last->followerSlot_ = slot;
    f.items.pop_back();
    item.followerSlot_ = -1;
    if (f.items.empty() && f.relay != 0) {
        Utils::DayNightManager::OnDayStateChanged.Remove(f.relay);
        f.relay = 0;
    }
}

std::size_t DayNightFollowers::Count() {
    return Registry().items.size();
}

void DayNightFollowers::Relay(Utils::Enums::DayState state, float duration) {
    // A copy: an item may leave while the change is handed round.
    std::vector<GameTierItem*> items = Registry().items;
    for (GameTierItem* item : items) {
        if (item->followerSlot_ >= 0)
            item->OnChangeDay(state, duration);
    }
}

}  // namespace Grid::Tier
