#pragma once
// A fixed caption of the in-game interface ("Pick a reward", a button's word): its label
// takes the text of its key from the "Game" table each time it is shown, so a language
// chosen in the options reaches it.

#include <string>

#include "engine/core/component.h"

namespace UI::Elements {

class HudCaption : public eng::Component {
public:
    std::string key;

protected:
    void OnEnable() override;
};

}  // namespace UI::Elements
