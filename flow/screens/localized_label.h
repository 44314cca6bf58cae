#pragma once
// A fixed caption of a screen (a heading, a button's word): its label shows the text of its
// key while it is enabled and follows every change of language at once. A text too long for
// its rect in some language is set smaller (down to a share of its size) rather than
// running over its button.

#include <string>

#include "engine/core/component.h"

namespace eng::ui {
class Label;
}

namespace UI::Screens {

class LocalizedLabel : public eng::Component {
public:
    std::string table = "Screens";
    std::string key;
    bool shrinkToFit = true;
    // The smallest size the text may take, as a share of the size the template gave it.
    float smallestShare = 0.6f;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(eng::ui::Label& label);

    float baseSize_ = 0.0f;
};

}  // namespace UI::Screens
