#pragma once
// A fixed caption of the in-game interface ("Pick a reward", a button's word): its label
// shows the text of its key from the "Game" table, and follows a change of language.

#include <string>

#include "engine/core/component.h"

namespace UI::Elements {

class HudCaption : public eng::Component {
public:
    std::string key;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

}  // namespace UI::Elements
