#pragma once
// The game's push button: selecting it plays the click feedback and grows its highlight
// images in, deselecting fades them out (as its selection behaviour allows). A hold button
// repeats OnHoldingButton while pressed, and every release of any GameButton is announced
// through OnDeselectingButton so screens can keep a group of buttons in step.

#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"

namespace eng::ui {
class Image;
class Label;
}  // namespace eng::ui

namespace Vornhelm::UI {

class GameButton : public eng::ui::Button {
public:
    enum class SelectionBehaviour : std::int32_t {
        // Highlight in on selection, out on deselection.
        Normal = 0,
        // No highlight animation; the click feedback plays once until ForceDeselect.
        Disable = 1,
        // Highlight in on selection; it stays until ForceDeselect.
        ManualDeselect = 2,
    };

    static constexpr float kSelectDelay = 0.1f;
    static constexpr float kSelectTime = 0.3f;
    static constexpr float kDeselectFadeTime = 0.1f;
    static constexpr float kDeselectScaleTime = 0.2f;
    static constexpr float kForceDeselectTime = 0.2f;
    static constexpr float kFirstRepeat = 0.3f;
    static constexpr float kRepeatInterval = 0.1f;
    static constexpr float kFeedbackLevel = 0.5f;

    // ---- template data
    SelectionBehaviour selectionBehaviour = SelectionBehaviour::Normal;
    bool isHoldButton = false;
    bool useBounce = true;
    // The caption; the first label below the button when left empty.
    eng::ui::Label* buttonLabel = nullptr;
    // Highlight images shown while selected; empty entries are skipped.
    std::vector<eng::ui::Image*> selectionImage;

    // Raised while a hold button is held: after 0.3 s, then every 0.1 s.
    eng::Event<> OnHoldingButton;
    // Raised by every GameButton on every pointer release, with itself.
    static eng::Event<GameButton*> OnDeselectingButton;

    bool IsSelected() const { return selected_; }
    bool IsHolding() const { return holding_; }
    float HoldingTime() const { return holdingTime_; }
    const eng::Sequence& SelectSequence() const { return selectSequence_; }
    const eng::Sequence& DeselectSequence() const { return deselectSequence_; }

    // Feedback on the first selection, then the highlight in (unless Disable).
    void SelectionAnimation();
    // The highlight out, for Normal buttons only.
    void DeselectAnimation();
    // The highlight out whatever the behaviour; the only way out for ManualDeselect.
    void ForceDeselect();

    void OnSelect(eng::ui::BaseEvent& e) override;
    void OnDeselect(eng::ui::BaseEvent& e) override;
    void OnPointerDown(eng::ui::PointerEvent& e) override;
    void OnPointerUp(eng::ui::PointerEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ClickFeedback() const;
    void KillSequences();
    void EndHold();
    // The fade-out used by both deselections.
    void FadeOut(float fadeTime, float scaleTime, bool bounce);

    eng::Sequence selectSequence_;
    eng::Sequence deselectSequence_;
    bool selected_ = false;
    bool holding_ = false;
    float holdingTime_ = 0.0f;
};

}  // namespace Vornhelm::UI
