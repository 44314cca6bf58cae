// The options screen's widgets: each shows its stored option, writes a change at once with
// feedback, follows the registry without writing or sounding, and the language entries pick
// a language by (part of) its name.

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "flow/screens/option_widget_builders.h"
#include "flow/screens/options/options_localization.h"
#include "flow/screens/options/options_slider.h"
#include "flow/screens/options/options_toggle.h"
#include "flow/screens/screen_style.h"
#include "framework/options/global_options.h"
#include "framework/text/localizer.h"
#include "framework/ui/game_toggle.h"
#include "widgets_fixture.h"

namespace screens_test {
namespace {

using Vornhelm::Options::GlobalOptions;
using Vornhelm::Options::OptionsLocalization;
using Vornhelm::Options::OptionsSlider;
using Vornhelm::Options::OptionsToggle;
using Vornhelm::Options::Enums::OptionsType;

class OptionWidgetsTest : public WidgetsFixture {
protected:
    UI::Screens::Style::Art art;
};

TEST_F(OptionWidgetsTest, ATogglePressStoresTheOptionAndAnswersWithTheButtonSound) {
    OptionsToggle& widget =
        UI::Screens::MakeToggleRow(canvas->gameObject(), art, OptionsType::ClickCards, 0.0f);
    harness.StepFrames(1);
    ASSERT_FALSE(GlobalOptions::GetBool(OptionsType::ClickCards));
    EXPECT_EQ(widget.title->Text(), "Tap to place");
    EXPECT_FALSE(widget.ToggleControl()->IsOn());

    SoundCounter sounds = ButtonSounds();
    Click(widget.ToggleControl()->gameObject());
    EXPECT_TRUE(GlobalOptions::GetBool(OptionsType::ClickCards));
    EXPECT_TRUE(widget.ToggleControl()->IsOn());
    EXPECT_GE(sounds.Count(), 1);
    // Written to the store at once (its key, 1 for on).
    EXPECT_EQ(store.store().GetInt("HasClickCards", 0), 1);
}

TEST_F(OptionWidgetsTest, ARestoreOfDefaultsRefreshesEveryWidgetWithoutWritingOrSounding) {
    OptionsToggle& bloom =
        UI::Screens::MakeToggleRow(canvas->gameObject(), art, OptionsType::Bloom, 100.0f);
    OptionsSlider& music = UI::Screens::MakeSliderRow(canvas->gameObject(), art,
                                                      OptionsType::MusicVolume, 0.0f, 0.0f, 1.0f);
    harness.StepFrames(1);
    GlobalOptions::SetBool(OptionsType::Bloom, false, false);
    GlobalOptions::SetFloat(OptionsType::MusicVolume, 0.2f, false);
    EXPECT_FALSE(bloom.ToggleControl()->IsOn());
    EXPECT_FLOAT_EQ(music.SliderControl()->Value(), 0.2f);

    int heard = 0;
    bloom.ToggleControl()->onValueChanged.Add([&](bool) { ++heard; });
    SoundCounter sounds = ButtonSounds();
    GlobalOptions::ResetToDefaults(false);
    EXPECT_TRUE(bloom.ToggleControl()->IsOn());
    EXPECT_FLOAT_EQ(music.SliderControl()->Value(), 0.7f);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(sounds.Count(), 0);
    EXPECT_FALSE(store.store().HasKey("HasBloom"));
}

TEST_F(OptionWidgetsTest, AHiddenWidgetCatchesUpWhenItShowsAgain) {
    OptionsToggle& night =
        UI::Screens::MakeToggleRow(canvas->gameObject(), art, OptionsType::DayNight, 0.0f);
    harness.StepFrames(1);
    night.gameObject().SetActive(false);
    GlobalOptions::SetBool(OptionsType::DayNight, true, false);
    EXPECT_FALSE(night.ToggleControl()->IsOn());
    night.gameObject().SetActive(true);
    EXPECT_TRUE(night.ToggleControl()->IsOn());
}

// A drag changes the option on every frame, sounding on its first change and then at most
// once in eleven frames; letting go always sounds.
TEST_F(OptionWidgetsTest, ASliderDragSoundsAtMostOnceInElevenFramesAndOnRelease) {
    OptionsSlider& effects = UI::Screens::MakeSliderRow(
        canvas->gameObject(), art, OptionsType::EffectsVolume, 0.0f, 0.0f, 1.0f);
    harness.StepFrames(20);
    eng::SceneObject& sliderObject = effects.SliderControl()->gameObject();
    auto corners = eng::ui::RectOf(sliderObject)->WorldCorners();
    eng::Vec2 left{corners[0].x + 4.0f, (corners[0].y + corners[1].y) * 0.5f};
    eng::Vec2 right{corners[2].x - 4.0f, left.y};

    SoundCounter sounds = ButtonSounds();
    Press(left);
    sounds.Count();
    int changes = 0;
    float last = GlobalOptions::GetFloat(OptionsType::EffectsVolume);
    for (int i = 1; i <= 33; ++i) {
        Input().InjectMouseMove(left + (right - left) * (float(i) / 33.0f));
        harness.StepFrames(1);
        sounds.Count();
        float now = GlobalOptions::GetFloat(OptionsType::EffectsVolume);
        EXPECT_GE(now, last) << i;
        changes += now != last;
        last = now;
    }
    // The stored value follows the handle frame by frame.
    EXPECT_GE(changes, 25);
    int duringDrag = sounds.Count();
    // About 34 frames of changes: one sound for the first, then one per 11 frames at most.
    EXPECT_GE(duringDrag, 3);
    EXPECT_LE(duringDrag, 4);
    Release();
    EXPECT_EQ(sounds.Count(), duringDrag + 1);
    EXPECT_NEAR(GlobalOptions::GetFloat(OptionsType::EffectsVolume), 1.0f, 0.05f);
}

TEST_F(OptionWidgetsTest, ASliderChangedInTheFirstTenFramesGivesNoFeedback) {
    OptionsSlider& effects = UI::Screens::MakeSliderRow(
        canvas->gameObject(), art, OptionsType::EffectsVolume, 0.0f, 0.0f, 1.0f);
    ASSERT_LE(eng::Time::FrameCount(), 10);
    SoundCounter sounds = ButtonSounds();
    effects.OnValueChanged(0.3f);
    EXPECT_EQ(sounds.Count(), 0);
    EXPECT_FLOAT_EQ(GlobalOptions::GetFloat(OptionsType::EffectsVolume), 0.3f);
    // Marked -1, the next change sounds whatever the frame.
    effects.frame = -1;
    effects.OnValueChanged(0.4f);
    EXPECT_EQ(sounds.Count(), 1);
}

class LanguageEntriesTest : public OptionWidgetsTest {
protected:
    LanguageEntriesTest() {
        eng::SceneObject& list = harness.scene().Create("Languages", &canvas->gameObject());
        eng::ui::EnsureRect(list).Stretch();
        group = &list.AddComponent<eng::ui::ToggleGroup>();
        english =
            &UI::Screens::MakeLanguageCard(list, art, "English (en)", {-300.0f, 0.0f}, *group);
        german = &UI::Screens::MakeLanguageCard(list, art, "German (de)", {0.0f, 0.0f}, *group);
        // Only a part of the French locale's name.
        french = &UI::Screens::MakeLanguageCard(list, art, "French", {300.0f, 0.0f}, *group);
        harness.StepFrames(1);
    }
    eng::ui::ToggleGroup* group = nullptr;
    OptionsLocalization* english = nullptr;
    OptionsLocalization* german = nullptr;
    OptionsLocalization* french = nullptr;
};

TEST_F(LanguageEntriesTest, EachEntryIsTitledInItsOwnLanguageAndTheStoredOneIsOn) {
    EXPECT_EQ(english->title->Text(), "English");
    EXPECT_EQ(german->title->Text(), "Deutsch");
    EXPECT_EQ(french->title->Text(), "Français");
    EXPECT_TRUE(english->ToggleControl()->IsOn());
    EXPECT_FALSE(german->ToggleControl()->IsOn());
}

TEST_F(LanguageEntriesTest, ChoosingALanguageSelectsStoresAndTellsTheCaptions) {
    int changes = 0;
    eng::HandlerId id = Localizer::LanguageChanged.Add([&] { ++changes; });
    Press(CentreOf(german->gameObject()));
    SoundCounter sounds = ButtonSounds();
    Release();
    Localizer::LanguageChanged.Remove(id);

    EXPECT_EQ(localization.SelectedLocale()->code, "de");
    EXPECT_EQ(GlobalOptions::GetString(OptionsType::Localization), "German (de)");
    EXPECT_EQ(store.store().GetString("Localization"), "German (de)");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localizer::GetLocalizedText("Screens", "Back"), "Zurück");
    EXPECT_TRUE(german->ToggleControl()->IsOn());
    EXPECT_FALSE(english->ToggleControl()->IsOn());
    // Feedback for the entry switched on and for the one switched off.
    EXPECT_EQ(sounds.Count(), 2);
}

TEST_F(LanguageEntriesTest, AnEntryNamingPartOfALocaleSelectsItButDoesNotShowAsChosen) {
    // A group that lets every entry be off, so the entry's own state shows.
    group->allowSwitchOff = true;
    Click(french->gameObject());
    EXPECT_EQ(localization.SelectedLocale()->code, "fr");
    EXPECT_EQ(GlobalOptions::GetString(OptionsType::Localization), "French (fr)");
    // The stored name is the full one; the entry compares it with its own text exactly.
    EXPECT_FALSE(french->ToggleControl()->IsOn());
}

TEST_F(LanguageEntriesTest, ARestoreOfDefaultsMarksEnglishAndShowsIt) {
    Click(german->gameObject());
    int changes = 0;
    eng::HandlerId id = Localizer::LanguageChanged.Add([&] { ++changes; });
    GlobalOptions::ResetToDefaults(true);
    Localizer::LanguageChanged.Remove(id);
    EXPECT_EQ(GlobalOptions::GetString(OptionsType::Localization), "English (en)");
    EXPECT_TRUE(english->ToggleControl()->IsOn());
    EXPECT_FALSE(german->ToggleControl()->IsOn());
    // The language marked as chosen is the one on screen.
    EXPECT_EQ(localization.SelectedLocale()->code, "en");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localizer::GetLocalizedText("Screens", "Back"), "Back");
}

TEST_F(LanguageEntriesTest, AnUnknownOrEmptyNameFindsNoLocale) {
    EXPECT_EQ(OptionsLocalization::GetLocale(""), nullptr);
    EXPECT_EQ(OptionsLocalization::GetLocale("Klingon"), nullptr);
    ASSERT_NE(OptionsLocalization::GetLocale("German"), nullptr);
    EXPECT_EQ(OptionsLocalization::GetLocale("German")->name, "German (de)");
}

}  // namespace
}  // namespace screens_test
