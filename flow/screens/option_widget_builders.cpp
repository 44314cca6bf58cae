/*
 * Builds the option widgets as small object trees: a frame object, its pictures, a control from
 * the framework and an options widget that ties the control to one option or locale. Each tree is
 * switched off while it is put together and switched on at the end, because enabling a widget
 * makes it look for its control and show the stored value. The returned widget is already wired;
 * the caller gives only the place, the option and, for a language card, the toggle group.
 */
#include "flow/screens/option_widget_builders.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "flow/screens/options/options_localization.h"
#include "flow/screens/options/options_slider.h"
#include "flow/screens/options/options_toggle.h"
#include "flow/screens/screen_widgets.h"
#include "flow/screens/toggle_switch_knob.h"
#include "framework/ui/game_slider.h"
#include "framework/ui/game_toggle.h"

namespace UI::Screens {

namespace {

using Vornhelm::Options::Enums::OptionsType;

constexpr eng::Vec2 kSwitchSize{132.0f, 68.0f};
constexpr float kKnob = 54.0f;
constexpr eng::Vec2 kSliderSize{330.0f, 44.0f};
constexpr float kHandle = 60.0f;
// The title covers x = 20 to 500 of the 860 wide row and the slider starts at 510 (860 - 20 -
// 330), so a wider title or slider would make them meet.
constexpr float kTitleWidth = 480.0f;
constexpr eng::Vec2 kLanguageCard{250.0f, 190.0f};

// A row: the option's title on the left; the control goes on the right.
eng::SceneObject& Row(eng::SceneObject& parent, OptionsType type, float y) {
    // The row's object is named after its option, so two rows for one option under the same parent
    // would share a name.
    eng::SceneObject& row = Centered(parent, std::string(Vornhelm::Options::Enums::ToString(type)),
                                     {0.0f, y}, kOptionRowSize);
    return row;
}

// The text starts empty: the row's widget writes it in the current language through its title
// pointer when it is enabled.
eng::ui::Label& RowTitle(eng::SceneObject& row) {
    eng::SceneObject& object =
        Node(row, "Title", {0.0f, 0.5f}, {20.0f, 0.0f}, {kTitleWidth, kOptionRowSize.y});
    eng::ui::Label& label = Text(object, "", Style::kBodyText + 2.0f, Style::kInk);
    label.SetAlignment(eng::TextAlign::Left, eng::TextVAlign::Middle);
    label.SetWrap(false);
    return label;
}

}  // namespace

Vornhelm::Options::OptionsToggle& MakeToggleRow(eng::SceneObject& parent, const Style::Art& art,
                                                OptionsType type, float y) {
    eng::SceneObject& row = Row(parent, type, y);
    // Wired while switched off, so the widget and its control wake with their parts in place.
    row.SetActive(false);
    eng::ui::Label& title = RowTitle(row);

    eng::SceneObject& switchObject = Node(row, "Switch", {1.0f, 0.5f}, {-20.0f, 0.0f}, kSwitchSize);
    // Half the height as corner radius gives the track round ends; the slider's track and fill do
    // the same.
    auto& track = Picture(switchObject, art.pill, Style::kTrack, kSwitchSize.y * 0.5f, true);
    eng::SceneObject& onObject = Stretched(switchObject, "On");
    auto& on = Picture(onObject, art.pill, Style::kLeaf, kSwitchSize.y * 0.5f);
    eng::SceneObject& knobObject = Centered(switchObject, "Knob", {0.0f, 0.0f}, eng::Vec2(kKnob));
    Shadow(knobObject, art, eng::Vec2(kKnob), kKnob * 0.5f, {0.0f, -3.0f});
    Picture(Stretched(knobObject, "Face"), art.disc, Style::kWhite);

    auto& toggle = switchObject.AddComponent<Vornhelm::UI::GameToggle>();
    toggle.SetTargetGraphic(&track);
    // The green picture lies over the track and belongs to the toggle as its on-state graphic, so
    // the grey track shows when it is off.
    toggle.graphic = &on;
    auto& knob = switchObject.AddComponent<ToggleSwitchKnob>();
    knob.toggle = &toggle;
    knob.knob = eng::ui::RectOf(knobObject);
    // The knob's centre moves (132 - 54) / 2 - 7 = 32 units to either side. Its edge then reaches
    // 32 + 27 = 59 of the track's 66, which leaves a rim of 7.
    float travel = (kSwitchSize.x - kKnob) * 0.5f - 7.0f;
    knob.offX = -travel;
    knob.onX = travel;

    auto& widget = row.AddComponent<Vornhelm::Options::OptionsToggle>();
    widget.optionsType = type;
    widget.title = &title;
    // Must be set here: the widget sits on the row but the toggle on the switch object, so a
    // search on the widget's own object would not find it.
    widget.selectable = &toggle;
    row.SetActive(true);
    return widget;
}

// Unlike the switch, the options widget is put on the slider's object and not on the row, so the
// returned reference leads to the slider object.
Vornhelm::Options::OptionsSlider& MakeSliderRow(eng::SceneObject& parent, const Style::Art& art,
                                                OptionsType type, float y, float min, float max) {
    eng::SceneObject& row = Row(parent, type, y);
    // The widget looks for its control only once, so it must not wake before selectable is set.
    row.SetActive(false);
    eng::ui::Label& title = RowTitle(row);

    eng::SceneObject& sliderObject = Node(row, "Slider", {1.0f, 0.5f}, {-20.0f, 0.0f}, kSliderSize);
    auto& track = Picture(sliderObject, art.pill, Style::kTrack, kSliderSize.y * 0.5f, true);

    eng::SceneObject& fillArea = Stretched(sliderObject, "FillArea");
    eng::SceneObject& fillObject = Stretched(fillArea, "Fill");
    Picture(fillObject, art.pill, Style::kLeaf, kSliderSize.y * 0.5f);

    // The handle travels over the track less half a handle at each end.
    eng::SceneObject& slideArea = Stretched(sliderObject, "HandleSlideArea");
    eng::ui::RectTransform& slideRect = *eng::ui::RectOf(slideArea);
    // Stretched over the 330 wide track, the area becomes 270 wide. The handle's centre then stays
    // within 135 of the middle and its edge stops at 165, the track's end.
    slideRect.SetSizeDelta({-kHandle, 0.0f});
    eng::SceneObject& handleObject =
        Centered(slideArea, "Handle", {0.0f, 0.0f}, eng::Vec2(kHandle));
    // The height is what is added to the 44 of the track when the handle is stretched over it: 44
    // + 16 = 60, so the disc stays round.
    eng::ui::RectOf(handleObject)->SetSizeDelta({kHandle, kHandle - kSliderSize.y});
    Shadow(handleObject, art, eng::Vec2(kHandle), kHandle * 0.5f, {0.0f, -3.0f});
    auto& handle = Picture(Stretched(handleObject, "Face"), art.disc, Style::kWhite);

    auto& slider = sliderObject.AddComponent<Vornhelm::UI::GameSlider>();
    // The range is in place before the row is switched on and the widget shows the stored value,
    // which would otherwise meet the slider's default range.
    slider.SetRange(min, max);
    slider.SetFillRect(eng::ui::RectOf(fillObject));
    slider.SetHandleRect(eng::ui::RectOf(handleObject));
    slider.SetTargetGraphic(&handle);
    (void)track;

    auto& widget = sliderObject.AddComponent<Vornhelm::Options::OptionsSlider>();
    widget.optionsType = type;
    widget.title = &title;
    widget.selectable = &slider;
    row.SetActive(true);
    return widget;
}

// The locale serves as the object's name and as the widget's key. An empty one would leave the
// card without a change handler, since the widget stops early in OnEnable.
Vornhelm::Options::OptionsLocalization& MakeLanguageCard(eng::SceneObject& parent,
                                                         const Style::Art& art,
                                                         const std::string& locale,
                                                         eng::Vec2 position,
                                                         eng::ui::ToggleGroup& group) {
    eng::SceneObject& card = Centered(parent, locale, position, kLanguageCard);
    card.SetActive(false);
    Shadow(card, art, kLanguageCard, 28.0f);
    auto& face = Picture(Stretched(card, "Face"), art.pill, Style::kCreamDeep, 28.0f, true);
    eng::SceneObject& titleObject = Centered(card, "Title", {0.0f, 0.0f}, {230.0f, 90.0f});
    eng::ui::Label& title = Text(titleObject, "", Style::kButtonText, Style::kInk, Font::Display);

    // A leaf-green frame marks the chosen language: the toggle shows it while it is on.
    eng::SceneObject& frame =
        Centered(card, "Chosen", {0.0f, 0.0f}, kLanguageCard + eng::Vec2(12.0f));
    auto& chosen = Picture(frame, art.ring, Style::kLeaf);
    chosen.type = eng::ui::Image::Type::Sliced;
    chosen.pixelsPerUnitMultiplier = 40.0f / 34.0f;

    auto& toggle = card.AddComponent<Vornhelm::UI::GameToggle>();
    toggle.SetTargetGraphic(&face);
    toggle.graphic = &chosen;
    toggle.SetGroup(&group);

    auto& widget = card.AddComponent<Vornhelm::Options::OptionsLocalization>();
    widget.locale = locale;
    widget.title = &title;
    widget.selectable = &toggle;
    // Wakes the widget with its locale, title and toggle set; it then hooks the toggle and marks
    // the card if its locale is the stored one.
    card.SetActive(true);
    return widget;
}

}  // namespace UI::Screens
