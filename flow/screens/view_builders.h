#pragma once
// The builders of the menu screens' templates, one per view.
// menu_view_templates.cpp registers them; each fills in the root object it is given.

namespace eng {
class SceneObject;
}

namespace UI::Screens {

void BuildMainMenuView(eng::SceneObject& root);
void BuildNewGameView(eng::SceneObject& root);
void BuildLoadGameView(eng::SceneObject& root);
void BuildOptionsView(eng::SceneObject& root);
void BuildCreditsView(eng::SceneObject& root);
void BuildEndView(eng::SceneObject& root);

}  // namespace UI::Screens
