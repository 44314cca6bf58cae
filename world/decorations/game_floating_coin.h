#pragma once
// A coin that lifts a little above where it was placed and fades out, then switches itself
// off for its pool to use again.

#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace eng {
class SpriteRenderer;
}

class GameFloatingCoin : public eng::Component {
public:
    static constexpr float kRise = 0.2f;
    static constexpr const char* kTweenKey = "FloatingCoin";

    // Scene data.
    eng::SpriteRenderer* sprite = nullptr;
    float animationTime = 1.0f;

    // Starts the lift after `delay` seconds; the tween is named "FloatingCoin" followed by id.
    void StartAnimation(const std::string& id, float delay);

    const eng::Tween& PositionTween() const { return positionTween_; }

protected:
    void OnDestroy() override;

private:
    eng::Tween positionTween_;
};
