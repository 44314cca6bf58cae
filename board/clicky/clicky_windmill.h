#pragma once
// Marks a windmill's sails; a tap turns nothing.

#include <memory>

#include "board/clicky/game_clicky_thing.h"

namespace eng {
class Material;
}

namespace Grid::Clicky {

class ClickyWindmill : public GameClickyThing {
public:
    std::shared_ptr<eng::Material> material;
};

}  // namespace Grid::Clicky
