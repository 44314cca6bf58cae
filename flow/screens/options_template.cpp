// The options screen: five tabs (sound, picture, game, interface, language), each a panel of
// option rows, with Restore defaults and Back.
#include <array>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "flow/screens/game_options_view.h"
#include "flow/screens/option_widget_builders.h"
#include "flow/screens/options/options_localization.h"
#include "flow/screens/options/options_slider.h"
#include "flow/screens/options/options_toggle.h"
#include "flow/screens/screen_layout.h"
#include "flow/screens/screen_widgets.h"
#include "flow/screens/view_builders.h"
#include "framework/ui/game_button.h"

namespace UI::Screens {

namespace {

using Vornhelm::Options::OptionsElement;
using Vornhelm::Options::Enums::OptionsType;
using Vornhelm::UI::GameButton;

constexpr eng::Vec2 kCardSize{1000.0f, 980.0f};
// Tabs 178 wide at steps of 188 leave 10 units between neighbours; the five span 4 * 188 + 178 =
// 930 of the card's 1000.
constexpr eng::Vec2 kTabButton{178.0f, 84.0f};
constexpr float kTabStep = 188.0f;
// Six rows at kRowStep take 480 of the 540 units in height, which leaves 30 above and below on the
// fullest tab.
constexpr eng::Vec2 kPanelSize{900.0f, 540.0f};
constexpr float kRowStep = 80.0f;

// The rows' y, top first, centred in the panel.
float RowY(int row, int rows) {
    // Row 0 is the highest: three rows lie at 80, 0 and -80, six run from 200 down to -200.
    return (float(rows - 1) * 0.5f - float(row)) * kRowStep;
}

// Adds the rows of one tab: each call makes the next row in the panel and appends it to the view's
// list for that tab, so the order of calls is the order on screen. It holds references, so the
// panel, art and list must outlive it.
struct Rows {
    eng::SceneObject& panel;
    const Style::Art& art;
    std::vector<OptionsElement*>& list;
    // Must equal the number of rows the caller adds, since each y is worked out from it: two rows
    // under a count of 3 would lie at 80 and 0, above the centre.
    int count;
    int next = 0;

