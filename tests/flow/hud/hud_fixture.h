/*
 * Sets up, for each test, a headless engine with a canvas, a board that has no tiles yet, and a
 * filled resource database. The Make functions then create objects under that canvas, wire their
 * component pointers by hand and leave the result in the fixture's fields, where later helpers and
 * the test find it. The remaining helpers drive the result: they inject input, step frames or let
 * time pass, so a test sees an effect only after the frames it has run. The reward panel depends
 * on the bar, and the merge run depends on the board and database from the constructor.
 */
#pragma once
// Elements of the in-game interface built by hand on a headless engine with the interface
// modules: the power-up bar, the meter, the score, the end prompt and the reward panel with
// its flight, over a board (a one-tile board that can be made to resolve merges) and the
// board's item templates and resource database.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/cell_layout.h"
#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "board/templates/board_templates.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "flow/hud/end_game_popup.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_interpolator.h"
#include "flow/hud/power_up_interpolator_element.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_up_selection.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "framework/databases/game_resource_database.h"
#include "framework/ui/game_button.h"
#include "support/harness.h"

namespace hud_test {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using Grid::Enums::PowerUp;
using UI::Elements::EndGamePopup;
using UI::Elements::PowerUpCard;
using UI::Elements::PowerUpElement;
using UI::Elements::PowerUpInterpolator;
using UI::Elements::PowerUpInterpolatorElement;
using UI::Elements::PowerUpMeter;
using UI::Elements::PowerUps;
using UI::Elements::PowerUpSelection;
using UI::Elements::ScoreElement;
using Vornhelm::UI::GameButton;

// Despite the names, MakeBar gives these two colours to all four buttons, not just to Move.
inline constexpr eng::Color kMoveBg{0.3f, 0.6f, 0.9f, 1.0f};
inline constexpr eng::Color kMoveIcon{1.0f, 1.0f, 0.9f, 1.0f};

class HudTest : public ::testing::Test {
protected:
    HudTest() {
        eng::Engine& engine = harness.engine();
        ui = &eng::ui::AddInterfaceModules(engine);
        input = eng::InputSystem::Current();
        Grid::Templates::RegisterBoardTemplates(engine.templates());
        Grid::Templates::FillResourceDatabase(database);

        canvasObject = &harness.scene().Create("Canvas");
        canvas = &canvasObject->AddComponent<eng::ui::Canvas>();
        // The canvas takes the platform's screen size here, before any builder places a rect under
        // it.
        canvas->UpdateLayout(harness.platform().ScreenSize());

        eng::SceneObject& boardObject = harness.scene().Create("Board");
        layout = &boardObject.AddComponent<Grid::CellLayout>();
        board = &boardObject.AddComponent<Grid::GameGrid>();
        board->grid = layout;
        // Names the tile template for the board, so the templates must be registered first. No
        // tile is created here; StartMergeRun adds the single one it needs.
        board->tilePrefab = Grid::Templates::kTile;
    }

    // ---- building blocks

    eng::SceneObject& Rect(const std::string& name, eng::Vec2 center, eng::Vec2 size,
                           eng::SceneObject* parent = nullptr) {
        eng::SceneObject& o = harness.scene().Create(name, parent ? parent : canvasObject);
        auto& rect = o.AddComponent<eng::ui::RectTransform>();
        // Without a parent, `center` is measured from the canvas's bottom-left corner; with one,
        // it is an offset from the parent's middle. So the bar sits at {960, 150}, while its
        // Delete button is given {-100, 0} and lands around x = 860 in canvas units.
        eng::Vec2 anchor = parent ? eng::Vec2(0.5f) : eng::Vec2(0.0f);
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return o;
    }
    eng::ui::Label& Text(const std::string& name, eng::SceneObject& parent) {
        return Rect(name, {0, 0}, {100, 40}, &parent).AddComponent<eng::ui::Label>();
    }
    GameButton& Button(const std::string& name, eng::Vec2 center, eng::Vec2 size,
                       eng::SceneObject* parent = nullptr) {
        eng::SceneObject& o = Rect(name, center, size, parent);
        // MakeBar later fetches this image from the button's object to use as the slot's
        // background, so it has to be there.
        o.AddComponent<eng::ui::Image>();
        return o.AddComponent<GameButton>();
    }

