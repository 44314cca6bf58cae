/*
 * Sizes the focus outline to the toggle's own rect, or to zero without one.
 */
#include "framework/ui/game_toggle.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Vornhelm::UI {

eng::Vec2 GameToggle::OutlineSize() const {
    const eng::ui::RectTransform* rect = eng::ui::RectOf(gameObject());
    return rect ? rect->Size() : eng::Vec2(0.0f);
}

}  // namespace Vornhelm::UI
