/*
 * Keeps the four power-up buttons, the description line and the board's armed power-up in step
 * with each other. Raising a button reaches the bar as a static event: the other buttons are
 * lowered, the board is armed and the text shown. The board later reports the use, and the
 * matching button spends the charge. Initialize must run before these events matter, since it
 * fills the array the handlers walk and then subscribes; Clear or destruction ends the listening.
 */
#include "flow/hud/power_ups.h"

#include "board/game_grid.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/label.h"
#include "flow/hud/hud_context.h"
#include "flow/hud/power_up_element.h"
#include "framework/audio/game_audio_manager.h"

namespace UI::Elements {

namespace {

constexpr const char* kTable = "Game";

// None has no text, and the null result doubles as the sign that there is nothing to arm.
const char* DescriptionKey(Grid::Enums::PowerUp powerUp) {
    switch (powerUp) {
        case Grid::Enums::PowerUp::Move:
            return "MoveDescription";
        case Grid::Enums::PowerUp::Delete:
            return "DeleteDescription";
        case Grid::Enums::PowerUp::LevelUp:
            return "LevelUpDescription";
        case Grid::Enums::PowerUp::Merge:
            return "MergeDescription";
        case Grid::Enums::PowerUp::None:
            break;
    }
    return nullptr;
}

}  // namespace

void PowerUps::Initialize(std::int32_t movePowerUpAmount, std::int32_t deletePowerUpAmount,
                          std::int32_t levelUpPowerUpAmount, std::int32_t mergePowerUpAmount) {
    HideDescription();
    powerUps = {movePowerUp, deletePowerUp, levelUpPowerUp, mergePowerUp};
    const std::array<std::int32_t, 4> amounts{movePowerUpAmount, deletePowerUpAmount,
                                              levelUpPowerUpAmount, mergePowerUpAmount};
    const std::array<PowerUp, 4> types{PowerUp::Move, PowerUp::Delete, PowerUp::LevelUp,
                                       PowerUp::Merge};
    for (std::size_t i = 0; i < powerUps.size(); ++i) {
        if (powerUps[i])
            powerUps[i]->Initialize(amounts[i], types[i]);
    }
    // A second pass, so each button has its amount and type before any is reset. On a first set-up
    // the bar subscribes only afterwards, so events raised by these resets do not reach it.
    for (PowerUpElement* element : powerUps) {
        if (element)
            element->Reset();
    }
    Subscribe();
}

void PowerUps::Subscribe() {
    // A game set up twice without a Clear in between must not count every use twice.
    if (subscribed_)
        return;
    PowerUpElement::OnSelectedPowerUp.Add(this, &PowerUps::OnSelectedPowerUp);
    PowerUpElement::OnDeselectedPowerUp.Add(this, &PowerUps::OnDeselectedPowerUp);
    Grid::GameGrid::OnUsedPowerUp.Add(this, &PowerUps::OnUsedPowerUp);
    subscribed_ = true;
}

void PowerUps::Clear() {
    // Makes a repeated call harmless, as when the bar is cleared on leaving a game and destroyed
    // later.
    if (!subscribed_)
        return;
    PowerUpElement::OnSelectedPowerUp.Remove(this, &PowerUps::OnSelectedPowerUp);
    PowerUpElement::OnDeselectedPowerUp.Remove(this, &PowerUps::OnDeselectedPowerUp);
    Grid::GameGrid::OnUsedPowerUp.Remove(this, &PowerUps::OnUsedPowerUp);
    subscribed_ = false;
}

void PowerUps::OnDestroy() {
    Clear();
}

PowerUpElement* PowerUps::ElementFor(PowerUp powerUp) const {
    switch (powerUp) {
        case PowerUp::Move:
            return movePowerUp;
        case PowerUp::Delete:
            return deletePowerUp;
        case PowerUp::LevelUp:
            return levelUpPowerUp;
        case PowerUp::Merge:
            return mergePowerUp;
        case PowerUp::None:
            break;
    }
    return nullptr;
}

void PowerUps::HideDescription() {
    if (!descriptionLabel)
        return;
    descriptionLabel->SetText("");
    descriptionLabel->gameObject().SetActive(false);
}

void PowerUps::OnSelectedPowerUp(PowerUpElement* element) {
    // The others go down first, which keeps at most one button raised. With a null element this
    // lowers all of them and the handler then stops, leaving board and description alone.
    for (PowerUpElement* other : powerUps) {
        if (other && other != element)
            other->Reset();
    }
    if (!element)
        return;
    Grid::GameGrid* board = Hud::Board(grid);
    // An empty button cannot stay raised: it is lowered again and the board is disarmed, but only
    // if something was armed.
    if (element->amount <= 0) {
        Hud::ClearInterfaceSelection();
        element->Reset();
        HideDescription();
        // Every button is down now, so nothing may stay armed on the board either.
        if (board && board->PowerUpActive())
            Hud::ArmBoard(board, PowerUp::None);
        return;
    }
    PowerUp armed = PowerUp::None;
    // The event is static, so the sender need not be one of this bar's buttons. A stranger leaves
    // armed at None, gets no key, and ends with the text hidden and the board untouched.
    for (PowerUpElement* candidate : {movePowerUp, deletePowerUp, levelUpPowerUp, mergePowerUp}) {
        if (candidate == element)
            armed = element->type;
    }
    const char* key = DescriptionKey(armed);
    if (!key) {
        HideDescription();
        return;
    }
    Hud::ArmBoard(board, armed);
    if (descriptionLabel) {
        descriptionLabel->SetText(Hud::LocalizedText(kTable, key));
        descriptionLabel->gameObject().SetActive(true);
    }
}

void PowerUps::OnDeselectedPowerUp(PowerUpElement* element) {
    (void)element;
    HideDescription();
}

void PowerUps::OnUsedPowerUp(PowerUp powerUp) {
    Hud::ClearInterfaceSelection();
    // The charge is spent here, when the board reports the use, not when the button is raised.
    // None finds no button and costs nothing.
    if (PowerUpElement* element = ElementFor(powerUp))
        element->UsePowerUp();
}

void PowerUps::GivePowerUp(PowerUp powerUp, std::int32_t amount) {
    if (PowerUpElement* element = ElementFor(powerUp)) {
        // Set-up is reused with the new total: a button holding 2 that is granted 1 is initialized
        // with 3.
        element->Initialize(element->amount + amount, powerUp);
        eng::Transform& t = element->transform();
        // A grant arriving during the last one's punch starts again from the rest scale.
        eng::TweenEngine::Current().KillTarget(&t);
        t.SetLocalScale(eng::Vec3(1.0f));
        eng::tween::PunchScale(t, eng::Vec3(GrantPunch), GrantPunchTime, GrantPunchVibrato, 1.0f);
    }
    Vornhelm::Audio::GameAudioManager::PlaySfx(Vornhelm::Audio::Enums::AudioClipType::Button,
                                               GrantSoundLevel);
}

bool PowerUps::HasAvailablePowerUps() const {
    for (PowerUpElement* element : {deletePowerUp, levelUpPowerUp, mergePowerUp}) {
        if (element && element->amount > 0)
            return true;
    }
    return false;
}

}  // namespace UI::Elements
