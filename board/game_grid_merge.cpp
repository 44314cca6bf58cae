// The merge run: pass after pass, every group of three or more side-connected items of one
// tier and kind merges into one item of the next tier, chains included, with its points,
// sounds, slides and events; then the quest on the last result cell, the save and the
// caller's completion.

#include <algorithm>

#include "board/cell_math.h"
#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "board/merge_paths.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/render/particle_system.h"
#include "engine/routine/wait_tween.h"
#include "engine/tween/factories.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_audio_manager.h"
#include "world/effects/game_visual_effect_manager.h"

namespace Grid {

using Enums::GameItemType;
using Enums::GameTier;
using Vornhelm::Audio::GameAudioManager;
using Vornhelm::Audio::Enums::AudioClipType;
using Vornhelm::Managers::GameApplication;
using Vornhelm::Managers::GameVisualEffectManager;
using VisualEffectType = GameVisualEffectManager::VisualEffectType;

namespace {

// Total time of one slide whatever its distance, so all tiles of a group arrive together. A tile
// four cells away gets 0.1 s per cell, a neighbour the full 0.4 s for its one cell.
constexpr float kSlideSeconds = 0.4f;

// The argument is mergeCount_, which RunMerges steps modulo 3, so the default branch stands for 2
// and the three sounds play in rotation.
AudioClipType MergeSound(int mergeCount) {
    switch (mergeCount) {
        case 0:
            return AudioClipType::Merge1;
        case 1:
            return AudioClipType::Merge2;
        default:
            return AudioClipType::Merge3;
    }
}

}  // namespace

// One merge from the start of its animation to its completion.
struct GameGrid::PendingMerge {
    // The raw pointer may outlive its tile, because the slide runs over many frames. Go through
    // Present(), which gives null once the tile is gone.
    struct Tile {
        GameGridTile* tile = nullptr;
        eng::LifeHandle alive;
        GameGridTile* Present() const { return alive.Alive() ? tile : nullptr; }
    };
    // Trails can end before the merge does, so CompleteMerge tests the handle before it touches
    // the system.
    struct Slide {
        eng::ParticleSystem* system = nullptr;
        eng::LifeHandle alive;
    };
    // Holds the anchor's tile too. Its size is fixed when the animation starts, and CompleteMerge
    // takes the bonus from that size even if a tile has gone since.
    std::vector<Tile> group;
    Tile anchor;
    GameTier next = GameTier::Tier0;
    GameItemType kind = GameItemType::Village;
    bool questComplete = false;
    std::vector<Slide> slides;
};

// ---- scoring

std::int64_t GameGrid::ScoreForTier(GameTier tier) const {
    // A tier beyond the table pays the table's last entry. The clamp needs at least one entry, as
    // its upper bound would otherwise fall below zero.
    int index = std::clamp(static_cast<int>(tier), 0, static_cast<int>(scorePerTier_.size()) - 1);
    return scorePerTier_[static_cast<std::size_t>(index)];
}

// Grows by 0.2 for each group after the first: one group gives 1.0, two give 1.2, three give 1.4.
// The argument counts the groups found in one pass, not the merges of the whole run.
double GameGrid::PassMultiplier(int groupCount) {
    if (groupCount <= 1)
        return 1.0;
    // Each step rounded to single precision (the score table's numbers rely on it: two groups
    // of 100 pay 240, three groups of 5 pay 20). Volatile keeps the compiler from fusing the
    // multiply and the add into one rounding.
    volatile float extra = static_cast<float>(groupCount - 1) * 0.2f;
    float multiplier = extra + 1.0f;
    return static_cast<double>(multiplier);
}

// At the cap the tier stays where it is: three villages of Tier9 merge into one Tier9, and three
// items of another kind at Tier4 into one Tier4. Such a merge still reduces three items to one, so
// a chain cannot go on forever.
GameTier GameGrid::NextTier(GameTier tier, GameItemType type) {
    int cap = type == GameItemType::Village ? static_cast<int>(GameTier::Tier9)
                                            : static_cast<int>(GameTier::Tier4);
    return static_cast<GameTier>(std::min(static_cast<int>(tier) + 1, cap));
}

// ---- group search

void GameGrid::CollectIndices(int start, GameTier tier, GameItemType type,
                              std::vector<int>& out) const {
    // Cleared before any early return, so a caller reusing its buffer gets an empty result, not
    // the previous group, when the start does not match.
    out.clear();
    // The one test of membership: a live tile whose item has both the wanted tier and the wanted
    // kind.
    auto passes = [&](int index) {
        GameGridTile* tile = tiles_[static_cast<std::size_t>(index)].Present();
        if (!tile || !tile->HasItem())
            return false;
        const Tier::GameTierItem* item = tile->SpawnedItem();
        return item->tier == tier && item->type == type;
    };
    // A negative start is what IndexOf yields for a cell outside the table, so callers can pass
    // its result straight in.
    if (start < 0 || !passes(start))
        return;
    if (visitStamp_.size() < tiles_.size())
        visitStamp_.resize(tiles_.size(), 0);
    // A cell counts as visited when its mark equals the current stamp, so raising the stamp
    // forgets the previous search without clearing the array. Zero is the mark of cells never
    // visited. When the counter wraps round to it, all marks are wiped and counting restarts at 1,
    // or old marks could pass for new ones.
    if (++stamp_ == 0) {
        std::fill(visitStamp_.begin(), visitStamp_.end(), 0);
        stamp_ = 1;
    }
    // Cells failing the test add nothing when reached, so they are simply not queued: the
    // queue's order is the breadth-first order of the matching tiles, and the queue is the
    // result.
    out.push_back(start);
    visitStamp_[static_cast<std::size_t>(start)] = stamp_;
    // The vector grows while it is walked. Keep the index loop: a push_back may reallocate and
    // would leave iterators dangling.
    for (std::size_t head = 0; head < out.size(); ++head) {
        const auto& entry = tiles_[static_cast<std::size_t>(out[head])];
        for (const eng::Int3& cell : GetNeighbourTiles(entry.key)) {
            int n = tiles_.IndexOf(cell);
            if (n < 0 || visitStamp_[static_cast<std::size_t>(n)] == stamp_)
                continue;
            // Marked before the test, so a cell that fails it is not tested again from another
            // neighbour.
            visitStamp_[static_cast<std::size_t>(n)] = stamp_;
            if (passes(n))
                out.push_back(n);
        }
    }
}

// The tiles come in breadth-first order with the start tile first. The result is empty if the
// start cell is missing or does not match, and no minimum size applies here, unlike in
// FindMergeGroups.
GameGrid::TileGroup GameGrid::CollectConnectedSameTier(eng::Int3 startPos, GameTier tier,
                                                       GameItemType type) const {
    std::vector<int> indices;
    CollectIndices(tiles_.IndexOf(startPos), tier, type, indices);
    TileGroup result;
    result.reserve(indices.size());
    for (int index : indices)
        result.push_back(tiles_[static_cast<std::size_t>(index)].tile);
    return result;
}

// Walks the whole tile table and returns the groups in the order their first tile stands there,
// except that the anchor's group comes first. Nothing on the board changes.
std::vector<GameGrid::TileGroup> GameGrid::FindMergeGroups(eng::Int3 anchorPos) const {
    std::vector<TileGroup> groups;
    std::vector<char> kept(tiles_.size(), 0);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const auto& entry = tiles_[i];
        GameGridTile* tile = entry.Present();
        if (!tile || kept[i] || !tile->HasItem())
            continue;
        const Tier::GameTierItem* item = tile->SpawnedItem();
        // collected_ is a scratch buffer shared between searches. Its contents must be copied out
        // before the next call, as the loop below does.
        CollectIndices(static_cast<int>(i), item->tier, item->type, collected_);
        // Ones and twos are not remembered: they are simply collected again when reached.
        if (collected_.size() < 3)
            continue;
        TileGroup group;
        group.reserve(collected_.size());
        for (int index : collected_) {
            kept[static_cast<std::size_t>(index)] = 1;
            group.push_back(tiles_[static_cast<std::size_t>(index)].tile);
        }
        groups.push_back(std::move(group));
    }
    auto holdsAnchor = [&](const TileGroup& group) {
        return std::any_of(group.begin(), group.end(),
                           [&](const GameGridTile* t) { return t->key == anchorPos; });
    };
    // At most one group can hold the anchor cell. It has to merge first because RunMerges moves
    // the anchor to each result cell; after another group's merge, this one would no longer gather
    // on the cell the run started from.
    std::stable_partition(groups.begin(), groups.end(), holdsAnchor);
    return groups;
}

