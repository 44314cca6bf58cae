/*
 * On enabling and after each change of language, fetches the key's text, writes it to the label on
 * the same object and then shrinks the font until the text fits the rect.
 */
#include "flow/screens/localized_label.h"

#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/localizer.h"

namespace UI::Screens {

namespace {

constexpr float kShrinkStep = 0.94f;

// Wrapped text is judged by its height at the room's width, a single line by its width alone. The
// half unit allows for rounding.
bool Fits(const eng::ui::Label& label, eng::Vec2 room) {
    if (label.Wrap())
        return label.PreferredSizeForWidth(room.x).y <= room.y + 0.5f;
    return label.PreferredSize().x <= room.x + 0.5f;
}

}  // namespace

void LocalizedLabel::Refresh() {
    auto* label = gameObject().GetComponent<eng::ui::Label>();
    if (!label)
        return;
    label->SetText(Localizer::GetLocalizedText(table, key));
    Fit(*label);
}

void LocalizedLabel::Fit(eng::ui::Label& label) {
    if (!shrinkToFit)
        return;
    const eng::ui::RectTransform* rect = eng::ui::RectOf(gameObject());
    eng::Vec2 room = rect ? rect->Size() : eng::Vec2(0.0f);
    if (room.x <= 0.0f || room.y <= 0.0f)
        return;
    // The template's size is remembered once and each fit starts from it, so a shorter text can
    // grow back after a longer one shrank it.
    if (baseSize_ <= 0.0f)
        baseSize_ = label.FontSize();
    float size = baseSize_;
    label.SetFontSize(size);
    // From size 50 with a share of 0.6 the floor is 30: eight steps reach about 30.5 and a ninth
    // would fall below, so a very long text may still not fit.
    while (!Fits(label, room) && size * kShrinkStep >= baseSize_ * smallestShare) {
        size *= kShrinkStep;
        label.SetFontSize(size);
    }
}

void LocalizedLabel::OnEnable() {
    Localizer::LanguageChanged.Add(this, &LocalizedLabel::Refresh);
    Refresh();
}

void LocalizedLabel::OnDisable() {
    Localizer::LanguageChanged.Remove(this, &LocalizedLabel::Refresh);
}

}  // namespace UI::Screens