    // The bar along the bottom: four buttons 200 apart, each with a badge and an icon.
    PowerUps& MakeBar() {
        eng::SceneObject& barObject = Rect("PowerUps", {960, 150}, {900, 200});
        bar = &barObject.AddComponent<PowerUps>();
        bar->grid = board;
        const char* names[] = {"Move", "Delete", "LevelUp", "Merge"};
        // Addresses of the bar's own pointer fields, in the same order as `names`; the loop writes
        // through them. Changing one list without the other would put a button in the wrong slot.
        PowerUpElement** slots[] = {&bar->movePowerUp, &bar->deletePowerUp, &bar->levelUpPowerUp,
                                    &bar->mergePowerUp};
        for (int i = 0; i < 4; ++i) {
            // The offsets come out as -300, -100, 100 and 300; with a width of 160 that leaves
            // gaps of 40.
            GameButton& button =
                Button(names[i], {-300.0f + 200.0f * i, 0}, {160, 160}, &barObject);
            eng::SceneObject& o = button.gameObject();
            auto& element = o.AddComponent<PowerUpElement>();
            element.grid = board;
            element.backgroundImage = o.GetComponent<eng::ui::Image>();
            element.canvasGroup = &o.AddComponent<eng::ui::CanvasGroup>();
            element.iconImage =
                &Rect("Icon", {0, 0}, {100, 100}, &o).AddComponent<eng::ui::Image>();
            // The amount label has to be a direct child of the badge, because BadgeShown judges
            // the badge by the label's parent.
            eng::SceneObject& badge = Rect("Badge", {60, 60}, {50, 50}, &o);
            element.amountText = &Text("Amount", badge);
            element.bgColor = kMoveBg;
            element.iconColor = kMoveIcon;
            *slots[i] = &element;
        }
        eng::SceneObject& description = Rect("Description", {0, 150}, {900, 60}, &barObject);
        bar->descriptionLabel = &description.AddComponent<eng::ui::Label>();
        return *bar;
    }

    PowerUpMeter& MakeMeter(float goal = 100.0f, float current = 0.0f) {
        eng::SceneObject& o = Rect("Meter", {960, 1000}, {600, 50});
        meter = &o.AddComponent<PowerUpMeter>();
        auto& fill = Rect("Fill", {0, 0}, {600, 50}, &o).AddComponent<eng::ui::Image>();
        fill.type = eng::ui::Image::Type::Filled;
        meter->fillImage = &fill;
        meter->amountLabel = &Text("Amount", o);
        // Runs last, so that the image and the label are already set when the meter takes its goal
        // and current value.
        meter->Initialize(goal, current);
        return *meter;
    }

    ScoreElement& MakeScore(std::int64_t score = 0) {
        eng::SceneObject& o = Rect("Score", {960, 1040}, {400, 60});
        scoreElement = &o.AddComponent<ScoreElement>();
        scoreElement->scoreLabel = &Text("Value", o);
        scoreElement->Initialize(score);
        return *scoreElement;
    }

    // A panel of `count` cards in a row across the screen's middle, its select button below,
    // and the flight's interpolator aiming at the bar (made first when missing).
    PowerUpSelection& MakePanel(int count = 4) {
        // A bar the test has already made is kept, together with any amounts set on it; the flight
        // below aims at that same bar.
        if (!bar)
            MakeBar();
        eng::SceneObject& o = Rect("PowerUpSelection", {960, 540}, {1400, 700});
        panel = &o.AddComponent<PowerUpSelection>();
        panel->grid = board;
        panel->canvasGroup = &o.AddComponent<eng::ui::CanvasGroup>();
        panel->rewardDescriptionLabel = &Text("Description", o);
        panel->selectButton = &Button("Select", {0, -300}, {300, 100}, &o);
        for (int i = 0; i < count; ++i) {
            // Four cards stand at -450, -150, 150 and 450, centred on the panel with gaps of 60.
            // The start is fixed, so three cards sit left of centre, and a fifth at 750 would
            // reach past the panel's edge at 700.
            GameButton& button =
                Button("Card" + std::to_string(i), {-450.0f + 300.0f * i, 0}, {240, 340}, &o);
            eng::SceneObject& c = button.gameObject();
            auto& card = c.AddComponent<PowerUpCard>();
            card.button = &button;
            card.database = &database;
            card.icon = &Rect("Icon", {0, 40}, {10, 10}, &c).AddComponent<eng::ui::Image>();
            card.amountText = &Text("Amount", c);
            card.selection = &Rect("Selection", {0, 0}, {260, 360}, &c);
            card.powerUpColor = eng::Color(0.9f, 0.5f, 0.2f, 1.0f);
            panel->cards.push_back(&card);
        }
        // The flight hangs from the canvas and not from the panel, so it stays active while the
        // panel is switched off.
        eng::SceneObject& flight = Rect("Interpolator", {0, 0}, {10, 10});
        interpolator = &flight.AddComponent<PowerUpInterpolator>();
        interpolator->powerUps = bar;
        eng::SceneObject& marker = Rect("Marker", {0, 0}, {80, 80}, &flight);
        auto& element = marker.AddComponent<PowerUpInterpolatorElement>();
        element.bg = &marker.AddComponent<eng::ui::Image>();
        element.icon = &Rect("Icon", {0, 0}, {50, 50}, &marker).AddComponent<eng::ui::Image>();
        marker.SetActive(false);
        interpolator->element = &element;
        panel->interpolator = interpolator;
        // The panel is handed back hidden with everything wired; a test has to bring it up before
        // clicking its cards.
        o.SetActive(false);
        return *panel;
    }

