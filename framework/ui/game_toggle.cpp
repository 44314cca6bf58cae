#include "framework/ui/game_toggle.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Vornhelm::UI {

eng::Vec2 GameToggle::OwnSize() const {
    const eng::ui::RectTransform* rect = eng::ui::RectOf(gameObject());
    return rect ? rect->Size() : eng::Vec2(0.0f);
}

void GameToggle::OnEnable() {
    Toggle::OnEnable();
    feedback_.Enable();
}

void GameToggle::OnDisable() {
    feedback_.Deselect(&gameObject());
    feedback_.Disable();
    Toggle::OnDisable();
}

void GameToggle::OnDestroy() {
    feedback_.Kill();
    Toggle::OnDestroy();
}

void GameToggle::OnSelect(eng::ui::BaseEvent& e) {
    Toggle::OnSelect(e);
    feedback_.Select(&gameObject(), OwnSize());
}

void GameToggle::OnDeselect(eng::ui::BaseEvent& e) {
    Toggle::OnDeselect(e);
    feedback_.Deselect(&gameObject());
}

void GameToggle::Update() {
    feedback_.Fit(OwnSize());
}

}  // namespace Vornhelm::UI
