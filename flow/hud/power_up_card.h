#pragma once
// One card of the reward panel: a power-up with one or two charges, or an item that takes
// the place of the next queued one. Each draw comes from the board's generator and skips
// what the other cards of the same offer already show. An idle card sways gently.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "board/grid_enums.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace eng {
class SceneObject;
class Sprite;
}  // namespace eng

namespace eng::ui {
class Image;
class Label;
class RectTransform;
}  // namespace eng::ui

namespace Grid {
class GameRandom;
}

namespace Vornhelm::Databases {
class GameResourceDatabase;
}

namespace Vornhelm::UI {
class GameButton;
}

namespace UI::Elements {

namespace Enums {
enum class PowerUpType : std::int32_t { Item = 0, PowerUp = 1 };
}

class PowerUpCard : public eng::Component {
public:
    using UsedPowerUps = std::set<Grid::Enums::PowerUp>;
    using UsedItems = std::set<std::pair<Grid::Enums::GameItemType, Grid::Enums::GameTier>>;

    // A kind roll of 0..40 out of 0..100 makes an item card.
    static constexpr std::int32_t KindRollMax = 101;
    static constexpr std::int32_t ItemRollLimit = 40;
    // An amount roll of 1..7 out of 1..10 gives two charges, else one.
    static constexpr std::int32_t AmountRollMin = 1;
    static constexpr std::int32_t AmountRollMax = 11;
    static constexpr std::int32_t DoubleRollLimit = 7;
    // Item candidates: the first village items and the first obstacles of the database.
    static constexpr int VillageCandidates = 5;
    static constexpr int ObstacleCandidates = 2;
    static constexpr float ItemIconSize = 200.0f;
    static constexpr float PowerUpIconSize = 128.0f;
    static constexpr float WiggleAngle = 5.0f;
    static constexpr float WiggleHalfTime = 1.5f;
    static constexpr float WiggleMaxDelay = 0.4f;

    // ---- template data
    eng::ui::Image* icon = nullptr;
    eng::ui::Label* amountText = nullptr;
    Vornhelm::UI::GameButton* button = nullptr;
    // Shown while this card is the chosen one.
    eng::SceneObject* selection = nullptr;
    // The icon's colour on a power-up card.
    eng::Color powerUpColor = eng::Color::White();
    // Where items and power-up icons come from; the application's database when unset.
    const Vornhelm::Databases::GameResourceDatabase* database = nullptr;
    // Move, Delete, LevelUp, Merge: used when the database has no icon for a power-up.
    std::array<std::shared_ptr<eng::Sprite>, 4> fallbackPowerUpIcons;

    // ---- what the last draw gave; the fields of the other kind keep older values
    Enums::PowerUpType PowerUpType = Enums::PowerUpType::Item;
    Grid::Enums::PowerUp PowerUp = Grid::Enums::PowerUp::None;
    std::int32_t Amount = 0;
    Grid::Enums::GameItemType ItemType = Grid::Enums::GameItemType::Village;
    Grid::Enums::GameTier ItemTier = Grid::Enums::GameTier::Tier0;

    // ---- running state
    eng::Sequence wiggleSequence;
    eng::ui::RectTransform* rectTransform = nullptr;

    // Draws this card from the generator and adds what it drew to the offer's sets.
    void InitializeReward(Grid::GameRandom& random, UsedPowerUps& usedPowerUps,
                          UsedItems& usedItems);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Vornhelm::Databases::GameResourceDatabase* Database() const;
    void DrawItem(Grid::GameRandom& random, UsedItems& usedItems);
    void DrawPowerUp(Grid::GameRandom& random, UsedPowerUps& usedPowerUps);
    void SetIcon(float size, eng::Color color, std::shared_ptr<eng::Sprite> sprite);
};

}  // namespace UI::Elements
