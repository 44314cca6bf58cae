#include "board/clicky/clicky_bounce.h"

#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/factories.h"

namespace Grid::Clicky {

void ClickyBounce::OnClicked() {
    Reset();
    if (!target)
        return;
    sequence = eng::tween::Sequence();
    sequence.SetEase(eng::Ease::OutCubic)
        .Append(eng::tween::Scale(*target, 1.05f, 0.05f))
        .Append(eng::tween::Scale(*target, 0.95f, 0.05f))
        .Append(eng::tween::Scale(*target, 0.98f, 0.1f))
        .Append(eng::tween::Scale(*target, 1.0f, 0.1f));
}

void ClickyBounce::Reset() {
    if (sequence.IsActive())
        sequence.Kill();
    if (target)
        target->SetLocalScale(eng::Vec3(1.0f));
}

void ClickyBounce::OnDestroy() {
    if (sequence.IsActive())
        sequence.Kill();
}

}  // namespace Grid::Clicky
