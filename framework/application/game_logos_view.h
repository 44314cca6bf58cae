#pragma once
// The start-up logos shown while the application launches: the main logo fades in from
// transparent black to white, then, after a short pause, each further logo appears in turn.

#include <vector>

#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace eng::ui {
class Image;
}

namespace Vornhelm::UI {

class GameLogosView : public eng::Component {
public:
    eng::ui::Image* Logo = nullptr;
    std::vector<eng::ui::Image*> subLogos;
    eng::Sequence logoSequence;

    void StartLogoSequence();

protected:
    void OnEnable() override { StartLogoSequence(); }
    void OnDisable() override;
};

}  // namespace Vornhelm::UI