    // ---- driving

    void Frame() { harness.StepFrames(1); }
    void Seconds(double s) { harness.AdvanceSeconds(s); }
    // A tween starts at the update after it is made: one frame more than its length.
    void Settle(double s) {
        harness.AdvanceSeconds(s);
        harness.StepFrames(1);
    }
    // World positions on this canvas are used directly as mouse positions in pixels; the depth is
    // dropped.
    eng::Vec2 ScreenCenter(const eng::Component& c) const {
        return eng::Vec2(eng::ui::RectOf(c.gameObject())->WorldCenter());
    }
    // Move, press and release each get a frame of their own, so the input is seen as three
    // separate steps. One click therefore advances the game by three frames, which counts in tests
    // that measure time.
    void Click(eng::Vec2 p) {
        input->InjectMouseMove(p);
        Frame();
        input->InjectMouseButton(eng::MouseButton::Left, true);
        Frame();
        input->InjectMouseButton(eng::MouseButton::Left, false);
        Frame();
    }
    // The centre is read once, before the first of those frames; an element that is still moving
    // may have left the point by the time of the press.
    void Click(const eng::Component& c) { Click(ScreenCenter(c)); }

    // The board resolves merges from now until its run ends (0.2 s and more).
    void StartMergeRun() {
        // A failed ASSERT leaves only this helper, and the calling test carries on unless it
        // checks for the failure itself.
        board->CreateTile({0, 0, 0});
        Grid::Tier::GameTierItem* item = database.tierItems.at(0).Instantiate();
        ASSERT_NE(item, nullptr);
        board->GetTileFromPosition({0, 0, 0})->SetItem(item, false);
        board->StartRoutine(board->CheckForMerges({0, 0, 0}, [] {}));
        // Checked without stepping a frame: starting the routine must already have put the board
        // into its resolving state.
        ASSERT_TRUE(board->CheckingMerges());
    }

    // Relative to the bar's middle, so a Delete button that has not moved since MakeBar reads
    // {-100, 0}.
    static eng::Vec2 Anchored(const PowerUpElement& e) {
        return eng::ui::RectOf(e.gameObject())->AnchoredPosition();
    }
    // Looks only at the badge's own flag; a badge under a hidden bar still counts as shown.
    static bool BadgeShown(const PowerUpElement& e) {
        return e.amountText->gameObject().Parent()->ActiveSelf();
    }

    test::Harness harness;
    Vornhelm::Databases::GameResourceDatabase database;
    // The fixture owns none of these objects; the pointers refer to things living in the harness's
    // engine. The constructor sets this first group.
    eng::ui::UiSystem* ui = nullptr;
    eng::InputSystem* input = nullptr;
    eng::SceneObject* canvasObject = nullptr;
    eng::ui::Canvas* canvas = nullptr;
    Grid::CellLayout* layout = nullptr;
    Grid::GameGrid* board = nullptr;

    // Null until the matching Make function has run. Calling one again redirects the pointer but
    // leaves the earlier object in the scene.
    PowerUps* bar = nullptr;
    PowerUpMeter* meter = nullptr;
    ScoreElement* scoreElement = nullptr;
    PowerUpSelection* panel = nullptr;
    PowerUpInterpolator* interpolator = nullptr;
};

}  // namespace hud_test
