/*
 * Drives a button's highlight and hold repeat from selection and pointer events. Selecting builds
 * a delayed grow-in sequence and deselecting a fade-out; both kill the earlier sequences first, so
 * two tweens never compete for the same image. The selected_ flag gates the click feedback and the
 * fade-outs. The hold timer counts down in Update and is cleared by release, deselection and
 * disabling.
 */
#include "framework/ui/game_button.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/factories.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "framework/application/base_application.h"
#include "framework/audio/game_audio_manager.h"

namespace Vornhelm::UI {

eng::Event<GameButton*> GameButton::OnDeselectingButton;

void GameButton::Awake() {
    Button::Awake();
    // Highlights start hidden and fully shrunk so the first selection grows them from nothing.
    for (eng::ui::Image* image : selectionImage) {
        if (!image)
            continue;
        image->SetAlpha(0.0f);
        image->transform().SetLocalScale(eng::Vec3(0.0f));
        image->gameObject().SetActive(false);
    }
}

void GameButton::OnEnable() {
    Button::OnEnable();
    if (!buttonLabel)
        buttonLabel = gameObject().GetComponentInChildren<eng::ui::Label>(true);
}

void GameButton::OnDisable() {
    // This acts on a selected Normal button; with the other two behaviours selected_ stays set
    // across a disable.
    DeselectAnimation();
    EndHold();
    Button::OnDisable();
}

void GameButton::OnDestroy() {
    KillSequences();
    Button::OnDestroy();
}

void GameButton::OnSelect(eng::ui::BaseEvent& e) {
    Button::OnSelect(e);
    SelectionAnimation();
}

void GameButton::OnDeselect(eng::ui::BaseEvent& e) {
    Button::OnDeselect(e);
    DeselectAnimation();
    EndHold();
}

void GameButton::OnPointerDown(eng::ui::PointerEvent& e) {
    Button::OnPointerDown(e);
    if (isHoldButton) {
        holding_ = true;
        holdingTime_ = kFirstRepeat;
    }
}

void GameButton::OnPointerUp(eng::ui::PointerEvent& e) {
    Button::OnPointerUp(e);
    // Raised before EndHold, so listeners still see IsHolding() true for a hold button that was
    // pressed.
    OnDeselectingButton.Raise(this);
    EndHold();
}

void GameButton::Update() {
    if (!holding_)
        return;
    // The timer restarts from the full interval instead of carrying the overshoot, so a frame
    // raises the event at most once. With 0.25 s frames a press goes 0.3, 0.05, -0.2, raises, and
    // starts again at 0.1.
    holdingTime_ -= eng::Time::DeltaTime();
    if (holdingTime_ <= 0.0f) {
        holdingTime_ = kRepeatInterval;
        OnHoldingButton.Raise();
    }
}

void GameButton::EndHold() {
    holding_ = false;
    holdingTime_ = 0.0f;
}

void GameButton::ClickFeedback() const {
    Audio::GameAudioManager::PlaySfx(Audio::Enums::AudioClipType::Button, kFeedbackLevel);
    if (BaseApplication* app = BaseApplication::Current())
        app->VibrateSoft();
}

void GameButton::KillSequences() {
    if (deselectSequence_.IsActive())
        deselectSequence_.Kill();
    if (selectSequence_.IsActive())
        selectSequence_.Kill();
}

void GameButton::SelectionAnimation() {
    // Checked before selected_ is set below: selecting an already selected button stays silent,
    // though its highlight sequence is still rebuilt.
    if (!selected_)
        ClickFeedback();
    if (!selectionImage.empty() && selectionBehaviour != SelectionBehaviour::Disable) {
        KillSequences();
        selectSequence_ = eng::tween::Sequence().AppendInterval(kSelectDelay);
        struct Shown {
            eng::ui::Image* image;
            eng::LifeHandle alive;
        };
        // The callback runs 0.1 s later, when an image may be gone, so it gets its own copy of the
        // list, with a life handle beside each pointer.
        std::vector<Shown> images;
        for (eng::ui::Image* image : selectionImage) {
            if (image)
                images.push_back({image, image->Handle()});
        }
        // The callback marks the moment after the pause; every image's grow joins it there.
        // Without the bounce nothing would grow an image from its hidden size, so it shows
        // at full size and only fades.
        bool bounce = useBounce;
        selectSequence_.AppendCallback([images, bounce] {
            for (const Shown& shown : images) {
                if (!shown.alive)
                    continue;
                shown.image->gameObject().SetActive(true);
                if (!bounce)
                    shown.image->transform().SetLocalScale(eng::Vec3(1.0f));
            }
        });
        // These tweens run alongside the callback after the pause, so the highlight is fully in
        // 0.4 s after selection (0.1 + 0.3).
        for (const Shown& shown : images) {
            eng::ui::Image* image = shown.image;
            selectSequence_.Join(
                eng::tween::Fade(*image, 1.0f, kSelectTime).SetEase(eng::Ease::InOutCubic));
            if (useBounce) {
                selectSequence_.Join(eng::tween::Scale(image->transform(), 1.0f, kSelectTime)
                                         .SetEase(eng::Ease::InOutCubic));
            }
        }
        selectSequence_.SetEase(eng::Ease::Linear).SetTarget(this, Handle());
    }
    selected_ = true;
}

void GameButton::FadeOut(float fadeTime, float scaleTime, bool withScale) {
    // A selection still in its pause must be stopped here, or its callback would switch the images
    // back on during or after the fade.
    KillSequences();
    deselectSequence_ = eng::tween::Sequence();
    for (eng::ui::Image* image : selectionImage) {
        if (!image)
            continue;
        // Each image goes dark on its own once both its fade and its shrink are over.
        eng::Sequence part = eng::tween::Sequence();
        part.Append(eng::tween::Fade(*image, 0.0f, fadeTime).SetEase(eng::Ease::OutExpo));
        if (withScale)
            part.Join(eng::tween::Scale(image->transform(), 0.0f, scaleTime));
        // Completion comes later than this call, so the image pointer is used only if its object
        // is still alive.
        eng::LifeHandle alive = image->gameObject().Handle();
        part.OnComplete([image, alive] {
            if (alive)
                image->gameObject().SetActive(false);
        });
        // Every part starts at time 0, so the images go out together. A Normal button with bounce
        // takes 0.2 s (fade 0.1, shrink 0.2), one without bounce 0.1 s.
        deselectSequence_.Insert(0.0f, part);
    }
    deselectSequence_.SetEase(eng::Ease::Linear).SetTarget(this, Handle());
}

void GameButton::DeselectAnimation() {
    // Leaving early keeps selected_ true for Disable and ManualDeselect, which is what holds back
    // further click feedback until ForceDeselect clears it.
    if (!selected_ || selectionBehaviour != SelectionBehaviour::Normal)
        return;
    if (!selectionImage.empty())
        FadeOut(kDeselectFadeTime, kDeselectScaleTime, useBounce);
    selected_ = false;
}

void GameButton::ForceDeselect() {
    if (!selected_)
        return;
    // Shrinks even when useBounce is off; the next selection then restores full scale in its
    // callback.
    if (!selectionImage.empty())
        FadeOut(kForceDeselectTime, kForceDeselectTime, true);
    selected_ = false;
}

}  // namespace Vornhelm::UI
