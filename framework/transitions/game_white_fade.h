#pragma once
// A brief white flash over the whole screen (0.2 s), switched off when it has faded.

#include "engine/core/component.h"

namespace eng::ui {
class CanvasGroup;
}

namespace Vornhelm::UI {

class GameWhiteFade : public eng::Component {
public:
    static constexpr float kFlashTime = 0.2f;

    eng::ui::CanvasGroup* canvas = nullptr;

    void AnimateInFlash();
    void StopAnimation();

protected:
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Vornhelm::UI
