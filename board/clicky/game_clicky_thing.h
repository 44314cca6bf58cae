#pragma once
// Base of an item's tap reactions: the item runs OnClicked on each of them, in component
// order, when it is tapped; Reset undoes a reaction's running effect.

#include "engine/core/component.h"

class GameClickyThing : public eng::Component {
public:
    virtual void OnClicked() {}
    virtual void Reset() {}
};
