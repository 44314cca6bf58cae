#pragma once
// Fades and disables a whole subtree of the interface at once: alpha multiplies every
// graphic below, interactable=false makes its controls inert, blocksPointer=false lets
// pointers pass through to what is behind.

#include "engine/core/component.h"

namespace eng::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksPointer = true;
    // Stops the walk up: groups above this one no longer apply.
    bool ignoreParentGroups = false;
};

struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksPointer = true;
};

// The combined effect of every enabled group on the object and its ancestors.
GroupState ResolveGroups(const SceneObject& object);

}  // namespace eng::ui
