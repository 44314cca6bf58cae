#pragma once
// The root component of every placed item (a village building or an obstacle of a tier):
// tells the board its tier, kind and icon, shows its bonus mark, gives its save record, plays
// its sound, fades its materials between the day and night looks, and reacts to taps.

#include <memory>
#include <vector>

#include "board/grid_enums.h"
#include "board/save_records.h"
#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/tween/sequence.h"
#include "world/effects/game_visual_effect_manager.h"
#include "world/lighting/day_state.h"

namespace eng {
class AudioClip;
class Material;
class ParticleSystem;
class Renderer;
class Sprite;
}  // namespace eng

class GameClickyThing;

namespace Grid {
class GameTierNumber;
}

namespace Grid::Tier {

class GameTierItem : public eng::Component {
public:
    using GameTier = Enums::GameTier;
    using GameItemType = Enums::GameItemType;
    using VisualEffectType = Vornhelm::Managers::GameVisualEffectManager::VisualEffectType;

    // ---- template data
    std::shared_ptr<eng::Sprite> iconSprite;
    GameItemType type = GameItemType::Village;
    GameTier tier = GameTier::Tier0;
    eng::SceneObject* bonus = nullptr;
    GameTierNumber* tierNumber = nullptr;
    std::shared_ptr<eng::AudioClip> interactAudio;

    // ---- running state
    // The day or night fade.
    eng::Sequence sequence;
    eng::Sequence tierNumberSequence;
    std::vector<eng::Renderer*> cachedRenderers;
    std::vector<std::shared_ptr<eng::Material>> cachedDayNightMaterials;
    std::vector<GameClickyThing*> clickyThing;

    // Every item tap, with the item's tier and kind.
    static eng::Event<GameTier, GameItemType> OnInteract;
    // The material float that holds the day (0) to night (1) look.
    static int DayNight();

    // The tap: the event, every tap reaction in component order, the sound, and the tier
    // number above the item when showNumber.
    void OnClickyThing(bool showNumber);
    void SetBonus(bool bonusActive);
    // Position left at zero for the caller to fill with the tile's cell.
    Save::Structs::SaveItem GetItemData() const;
    void PlaceSound();
    void OnChangeDay(Utils::Enums::DayState state, float duration);
    void CacheChildRenderersAndMaterials();
    void GetClickyThing();

    // A pooled effect made a child of this item to travel with it (a slide). The item hands
    // every such effect back to the effect manager before its object is destroyed, so the
    // pool never keeps a destroyed system.
    void AttachEffect(eng::ParticleSystem* system, VisualEffectType type);
    void ReleaseAttachedEffects();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DayNightFollowers;

    struct AttachedEffect {
        eng::ParticleSystem* system = nullptr;
        eng::LifeHandle alive;
        VisualEffectType type = VisualEffectType::Slide;
    };

    void HideTierNumber();

    std::vector<AttachedEffect> attachedEffects_;
    bool clickyLookedUp_ = false;
    // Place among the items that follow day and night; -1 while not following.
    int followerSlot_ = -1;
};

}  // namespace Grid::Tier
