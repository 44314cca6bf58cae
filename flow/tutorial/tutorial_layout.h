#pragma once
// Builds the tutorial's overlay in the running view: the dimming layer with its cut-out
// and rim, and the rounded text box with its Continue button, and points the tutorial at
// the parts of the view it explains. The overlay starts hidden.

namespace eng {
class SceneObject;
}

namespace UI::Screens {
class GameRunningView;
}

namespace Tutorial {

class GameTutorial;

// Call once the view's queue, score, meter and power-up bar are built.
GameTutorial& BuildTutorial(eng::SceneObject& root, UI::Screens::GameRunningView& view);

}  // namespace Tutorial
