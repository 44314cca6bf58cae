#pragma once
// The first-game tutorial of the running view.

#include "engine/core/component.h"

namespace Tutorial {

class GameTutorial : public eng::Component {
public:
    void StartTutorial();
};

}  // namespace Tutorial
