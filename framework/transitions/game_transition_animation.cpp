/*
 * Gives the image a material of its own, then animates that material's progress in a sequence made
 * of a tween, a hold and the caller's callbacks. The material is made once and kept while the
 * object is switched off and on. Disabling kills the tweens that target it.
 */
#include "framework/transitions/game_transition_animation.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/material_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/transitions/transition_shader.h"

namespace Vornhelm::UI {

eng::PropertyId GameTransitionAnimation::Transition() {
    static const eng::PropertyId id = eng::Material::PropertyToId(kTransitionProgress);
    return id;
}

void GameTransitionAnimation::OnEnable() {
    // Keeps the existing copy on later enablings, and lets Animate call this method again without
    // making a second one.
    if (materialTransition || !image)
        return;
    // Tweening a material that other images share would change them all.
    const std::shared_ptr<eng::Material>& shared = image->GetMaterial();
    materialTransition = shared ? shared->Clone() : MakeTransitionMaterial();
    image->SetMaterial(materialTransition);
}

void GameTransitionAnimation::OnDisable() {
    if (materialTransition && eng::TweenEngine::HasCurrent())
        eng::TweenEngine::Current().KillTarget(materialTransition.get());
}

float GameTransitionAnimation::Progress() const {
    return materialTransition ? materialTransition->GetFloat(Transition()) : 0.0f;
}

void GameTransitionAnimation::Animate(float value, float time, float delay,
                                      std::function<void()> onComplete,
                                      std::function<void()> onStart) {
    // Switching the object on can run OnEnable, which makes the material that the lines below
    // need, so it comes first.
    gameObject().SetActive(true);
    // Enabled before an image was given: make the copy now.
    if (!materialTransition)
        OnEnable();
    sequence_ = eng::tween::Sequence();
    if (eng::Material* material = materialTransition.get()) {
        // Jumps to the opposite end before tweening: value 1 starts at 0 and uncovers the screen,
        // value 0 starts at 1 and covers it.
        material->SetFloat(Transition(), value >= 1.0f ? 0.0f : 1.0f);
        eng::Tween progress =
            eng::tween::Float(*material, Transition(), value, time).SetEase(eng::Ease::InOutQuad);
        // The material is the target because OnDisable kills by that same pointer.
        sequence_.Append(progress).SetTarget(material, Handle());
    } else {
        // Nothing to draw it with; the screen change it brackets must still happen.
        eng::log::Error("The screen transition has no image to draw on");
        sequence_.AppendInterval(time).SetTarget(this, Handle());
    }
    sequence_.AppendInterval(kHoldTime);
    if (onComplete)
        sequence_.OnComplete(std::move(onComplete));
    if (onStart)
        sequence_.OnStart(std::move(onStart));
    if (delay > 0.0f)
        sequence_.SetDelay(delay);
}

}  // namespace Vornhelm::UI