    void Toggle(OptionsType type) {
        list.push_back(&MakeToggleRow(panel, art, type, RowY(next++, count)));
    }
    // Volumes from silent to full; the interface size between fitting the width and
    // fitting the height of the screen.
    void Slider(OptionsType type, float min, float max) {
        list.push_back(&MakeSliderRow(panel, art, type, RowY(next++, count), min, max));
    }
};

// The tabs' panels share this one place. It reaches from 230 down to -310, between the tab
// buttons, which end at 250, and the lower buttons, which begin at -332.
eng::SceneObject& Panel(eng::SceneObject& card, const std::string& name) {
    return Centered(card, name, {0.0f, -40.0f}, kPanelSize);
}

}  // namespace

void BuildOptionsView(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameOptionsView>();
    const Style::Art art;
    eng::SceneObject& area = MakeSafeArea(root);

    eng::SceneObject& card = Card(area, art, "Panel", {1.0f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    Caption(Centered(card, "Title", {0.0f, 410.0f}, {900.0f, 96.0f}), "OptionsTitle",
            Style::kTitleSize, Style::kInk);

    const std::array<const char*, 5> tabKeys{"TabAudio", "TabVideo", "TabGame", "TabInterface",
                                             "TabLanguage"};
    for (std::size_t i = 0; i < tabKeys.size(); ++i) {
        // Gives -376, -188, 0, 188 and 376. The 2 is the middle index of five, so another number
        // of tabs needs another offset.
        float x = (float(i) - 2.0f) * kTabStep;
        GameButton& tab =
            FaceButton(card, art, tabKeys[i], {x, 292.0f}, kTabButton, Style::kCreamDeep);
        // The chosen tab stays marked until another is chosen.
        tab.selectionBehaviour = GameButton::SelectionBehaviour::ManualDeselect;
        eng::SceneObject& label = Stretched(tab.gameObject(), "Label");
        eng::ui::RectOf(label)->SetSizeDelta({-20.0f, 0.0f});
        tab.buttonLabel = &Caption(label, tabKeys[i], Style::kSmallText + 4.0f, Style::kInk);
        // FaceButton hands the tab over switched off; it wakes here, once its label is set.
        tab.gameObject().SetActive(true);
        view.tabButtons.push_back(&tab);
    }

    eng::SceneObject& audio = Panel(card, "AudioTab");
    Rows sound{audio, art, view.audioSettings, 3};
    sound.Slider(OptionsType::MusicVolume, 0.0f, 1.0f);
    sound.Slider(OptionsType::EffectsVolume, 0.0f, 1.0f);
    sound.Toggle(OptionsType::MuteAllAudio);

    eng::SceneObject& video = Panel(card, "VideoTab");
    Rows picture{video, art, view.videoSettings, 6};
    picture.Toggle(OptionsType::Bloom);
    picture.Toggle(OptionsType::Blur);
    picture.Toggle(OptionsType::FilmGrain);
    picture.Toggle(OptionsType::Desaturation);
    picture.Toggle(OptionsType::CrtEffect);
    picture.Toggle(OptionsType::BatterySaver);

    eng::SceneObject& game = Panel(card, "GameTab");
    Rows play{game, art, view.gameSettings, 4};
    play.Toggle(OptionsType::ClickCards);
    play.Toggle(OptionsType::DayNight);
    play.Toggle(OptionsType::Vibrations);
    play.Toggle(OptionsType::ScreenShake);

    // LargeFont has no row: it shares its stored entry with the interface size, and a switch
    // for it would overwrite the size the player chose.
    eng::SceneObject& ui = Panel(card, "InterfaceTab");
    Rows look{ui, art, view.uiSettings, 3};
    look.Slider(OptionsType::UISize, 0.3f, 1.0f);
    look.Toggle(OptionsType::HighContrast);
    look.Toggle(OptionsType::TutorialTips);

    eng::SceneObject& language = Panel(card, "LanguageTab");
    // One group shared by the language cards, so that choosing one language switches the others
    // off.
    auto& group = language.AddComponent<eng::ui::ToggleGroup>();
    const std::array<const char*, 3> locales{"English (en)", "German (de)", "French (fr)"};
    for (std::size_t i = 0; i < locales.size(); ++i) {
        float x = (float(i) - 1.0f) * 280.0f;
        view.languageSettings.push_back(
            &MakeLanguageCard(language, art, locales[i], {x, 40.0f}, group));
    }

    // The same order as tabButtons, so an index means the same tab in both lists. All five panels
    // are left switched off here.
    view.tabs = {&audio, &video, &game, &ui, &language};
    for (eng::SceneObject* tab : view.tabs)
        tab->SetActive(false);

    view.restoreDefaultButton =
        &WordButton(card, art, "Defaults", "RestoreDefaults", {-180.0f, -384.0f}, {520.0f, 104.0f},
                    Style::kCreamDeep, Style::kInk);
    view.backButton =
        &WordButton(card, art, "Back", "Back", {290.0f, -384.0f}, {300.0f, 104.0f}, Style::kLeaf);

    auto& layout = area.AddComponent<ScreenLayout>();
    using P = ScreenLayout::Placement;
    // The card hangs either from the middle of the right edge, 96 units in, or from the bottom
    // centre, a margin up. BlockScale shrinks it where it would not fit: in an area 860 wide, the
    // width allows (860 - 2 * 32) / 1000 = 0.796.
    layout.blocks = {{eng::ui::RectOf(card), P{{1.0f, 0.5f}, {1.0f, 0.5f}, {-96.0f, 0.0f}},
                      P{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, Style::kScreenMargin}}}};
}

}  // namespace UI::Screens