// Finds a way from the start to the target that steps only on live tiles of the given group. The
// answer is empty when either end is not among them or both are the same cell.
std::vector<eng::Int3> GameGrid::GetConnectionPositions(eng::Int3 startPos,
                                                        const GameGridTile* targetTile,
                                                        const TileGroup& tiles) {
    if (!targetTile || tiles.empty())
        return {};
    std::vector<eng::Int3> cells;
    cells.reserve(tiles.size());
    for (const GameGridTile* tile : tiles) {
        if (tile && tile->Handle().Alive())
            cells.push_back(tile->key);
    }
    auto listed = [&](const eng::Int3& cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    const eng::Int3 target = targetTile->key;
    if (!listed(startPos) || !listed(target) || startPos == target)
        return {};
    return PathTree(startPos, cells).PathTo(target);
}

// ---- one merge

std::optional<eng::Sequence> GameGrid::TryApplyMerge(const TileGroup& group, eng::Int3 anchorPos,
                                                     eng::Int3& mergedIntoPos,
                                                     std::int64_t& score) {
    // Reset before any refusal, because the caller adds the score to its total even when no merge
    // comes back.
    mergedIntoPos = eng::Int3(0);
    score = 0;
    if (group.size() < 3)
        return std::nullopt;
    std::vector<GameGridTile*> present;
    present.reserve(group.size());
    for (GameGridTile* tile : group) {
        if (tile && tile->Handle().Alive())
            present.push_back(tile);
    }
    GameGridTile* anchor = nullptr;
    for (GameGridTile* tile : present) {
        if (tile->key == anchorPos) {
            anchor = tile;
            break;
        }
    }
    // No tile of the group stands on the anchor cell, so the lowest x wins, then the lowest y: of
    // (2,1), (1,3) and (1,2) the merge gathers on (1,2). The choice does not depend on the group's
    // order.
    if (!anchor) {
        for (GameGridTile* tile : present) {
            if (!anchor || tile->key.x < anchor->key.x ||
                (tile->key.x == anchor->key.x && tile->key.y < anchor->key.y))
                anchor = tile;
        }
    }
    if (!anchor || !anchor->HasItem())
        return std::nullopt;

    // Reported before the animation has run. The caller uses it as the anchor for the groups and
    // passes that follow.
    mergedIntoPos = anchor->key;
    const Tier::GameTierItem* anchorItem = anchor->SpawnedItem();
    auto merge = std::make_shared<PendingMerge>();
    merge->kind = anchorItem->type;
    merge->next = NextTier(anchorItem->tier, merge->kind);
    // Decided now, acted on when the merge completes.
    merge->questComplete = IsQuestComplete(anchor, merge->next, merge->kind);
    merge->anchor = {anchor, anchor->Handle()};
    for (GameGridTile* tile : present)
        merge->group.push_back({tile, tile->Handle()});
    // Paid once per merge at the value of the resulting tier, not per tile. If that tier is worth
    // 100, a group of three scores 100 and a group of four or more 200.
    score = ScoreForTier(merge->next) * (group.size() >= 4 ? 2 : 1);

    eng::Sequence outer = eng::tween::Sequence();
    outer.SetEase(eng::Ease::InCubic);
    std::vector<eng::Int3> cells;
    cells.reserve(present.size());
    for (GameGridTile* tile : present)
        cells.push_back(tile->key);
    // Rooted at the anchor, so Distance gives the number of cells a tile still has to travel
    // within the group.
    PathTree paths(mergedIntoPos, cells);
    auto* effects = GameVisualEffectManager::Instance();
    for (GameGridTile* tile : present) {
        int cells = paths.Distance(tile->key);
        // The anchor's own item is at distance zero and stays put. Skipping it also keeps the step
        // time below from dividing by zero.
        if (cells <= 0 || !tile->HasItem())
            continue;
        Tier::GameTierItem* moving = tile->SpawnedItem();
        eng::Transform& movingTransform = moving->transform();
        eng::Sequence inner = eng::tween::Sequence();
        inner.SetEase(eng::Ease::OutQuad);
        // Every slide lasts the same time in all, whatever its length.
        float stepTime = kSlideSeconds / static_cast<float>(cells);
        if (effects) {
            // One trail per cell of the way, all riding with the item from the start.
            for (int i = 0; i < cells; ++i) {
                eng::ParticleSystem* slide = effects->PlayVFX(
                    VisualEffectType::Slide, movingTransform.Position(), false, nullptr);
                if (slide) {
                    moving->AttachEffect(slide, VisualEffectType::Slide);
                    merge->slides.push_back({slide, slide->Handle()});
                }
            }
        }
        // Cells in a straight line make one move: the same motion with fewer tweens.
        int from = cells;
        // Each leg lasts in proportion to the cells it covers. From distance 3 to a stop at
        // distance 1 takes two of three steps, about 0.27 s, and the last cell about 0.13 s. The
        // legs are linear so that the ease of the inner sequence shapes the slide as a whole
        // instead of slowing the item at each bend.
        for (const eng::Int3& bend : paths.Bends(tile->key)) {
            int to = paths.Distance(bend);
            GameGridTile* stop = GetTileFromPosition(bend);
            eng::Vec3 target = stop ? stop->transform().Position() : CellCenter(bend);
            float duration = stepTime * static_cast<float>(from - to);
            inner.Append(
                eng::tween::Move(movingTransform, target, duration).SetEase(eng::Ease::Linear));
            from = to;
        }
        // Joined rather than appended, so the tiles slide at the same time.
        outer.Join(inner);
        GameAudioManager::PlaySfx(AudioClipType::Woosh, 0.5f, 0.0f, false);
        if (effects)
            effects->PlayVFX(VisualEffectType::Merge, anchor->transform().Position(), false,
                             nullptr);
    }
    // The callback captures this, which may be gone when the tweens end, so the handle is tested
    // first. The shared pointer keeps the merge's data alive until then, after this function has
    // returned.
    eng::LifeHandle boardAlive = Handle();
    outer.OnComplete([this, boardAlive, merge] {
        if (boardAlive.Alive())
            CompleteMerge(*merge);
    });
    return outer;
}

// The order matters: trails leave the items, the old items go, the new item arrives, the events
// are raised, and the quest is finished last.
void GameGrid::CompleteMerge(const PendingMerge& merge) {
    auto* effects = GameVisualEffectManager::Instance();
    // Trails must be moved off the items before the next loop clears the items they ride on, so
    // that StopVFX still has a system to stop.
    for (const auto& slide : merge.slides) {
        if (!slide.alive.Alive())
            continue;
        slide.system->gameObject().SetParent(effects ? &effects->gameObject() : nullptr);
        if (effects)
            effects->StopVFX(slide.system, VisualEffectType::Slide);
    }
    // The anchor is in the group too, so its old item is removed here and its tile is empty when
    // the new item is set.
    for (const auto& member : merge.group) {
        GameGridTile* tile = member.Present();
        if (tile && tile->HasItem())
            tile->ClearItem(true);
    }
    GameAudioManager::PlaySfx(AudioClipType::MergeImpact, 0.5f, 0.0f, false);
    GameAudioManager::PlaySfx(AudioClipType::MergeDust, 0.5f, 0.0f, false);
    // Four tiles or more, the same threshold that doubles the score in TryApplyMerge.
    bool bonus = merge.group.size() > 3;
    GameGridTile* anchor = merge.anchor.Present();
    if (anchor) {
        const ItemTemplate* prefab = GetPrefabForTier(merge.next, merge.kind);
        // Without a template the anchor's tile stays empty, since the group has already been
        // cleared; the events below are still raised.
        Tier::GameTierItem* item = prefab ? prefab->Instantiate(&anchor->gameObject()) : nullptr;
        if (item) {
            item->transform().SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
            item->SetBonus(bonus);
            anchor->SetItem(item, true);
        } else {
            eng::log::Error("No item template for tier {0} of kind {1}",
                            static_cast<int>(merge.next), static_cast<int>(merge.kind));
        }
    }
    if (auto* app = GameApplication::Instance())
        app->VibrateSoft();
    // Raised once the new item is in place, so listeners that look at the board find the merge
    // done.
    OnMerge.Raise(merge.next, merge.kind);
    if (bonus)
        OnBonus.Raise(merge.next, merge.kind);
    if (merge.questComplete && anchor)
        FinishQuest(anchor);
}

// ---- the run

eng::Routine GameGrid::CheckForMerges(eng::Int3 anchorPos, std::function<void()> onComplete) {
    // This is a plain function, not a coroutine, so the tier is read at the moment of the call,
    // before the wait at the start of RunMerges.
    std::optional<GameTier> startTier;
    if (GameGridTile* tile = GetTileFromPosition(anchorPos); tile && tile->HasItem())
        startTier = tile->SpawnedItem()->tier;
    return RunMerges(anchorPos, std::move(onComplete), startTier);
}

// One run is enough, because FindMergeGroups searches the whole board; the first tile with an item
// only supplies the anchor. On a board without items no run starts and CheckSpace is not raised.
void GameGrid::CheckForMerges() {
    for (const auto& entry : tiles_) {
        GameGridTile* tile = entry.Present();
        if (tile && tile->HasItem()) {
            RoutineHost().StartRoutine(CheckForMerges(entry.key, [] { CheckSpace.Raise(); }));
            return;
        }
    }
}

eng::Component& GameGrid::RoutineHost() {
    // Runs outlive states and screens; without an application object the board, which lives
    // as long, carries them.
    if (auto* app = GameApplication::Instance())
        return *app;
    return *this;
}

eng::Routine GameGrid::RunMerges(eng::Int3 anchorPos, std::function<void()> onComplete,
                                 std::optional<GameTier> startTier) {
    // With no tiles the run ends here without saving and without calling onComplete.
    if (tiles_.empty())
        co_return;
    // Copied into the coroutine's own state. The board can be destroyed during any co_await, so
    // this handle is checked after each one before a member is touched.
    eng::LifeHandle boardAlive = Handle();
    checkingMerges_ = true;
    bool changed = true;
    int safety = 0;
    // Ten passes per tile, at least 10: a board of 25 tiles gets 250. The product is formed in 64
    // bits and clamped before it is narrowed to int.
    const std::int64_t wanted = std::int64_t{10} * static_cast<std::int64_t>(tiles_.size());
    const int maxPasses = static_cast<int>(std::clamp<std::int64_t>(wanted, 10, 1'000'000'000));
    co_await waitFor02_;
    if (!boardAlive.Alive())
        co_return;

    // The placed item normally still stands on its cell; a reward item tapped during the
    // wait may have gone, and then the tier it had when the run was asked for pays.
    int tierInt = 0;
    // The value is the tier plus one, so a Tier0 item pays 1. It stays 0 if no item was there
    // either now or at the call.
    if (GameGridTile* start = GetTileFromPosition(anchorPos); start && start->HasItem())
        tierInt = static_cast<int>(start->SpawnedItem()->tier) + 1;
    else if (startTier)
        tierInt = static_cast<int>(*startTier) + 1;
    int merges = 0;

    while (changed) {
        int compared = safety++;
        if (compared >= maxPasses)
            break;
        changed = false;
        std::vector<TileGroup> groups = FindMergeGroups(anchorPos);
        if (groups.empty()) {
            // Reached when a pass finds nothing to merge. That includes the closing pass after a
            // chain, so the placed item's own points come on top of what the merges paid.
            OnScore.Raise(tierInt);
            break;
        }
        // The pass's later groups wait while earlier ones animate. A tile may go meanwhile,
        // or lose its item (a reward item tapped mid-run), so each group keeps its tiles'
        // liveness and the tier and kind it was found with, and at its turn merges only what
        // still matches: a group left with two does not merge.
        struct Found {
            std::vector<eng::LifeHandle> alive;
            GameTier tier = GameTier::Tier0;
            GameItemType kind = GameItemType::Village;
        };
        std::vector<Found> found(groups.size());
        // Recorded for all groups before the first animation is awaited, while the pointers from
        // FindMergeGroups are still fresh.
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (GameGridTile* tile : groups[g])
                found[g].alive.push_back(tile->Handle());
            const Tier::GameTierItem* first = groups[g].front()->SpawnedItem();
            found[g].tier = first->tier;
            found[g].kind = first->type;
        }
        std::int64_t totalScore = 0;
        // Fixed by the number of groups found, even if a later one falls apart before its turn.
        const double multiplier = PassMultiplier(static_cast<int>(groups.size()));
        for (std::size_t g = 0; g < groups.size(); ++g) {
            TileGroup group;
            for (std::size_t t = 0; t < groups[g].size(); ++t) {
                GameGridTile* tile = groups[g][t];
                // The handle comes first: the pointer may not be followed once the tile has gone.
                if (!found[g].alive[t].Alive() || !tile->HasItem())
                    continue;
                const Tier::GameTierItem* item = tile->SpawnedItem();
                if (item->tier == found[g].tier && item->type == found[g].kind)
                    group.push_back(tile);
            }
            GameAudioManager::PlaySfx(MergeSound(mergeCount_), 0.5f, 0.0f, false);
            eng::Int3 mergedIntoPos;
            std::int64_t score = 0;
            std::optional<eng::Sequence> sequence =
                TryApplyMerge(group, anchorPos, mergedIntoPos, score);
            totalScore += score;
            // Too few tiles still match, or the anchor has no item. The group adds no points and
            // leaves changed as it was; if the whole pass ends this way, the loop stops.
            if (!sequence) {
                mergeCount_ = (mergeCount_ + 1) % 3;
                continue;
            }
            // Later groups and passes gather on this cell if they contain it, so a chain goes on
            // where the last result landed.
            anchorPos = mergedIntoPos;
            changed = true;
            eng::WaitTween animation(*sequence);
            co_await animation;
            if (!boardAlive.Alive())
                co_return;
            // Counts across all passes of this run, so the first cascade event carries 2.
            ++merges;
            if (merges >= 2)
                OnCascadeMerge.Raise(merges);
            co_await waitFor02_;
            if (!boardAlive.Alive())
                co_return;
            mergeCount_ = (mergeCount_ + 1) % 3;
        }
        // The cast drops the fraction. Three groups worth 5 each make 15 times a multiplier just
        // under 1.4, which is just under 21 and pays 20.
        OnScore.Raise(static_cast<std::int64_t>(multiplier * static_cast<double>(totalScore)));
    }
    if (safety >= maxPasses) {
        eng::log::Warning(
            "CheckForMerges: safety limit reached (possible logic issue causing endless "
            "merging).");
    }

    // The anchor is now the last result cell, or the original one if nothing merged. This lets an
    // item that was merely placed finish a quest; the quest is looked up afresh because
    // CompleteMerge may already have finished it.
    GameGridTile* last = GetTileFromPosition(anchorPos);
    if (last && last->HasQuest() && last->HasItem()) {
        const Tier::GameTierItem* item = last->SpawnedItem();
        if (IsQuestComplete(last, item->tier, item->type))
            FinishQuest(last);
    }
    // Saved after the quest check, so the save holds its outcome, and before the caller's
    // completion runs.
    SaveRunningGame();
    if (onComplete)
        onComplete();
    // Cleared after onComplete, so the callback still sees the run as in progress.
    checkingMerges_ = false;
}

}  // namespace Grid
