// The board's answer to taps and presses: tap reactions with nothing armed, and the Move,
// Delete, LevelUp and Merge power-ups with their events, merge runs and the Merge pull.

#include <algorithm>
#include <memory>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/render/particle_system.h"
#include "engine/tween/factories.h"
#include "framework/audio/game_audio_manager.h"
#include "world/effects/game_grid_highlight.h"
#include "world/effects/game_visual_effect_manager.h"

namespace Grid {

using Enums::GameItemType;
using Enums::GameTier;
using Enums::PowerUp;
using Vornhelm::Audio::GameAudioManager;
using Vornhelm::Audio::Enums::AudioClipType;
using Vornhelm::Managers::GameVisualEffectManager;
using VisualEffectType = GameVisualEffectManager::VisualEffectType;

namespace {

// Every item slide of a Merge pull gets this length and the slides are joined, so the pull takes
// 0.3 seconds however many tiles take part.
constexpr float kMergePullSeconds = 0.3f;
constexpr eng::Quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

const char* PowerUpName(PowerUp p) {
    switch (p) {
        case PowerUp::None:
            return "None";
        case PowerUp::Move:
            return "Move";
        case PowerUp::Delete:
            return "Delete";
        case PowerUp::LevelUp:
            return "LevelUp";
        case PowerUp::Merge:
            return "Merge";
    }
    return "Unknown";
}

void PlayEffect(VisualEffectType type, const eng::Vec3& position) {
    if (auto* effects = GameVisualEffectManager::Instance())
        effects->PlayVFX(type, position, false, nullptr);
}

void PlaySound(AudioClipType type) {
    GameAudioManager::PlaySfx(type, 0.5f, 0.0f, false);
}

// Pairs a tile pointer with its life handle for callbacks that run later. Read the tile through
// Present(), which turns null once the tile has gone; the bare pointer does not change when that
// happens.
struct TileRef {
    GameGridTile* tile = nullptr;
    eng::LifeHandle alive;
    GameGridTile* Present() const { return alive.Alive() ? tile : nullptr; }
};

}  // namespace

// Null both when no source was chosen and when the chosen tile has since gone. OnMovePowerUp tells
// the two apart by also looking at moveTile, which stays set in the second case.
GameGridTile* GameGrid::MoveSource() const {
    return moveTileAlive_.Alive() ? moveTile : nullptr;
}

void GameGrid::ForgetMoveSource() {
    moveTile = nullptr;
    moveTileAlive_ = {};
}

// The handle is tested before the pointer is used, because the effect may have ended by itself.
// Both fields are cleared either way, so a second call does nothing and the next pointer move
// starts a new preview.
void GameGrid::StopMergePreview() {
    if (powerUpDisplayParticle && previewAlive_.Alive()) {
        if (auto* effects = GameVisualEffectManager::Instance())
            effects->StopVFX(powerUpDisplayParticle, VisualEffectType::MergePowerUp);
    }
    powerUpDisplayParticle = nullptr;
    previewAlive_ = {};
}

// ---- dispatch

bool GameGrid::OnGridPosition(const eng::Vec3& position) {
    // The result says whether the tap found nothing to act on: true off the board or, with nothing
    // armed, on an empty tile. While a power-up is armed, a tap on a tile gives false even if it
    // is ignored.
    GameGridTile* tile = GetTileFromPosition(GetTilePositionFromWorld(position));
    if (!tile)
        return true;
    if (powerUp == PowerUp::None)
        return OnClicky(tile);
    // Nothing armed acts on a board that is still changing; the power-up waits.
    if (BoardBusy())
        return false;
    // Delete, LevelUp and Merge are only entered for a tile with an item, and their handlers use
    // SpawnedItem() without testing it again. Move also takes empty tiles, since its second tap
    // has to land on one.
    switch (powerUp) {
        case PowerUp::Move:
            OnMovePowerUp(tile);
            break;
        case PowerUp::Delete:
            if (tile->HasItem())
                OnRemovePowerUp(tile);
            break;
        case PowerUp::LevelUp:
            // Tier8 is the last tier that can still be raised. A tap on a higher one does nothing
            // and leaves the power-up armed and unspent.
            if (tile->HasItem() && tile->SpawnedItem()->tier <= GameTier::Tier8)
                OnLevelUpPowerUp(tile);
            break;
        case PowerUp::Merge:
            if (tile->HasItem())
                OnMergePowerUp(tile);
            break;
        case PowerUp::None:
            break;
    }
    return false;
}

bool GameGrid::OnClicky(GameGridTile* tile) {
    if (!tile->HasItem())
        return true;
    // An item whose spawn animation is still playing does not react, but the tap still counts as
    // having hit something, so the result is false.
    if (!tile->IsAnimating())
        tile->SpawnedItem()->OnClickyThing(true);
    return false;
}

void GameGrid::OnGridMovePosition(const eng::Vec3& position) {
    const eng::Int3 cell = GetTilePositionFromWorld(position);
    if (powerUp != PowerUp::Merge)
        return;
    eng::log::Info("OnGridMovePosition {0}", PowerUpName(powerUp));
    GameGridTile* tile = GetTileFromPosition(cell);
    if (!tile) {
        StopMergePreview();
        return;
    }
    const eng::Vec3 at = tile->transform().Position();
    // The preview is started on the first tile the pointer reaches and from then on only moved. If
    // the effect has ended in the meantime, its handle is dead and a new one is started here.
    if (!powerUpDisplayParticle || !previewAlive_.Alive()) {
        auto* effects = GameVisualEffectManager::Instance();
        powerUpDisplayParticle =
            effects ? effects->PlayVFX(VisualEffectType::MergePowerUp, at, true, nullptr) : nullptr;
        // When no effect could be started, both fields end up empty and the next move over a tile
        // tries again.
        previewAlive_ =
            powerUpDisplayParticle ? powerUpDisplayParticle->Handle() : eng::LifeHandle{};
        return;
    }
    powerUpDisplayParticle->transform().SetPosition(at);
}

// The order matters: the preview is stopped while powerUp still holds the old value and before the
// particle fields are cleared below, or a running preview would lose its last reference and stay
// on the board. The power-up handlers call this with None once they are spent.
void GameGrid::SetPowerUp(PowerUp p) {
    if (powerUp == PowerUp::Merge)
        StopMergePreview();
    eng::log::Info("SetPowerUp: {0}", PowerUpName(p));
    // The marker on a chosen Move source goes with the source.
    if ((moveTile || moveTileAlive_.Alive()) && gridHighlight)
        gridHighlight->TurnOffHighLight();
    ForgetMoveSource();
    powerUp = p;
    powerUpDisplayParticle = nullptr;
    previewAlive_ = {};
}

// ---- Delete

void GameGrid::OnRemovePowerUp(GameGridTile* tile) {
    PlayEffect(VisualEffectType::Build, tile->transform().Position());
    PlaySound(AudioClipType::Destroy);
    tile->ClearItem(true);
    // OnUsedPowerUp is raised while Delete is still armed, OnRemove only after powerUp is back to
    // None. Move and LevelUp keep the same order.
    OnUsedPowerUp.Raise(PowerUp::Delete);
    SetPowerUp(PowerUp::None);
    OnRemove.Raise();
}

// ---- Move

void GameGrid::OnMovePowerUp(GameGridTile* tile) {
    // A Move takes two taps. The first, on a tile with an item, stores that tile as the source and
    // marks it; the second, on an empty tile, carries the item over and spends the power-up.
    // Between the taps the board can change, so the source is looked up again through its handle.
    GameGridTile* source = MoveSource();
    // A merge run (a card dropped between the taps) may have taken the source's item or its
    // tile: the tap then starts the Move over, and nothing is spent.
    if ((moveTile || moveTileAlive_.Alive()) && (!source || !source->HasItem())) {
        ForgetMoveSource();
        source = nullptr;
        if (gridHighlight)
            gridHighlight->TurnOffHighLight();
    }
    if (!source) {
        if (!tile->HasItem())
            return;
        moveTile = tile;
        moveTileAlive_ = tile->Handle();
        if (gridHighlight)
            gridHighlight->SetHighlightPosition(tile, false);
        return;
    }
    // A second tap on the source takes the choice back. Move stays armed, so the next tap can
    // choose another item.
    if (tile == source) {
        ForgetMoveSource();
        if (gridHighlight)
            gridHighlight->TurnOffHighLight();
        return;
    }
    // An occupied target is ignored and the source keeps its marker, so the player can still tap
    // an empty tile.
    if (tile->HasItem())
        return;

    if (gridHighlight)
        gridHighlight->TurnOffHighLight();
    Tier::GameTierItem* item = source->SpawnedItem();
    // The item is only taken off, not destroyed, because the same object goes to the new tile. Its
    // pointer has to be read first, since ClearItem sets the tile's own pointer to null.
    source->ClearItem(false);
    tile->SetItem(item, true);
    const eng::Vec3 at = tile->transform().Position();
    PlayEffect(VisualEffectType::Build, at);
    // The merge check starts from the cell the item has just reached, so it must come after
    // SetItem. Raising CheckSpace is left to the callback handed to it.
    RoutineHost().StartRoutine(
        CheckForMerges(GetTilePositionFromWorld(at), [] { CheckSpace.Raise(); }));
    OnUsedPowerUp.Raise(PowerUp::Move);
    SetPowerUp(PowerUp::None);
    OnMove.Raise();
}

// ---- LevelUp

void GameGrid::OnLevelUpPowerUp(GameGridTile* tile) {
    // Kind and tier are read before ClearItem, which takes the old item off the tile and destroys
    // it. The new item is a fresh instance of the next tier's template, not the old one changed.
    const eng::Vec3 at = tile->transform().Position();
    const GameItemType kind = tile->SpawnedItem()->type;
    const GameTier next = NextTier(tile->SpawnedItem()->tier, kind);
    tile->ClearItem(true);
    if (const ItemTemplate* prefab = GetPrefabForTier(next, kind)) {
        if (Tier::GameTierItem* item = prefab->Instantiate(&tile->gameObject())) {
            item->transform().SetLocalRotation(kIdentity);
            // A levelled item is marked as no bonus, while the result of a Merge pull is marked as
            // one.
            item->SetBonus(false);
            tile->SetItem(item, true);
        }
    } else {
        eng::log::Error("LevelUp: no template for tier {0} kind {1}", static_cast<int>(next),
                        static_cast<int>(kind));
    }
    PlayEffect(VisualEffectType::LevelPowerUp, at);
    OnUsedPowerUp.Raise(PowerUp::LevelUp);
    SetPowerUp(PowerUp::None);
    OnLevelUp.Raise();
    RoutineHost().StartRoutine(CheckForMerges(tile->key, [] { CheckSpace.Raise(); }));
}

// ---- Merge

void GameGrid::OnMergePowerUp(GameGridTile* centre) {
    const Tier::GameTierItem* centreItem = centre->SpawnedItem();
    // Starts as the centre's own tier and rises to the highest tier among neighbours of the same
    // kind. With a centre of tier 2, same-kind neighbours of tiers 1 and 4 and another kind at
    // tier 6, it ends at 4, and the result is the tier NextTier gives for 4.
    GameTier centreTier = centreItem->tier;
    const GameItemType kind = centreItem->type;

    // Side neighbours first, then diagonal ones. A listed cell need not hold a tile, so each
    // lookup below is tested for null.
    std::vector<eng::Int3> around;
    for (const eng::Int3& cell : GetNeighbourTiles(centre->key))
        around.push_back(cell);
    for (const eng::Int3& cell : GetDiagonalTiles(centre->key))
        around.push_back(cell);

    int sameKind = 0;
    for (const eng::Int3& cell : around) {
        GameGridTile* tile = GetTileFromPosition(cell);
        if (tile && tile->HasItem() && tile->SpawnedItem()->type == kind) {
            ++sameKind;
            centreTier = std::max(centreTier, tile->SpawnedItem()->tier);
        }
    }
    // Without a neighbour of the centre's kind nothing is pulled and nothing is spent; Merge stays
    // armed for another tap.
    if (sameKind == 0) {
        PlaySound(AudioClipType::PlaceFail);
        return;
    }

    // What the completion needs after this function has returned. It is shared with the callback,
    // and tiles and effects are kept with their handles because any of them may go while the pull
    // runs.
    struct Pull {
        TileRef centre;
        GameTier tier = GameTier::Tier0;
        GameItemType kind = GameItemType::Village;
        std::vector<TileRef> pulled;
        std::vector<std::pair<eng::ParticleSystem*, eng::LifeHandle>> slides;
    };
    auto pull = std::make_shared<Pull>();
    pull->centre = {centre, centre->Handle()};
    pull->tier = centreTier;
    pull->kind = kind;

    eng::Sequence sequence = eng::tween::Sequence();
    sequence.SetEase(eng::Ease::InCubic);
    sequence.OnStart([] { PlaySound(AudioClipType::Woosh); });
    StopMergePreview();

    auto* effects = GameVisualEffectManager::Instance();
    const eng::Vec3 target = centre->transform().Position();
    // This pass takes every occupied neighbour, whatever its kind; the kind only decided above
    // whether the pull happens and which tier it starts from. With three occupied neighbours, one
    // of them of the centre's kind, sameKind is 1 but all three are pulled and later destroyed.
    for (const eng::Int3& cell : around) {
        GameGridTile* tile = GetTileFromPosition(cell);
        if (!tile || !tile->HasItem())
            continue;
        Tier::GameTierItem* item = tile->SpawnedItem();
        if (effects) {
            if (eng::ParticleSystem* slide =
                    effects->PlayVFX(VisualEffectType::Slide, target, false, nullptr)) {
                item->AttachEffect(slide, VisualEffectType::Slide);
                // The effect was started at the target, so its local position is zeroed to put it
                // on the item it now travels with.
                slide->transform().SetLocalPosition(eng::Vec3(0.0f));
                pull->slides.emplace_back(slide, slide->Handle());
            }
        }
        // Join rather than Append makes all items leave together instead of one after the other.
        sequence.Join(eng::tween::Move(item->transform(), target, kMergePullSeconds)
                          .SetEase(eng::Ease::Linear));
        pull->pulled.push_back({tile, tile->Handle()});
    }

    // Both callbacks capture this, so each tests the handle before touching a member: the board
    // may be gone when they run.
    eng::LifeHandle boardAlive = Handle();
    sequence.OnComplete([this, boardAlive, pull] {
        if (!boardAlive.Alive())
            return;
        auto* manager = GameVisualEffectManager::Instance();
        for (const auto& [slide, alive] : pull->slides) {
            if (!alive.Alive())
                continue;
            // The slides are taken off the items before the loop below destroys those, so they can
            // be handed back to the manager instead of going with their parent.
            slide->gameObject().SetParent(manager ? &manager->gameObject() : nullptr);
            if (manager)
                manager->StopVFX(slide, VisualEffectType::Slide);
        }
        // Counts the tiles that were pulled in, without the centre: three neighbours give 3.
        OnPullMerge.Raise(static_cast<std::int32_t>(pull->pulled.size()));
        for (const TileRef& ref : pull->pulled) {
            // A tile that has gone, or has lost its item during the pull, is passed over; the rest
            // are still cleared.
            GameGridTile* tile = ref.Present();
            if (tile && tile->HasItem())
                tile->ClearItem(true);
        }
        GameGridTile* centreTile = pull->centre.Present();
        if (centreTile) {
            const GameTier next = NextTier(pull->tier, pull->kind);
            // The quest is tested against the new tier before the centre changes, but finished
            // only after the new item is on the tile and the effect has been started. FinishQuest
            // adds tiles and rebuilds borders, so it comes last.
            const bool questDone = IsQuestComplete(centreTile, next, pull->kind);
            centreTile->ClearItem(true);
            if (const ItemTemplate* prefab = GetPrefabForTier(next, pull->kind)) {
                if (Tier::GameTierItem* item = prefab->Instantiate(&centreTile->gameObject())) {
                    item->transform().SetLocalRotation(kIdentity);
                    item->SetBonus(true);
                    centreTile->SetItem(item, true);
                }
            } else {
                eng::log::Error("Merge: no template for tier {0} kind {1}", static_cast<int>(next),
                                static_cast<int>(pull->kind));
            }
            PlayEffect(VisualEffectType::Merge, centreTile->transform().Position());
            if (questDone)
                FinishQuest(centreTile);
        }
        // Raised even when the centre tile has gone, because the neighbours' items have been
        // cleared all the same.
        CheckSpace.Raise();
    });
    // Busy until the completion has run, or until the pull ends any other way.
    mergePullBusy_ = true;
    sequence.OnKill([this, boardAlive] {
        if (boardAlive.Alive())
            mergePullBusy_ = false;
    });

    // The power-up is spent as soon as the pull starts, not when it ends; the items are merged
    // later, in the completion above.
    OnUsedPowerUp.Raise(PowerUp::Merge);
    SetPowerUp(PowerUp::None);
}

}  // namespace Grid
