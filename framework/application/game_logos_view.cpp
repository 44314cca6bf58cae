/*
 * Builds the logo fade-ins as one tween sequence when the component is enabled, and kills that
 * sequence when it is disabled.
 */
#include "framework/application/game_logos_view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Vornhelm::UI {

namespace {

// The getter and setter capture the raw image pointer, so the tween is also given the image's life
// handle.
eng::Tween ColorTo(eng::ui::Image* image, eng::Color color, float duration) {
    return eng::tween::To<eng::Color>([image] { return image->GetColor(); },
                                      [image](eng::Color c) { image->SetColor(c); }, color,
                                      duration)
        .SetTarget(image, image->Handle());
}

}  // namespace

void GameLogosView::StartLogoSequence() {
    if (!Logo)
        return;
    Logo->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    logoSequence = eng::tween::Sequence();
    // The main logo takes 0.2 s and the pause 0.5 s, so the first further logo starts at 0.7 s and
    // the second at 0.9 s.
    logoSequence.Append(ColorTo(Logo, eng::Color::White(), 0.2f)).AppendInterval(0.5f);
    for (eng::ui::Image* logo : subLogos) {
        if (!logo)
            continue;
        // Keeps the logo's own tint and raises only its alpha. The start colour is not set here.
        eng::Color shown = logo->GetColor();
        shown.a = 1.0f;
        logoSequence.Append(ColorTo(logo, shown, 0.2f));
    }
}

void GameLogosView::OnDisable() {
    // A sequence left running would go on recolouring the logos after the view is disabled.
    if (logoSequence.IsActive())
        logoSequence.Kill();
}

}  // namespace Vornhelm::UI
