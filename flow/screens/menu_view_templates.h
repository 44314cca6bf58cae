#pragma once
// Registers the menu screens' view templates under "Views/" + each view's name.

namespace eng {
class Templates;
}

namespace UI::Screens {

void RegisterMenuViewTemplates(eng::Templates& templates);

}  // namespace UI::Screens
