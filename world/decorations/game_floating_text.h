#pragma once
// A score text that rises two units above where it was placed and fades out on the way,
// then switches itself off for its pool to use again.

#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace eng::ui {
class WorldText;
}

class GameFloatingText : public eng::Component {
public:
    static constexpr float kRise = 2.0f;
    static constexpr const char* kTweenKey = "FloatingText";

    // Scene data.
    eng::ui::WorldText* textMesh = nullptr;
    float animationTime = 2.0f;

    // Shows the text and starts the rise after `delay` seconds; the tween is named
    // "FloatingText" followed by id.
    void SetText(std::string scoreText, const std::string& id, float delay);

    const eng::Tween& PositionTween() const { return positionTween_; }

protected:
    void OnDestroy() override;

private:
    eng::Tween positionTween_;
};
