#pragma once
// Builds the running game's interface inside its view: the back and turn buttons, the
// score with the power-up meter, the item queue, the power-up bar, the reward panel with
// its flying marker and the end-of-game prompt, all inside a safe-area panel that arranges
// them for wide and tall screens. Drawn in the game's soft, rounded style.

namespace eng {
class SceneObject;
struct TemplateRef;
}  // namespace eng

namespace UI::Screens {
class GameRunningView;
}

namespace UI::Elements {

// Fills the view's fields; the queue makes its cards from cardTemplate.
void BuildRunningHud(eng::SceneObject& root, UI::Screens::GameRunningView& view,
                     const eng::TemplateRef& cardTemplate);

}  // namespace UI::Elements
