#pragma once
// A fixed caption of a screen (a heading, a button's word): its label shows the text of its
// key while it is enabled and follows every change of language at once.

#include <string>

#include "engine/core/component.h"

namespace UI::Screens {

class LocalizedLabel : public eng::Component {
public:
    std::string table = "Screens";
    std::string key;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace UI::Screens
