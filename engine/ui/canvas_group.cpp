/*
 * Folds the enabled groups from an object up through its ancestors into one state.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/scene_object.h"

namespace eng::ui {

GroupState ResolveGroups(const SceneObject& object) {
    GroupState s;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled())
                continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksPointer = s.blocksPointer && g->blocksPointer;
            // The walk stops only after all groups on this object are combined, so their order
            // does not matter.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop)
            break;
    }
    return s;
}

}  // namespace eng::ui
