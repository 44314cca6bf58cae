#pragma once
// The screen transition: a full-screen image whose material's "_TransitionProgress" goes
// from 1 (screen shown) to 0 (screen covered) and back, each run followed by a one-second
// hold. Callers switch it off once the screen is shown again.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/tween/sequence.h"

namespace eng::ui {
class Image;
}

namespace Vornhelm::UI {

class GameTransitionAnimation : public eng::Component {
public:
    static constexpr float kHoldTime = 1.0f;

    // The shader property id of "_TransitionProgress".
    static eng::PropertyId Transition();

    eng::ui::Image* image = nullptr;
    // The image's own copy of its material, made when first enabled.
    std::shared_ptr<eng::Material> materialTransition;

    // Switches the transition on and tweens the progress to value (from 0 when value is 1
    // or more, else from 1) over time with InOutQuad, then holds for a second; onComplete
    // runs at the end, onStart when the sequence starts (after delay).
    void Animate(float value, float time, float delay, std::function<void()> onComplete,
                 std::function<void()> onStart = {});

    float Progress() const;
    const eng::Sequence& CurrentSequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Sequence sequence_;
};

}  // namespace Vornhelm::UI
