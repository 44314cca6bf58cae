/*
 * Builds repeatable profiles: the same index and size give the same session, since the random
 * generator is seeded from the index. LargeProfile collects such sessions and adds achievements
 * and scores, and RichProfile is its small variant.
 */
#pragma once
// Profiles that look like real play, for the save tests and the save benchmark: sessions on
// grown boards with items, quests, a full queue, every power-up and a part-filled meter.

#include <string>

#include "board/game_random.h"
#include "engine/base/format.h"
#include "save/save_file_snapshot.h"

namespace SaveTest {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using Grid::Enums::PowerUp;

// A played session on a size x size board grown by a few tiles beyond its edges.
inline Save::Structs::SaveSession PlayedSession(int index, int size) {
    using namespace Save::Structs;
    Grid::GameRandom random(1000 + index);
    SaveSession s;
    // The index is added to a twelve-digit number, which keeps the ids distinct and the last group
    // at full length.
    s.id = eng::Format("3f2504e0-4f89-41d3-9a0c-{0}", 100000000000 + index);
    s.config = {size, size, 1, 2, 1, 0, 0, index % 2 == 1, size == 4, size == 4 ? 0 : 2};
    // Starting at 10 keeps day, minute and second at two digits without padding; the day stays
    // within 10 to 27.
    s.date =
        eng::Format("2025/03/{0} 10:{1}:{2}", 10 + index % 18, 10 + index % 50, 10 + index % 49);
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            s.tiles.push_back({CustomInt3(x, y, 0)});
        }
    }
    // Two tiles outside the square, one with a negative x; the quests below stand on them.
    s.tiles.push_back({CustomInt3(-1, 0, 0)});
    s.tiles.push_back({CustomInt3(size, -1, 0)});
    for (const SaveTile& tile : s.tiles) {
        if (random.NextProbability(60)) {
            s.items.push_back({tile.position, static_cast<GameTier>(random.NextInteger(10)),
                               random.NextBool() ? GameItemType::Obstacle : GameItemType::Village,
                               random.NextProbability(10)});
        }
    }
    s.quests.push_back({CustomInt3(-1, 0, 0), GameTier::Tier3, GameItemType::Village});
    s.quests.push_back({CustomInt3(size, -1, 0), GameTier::Tier2, GameItemType::Obstacle});
    s.itemQueue.push_back({CustomInt3::Zero, GameTier::Tier1, GameItemType::Village, false});
    s.itemQueue.push_back({CustomInt3::Zero, GameTier::Tier0, GameItemType::Obstacle, false});
    s.powerUps = {
        {PowerUp::Move, 1}, {PowerUp::Delete, 2}, {PowerUp::LevelUp, 0}, {PowerUp::Merge, 3}};
    s.meter = {33.333336f, 150.0f + static_cast<float>(index)};
    // Computed in 64 bits: index 3 gives 3000004117, beyond a signed 32-bit integer.
    s.score = 4096 + 1000000007LL * index;
    random.NextIntegers(index * 7);
    // Taken last, so the state reflects the draws made above.
    s.randomState = random.GetState();
    return s;
}

inline Save::SaveFileSnapshot LargeProfile(int sessions, int size) {
    using Vornhelm::Achievements::GameAchievementData;
    using Vornhelm::Achievements::Enums::AchievementType;
    Save::SaveFileSnapshot profile;
    profile.saveDate = "2025/03/01 18:04:55";
    for (int i = 0; i < sessions; ++i) {
        profile.levelSessions.push_back(PlayedSession(i, size));
    }
    // Mixes the record kinds: every fourth is unlocked, every fifth has items, and record 20 is
    // both.
    for (int t = 1; t <= 30; ++t) {
        GameAchievementData record(static_cast<AchievementType>(t), t * 3, t % 4 == 0);
        if (t % 5 == 0) {
            record.SetItem(GameTier::Tier3, GameItemType::Village);
            record.SetItem(GameTier::Tier1, GameItemType::Obstacle);
        }
        profile.achievementProgressionData.push_back(record);
    }
    // Keys are set out of order, and one score is an explicit zero.
    profile.scoresData.Set(2, 88000);
    profile.scoresData.Set(0, 1234567890123);
    profile.scoresData.Set(1, 0);
    return profile;
}

inline Save::SaveFileSnapshot RichProfile() {
    // Three sessions with 18 tiles each.
    return LargeProfile(3, 4);
}

}  // namespace SaveTest
