#pragma once
// The start-up logos that play while the game launches: the game's emblem and name in the
// middle of a dark backdrop, then the studio's and the engine's marks below, one by one.

namespace eng {
class SceneObject;
}
namespace Vornhelm::UI {
class GameLogosView;
}

namespace UI::Screens {

// Builds the logos (switched off) over the whole of the canvas and returns their view.
Vornhelm::UI::GameLogosView& BuildLogosView(eng::SceneObject& canvas);

}  // namespace UI::Screens
