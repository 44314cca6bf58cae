/*
 * Builds the running game's HUD as a tree of scene objects and connects its components.
 * BuildRunningHud makes a safe area, lets one builder after another add a block to it, and stores
 * the returned components in the view. Siblings made later draw over earlier ones, so the order of
 * the calls is also the stacking order. The blocks start at provisional positions; at the end
 * HudLayout receives a wide and a tall placement for each, and the reward panel as the part to
 * fit. Links between blocks are set once both ends exist.
 */
#include "flow/hud/running_hud_layout.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/end_game_popup.h"
#include "flow/hud/hud_art.h"
#include "flow/hud/hud_caption.h"
#include "flow/hud/hud_layout.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_interpolator.h"
#include "flow/hud/power_up_interpolator_element.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_up_selection.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/screens/screen_style.h"
#include "flow/screens/screen_widgets.h"
#include "flow/tutorial/game_tutorial.h"
#include "flow/tutorial/tutorial_layout.h"
#include "flow/views/game_running_view.h"
#include "framework/ui/game_button.h"
#include "framework/ui/game_safe_area.h"
#include "framework/ui/ui_sprites.h"
#include "world/art/icons.h"

namespace UI::Elements {

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vec2;
using Vornhelm::UI::GameButton;
namespace Sprites = Vornhelm::UI::Sprites;

// ---- the look

// The palette is the menu screens' (Style); the shades below are this part's own.
namespace Style = UI::Screens::Style;
constexpr Color kTrack{0.16f, 0.12f, 0.09f, 0.55f};
constexpr Color kDim{0.05f, 0.07f, 0.1f, 0.45f};
constexpr Color kCardIcon{0.196f, 0.494f, 0.612f, 1.0f};

// One power-up's appearance. The name also becomes the name of its button's scene object.
struct PowerUpLook {
    const char* name;
    Color background;
    Vornhelm::Art::PowerUpIcon icon;
};
// The order is a contract: BuildPowerUps pairs entry i with slot i (Move, Delete, LevelUp, Merge),
// and the reward cards fill their fallback icons by the same index. Moving a row here without the
// slots would put a look on the wrong power-up.
constexpr std::array<PowerUpLook, 4> kPowerUpLooks{{
    {"Move", {0.329f, 0.612f, 0.925f, 1.0f}, Vornhelm::Art::PowerUpIcon::Move},
    {"Delete", {0.929f, 0.435f, 0.380f, 1.0f}, Vornhelm::Art::PowerUpIcon::Delete},
    {"LevelUp", {0.435f, 0.757f, 0.361f, 1.0f}, Vornhelm::Art::PowerUpIcon::LevelUp},
    {"Merge", {0.647f, 0.459f, 0.863f, 1.0f}, Vornhelm::Art::PowerUpIcon::Merge},
}};

// Sizes in canvas units (a 1920 by 1080 reference; a phone held upright is about 860 wide).
constexpr float kRoundButton = 116.0f;
constexpr float kPowerUpButton = 150.0f;
// Measured from centre to centre, so 150 wide buttons stand 22 apart. The four of them take 3 *
// 172 + 150 = 666 of the bar's 700.
constexpr float kPowerUpSpacing = 172.0f;
constexpr float kEdge = 28.0f;
constexpr float kCardWidth = 250.0f;
constexpr float kCardHeight = 340.0f;
// The reward panel: wide enough for its title and description, and for four cards.
constexpr Vec2 kPanelSize{1160.0f, 740.0f};
// Given to HudLayout as the reward panel's fit size: 260 narrower at the same height. Three cards
// with their gaps take 3 * 250 + 2 * 36 = 822 and fit in it; four take 1108 and do not.
constexpr Vec2 kPanelMinSize{900.0f, 740.0f};
constexpr Vec2 kQueueSize{760.0f, 440.0f};
constexpr Vec2 kBarSize{700.0f, 190.0f};
constexpr Vec2 kScoreBlock{560.0f, 210.0f};

// The sprites every part shares, made once per view.
struct Art {
    // The first number of the rounded sprites is their corner in pixels, and it returns below as
    // the numerator of pixelsPerUnitMultiplier: sprite corner divided by wanted corner. The pill
    // at 24 / 40 = 0.6 is drawn with a corner of 40 units. Changing a radius here means changing
    // those numerators too.
    std::shared_ptr<eng::Sprite> panel = Sprites::RoundedRect(32);
    std::shared_ptr<eng::Sprite> pill = Sprites::RoundedRect(24);
    std::shared_ptr<eng::Sprite> small = Sprites::RoundedRect(12);
    std::shared_ptr<eng::Sprite> ring = Sprites::RoundedRing(40, 6);
    std::shared_ptr<eng::Sprite> shadow = Sprites::SoftShadow(32, 18);
    std::shared_ptr<eng::Sprite> disc = Sprites::Disc(128);
};

// ---- small builders

// Placed like the menu screens' blocks.
using Screens::Centered;
using Screens::Node;
using Screens::Stretched;

// Pictures ignore taps unless hit is set, so decoration does not take presses meant for what lies
// under it. Sliced keeps the corners' shape at any size, while Simple scales the whole sprite. A
// null sprite is accepted: the dim uses it for a flat colour, and a reward card's icon starts that
// way.
eng::ui::Image& Picture(SceneObject& object, const std::shared_ptr<eng::Sprite>& sprite,
                        Color color, bool sliced, bool hit = false) {
    auto& image = object.AddComponent<eng::ui::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.type = sliced ? eng::ui::Image::Type::Sliced : eng::ui::Image::Type::Simple;
    image.raycastTarget = hit;
    return image;
}

// A soft shadow under a panel of this size (drawn first, so it sits beneath).
void Shadow(SceneObject& parent, const Art& art, Vec2 size, float corner) {
    // The extra 36 gives 18 on each side, the width of the sprite's fade, so the solid part
    // matches the panel. For a corner of 40 the multiplier below is 50 / 58, or about 0.86.
    SceneObject& o = Centered(parent, "Shadow", {0.0f, -8.0f}, size + Vec2(36.0f));
    auto& image = Picture(o, art.shadow, Style::kShadow, true);
    // The shadow sprite's corner is 32 pixels plus 18 of fade; keep the fade, follow the
    // panel's corner.
    image.pixelsPerUnitMultiplier = 50.0f / (corner + 18.0f);
}

eng::ui::Label& Text(SceneObject& object, const std::string& text, float size, Color color,
                     bool display = false) {
    auto& label = object.AddComponent<eng::ui::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(eng::TextAlign::Center, eng::TextVAlign::Middle);
    if (display)
        label.SetFont(eng::FontLibrary::Instance().Display());
    // Labels lie over button faces, and a label that caught the tap would keep it from the face.
    label.raycastTarget = false;
    return label;
}

// For fixed words that have a text key. The label starts out showing the key itself, and
// HudCaption holds the same key; changing values such as the score use Text directly.
eng::ui::Label& Caption(SceneObject& object, const std::string& key, float size, Color color) {
    eng::ui::Label& label = Text(object, key, size, color, true);
    object.AddComponent<HudCaption>().key = key;
    return label;
}

// A ring around a control that grows in while the control is selected.
void Highlight(GameButton& button, const Art& art, Vec2 size, float corner) {
    // The ring stands 11 units outside the control on each side, so its corner grows by the same
    // 11 to stay parallel with the face: a corner of 40 gives 40 / 51.
    SceneObject& glow =
        Centered(button.gameObject(), "Highlight", {0.0f, 0.0f}, size + Vec2(22.0f));
    auto& image = Picture(glow, art.ring, Style::kWhite, true);
    image.pixelsPerUnitMultiplier = 40.0f / (corner + 11.0f);
    button.selectionImage.push_back(&image);
}

// A button: shadow, rounded face (what a press tints), highlight ring.
GameButton& FaceButton(SceneObject& parent, const Art& art, const std::string& name, Vec2 anchor,
                       Vec2 position, Vec2 size, float corner, Color face) {
    SceneObject& o = Node(parent, name, anchor, position, size);
    // The object is switched off while it is put together and is returned that way. Each caller
    // adds its icon or caption and then activates it; a new caller that forgets this gets an
    // invisible button.
    o.SetActive(false);
    Shadow(o, art, size, corner);
    SceneObject& faceObject = Stretched(o, "Face");
    // A corner of at least half the height means a circle, drawn with the disc; anything less uses
    // the sliced pill. The round buttons have 58 * 2 = 116 against a height of 116 and get the
    // disc, the power-up buttons have 80 against 150 and get the pill. The face is the part that
    // takes the press.
    auto& image = Picture(faceObject, corner * 2.0f >= size.y ? art.disc : art.pill, face,
                          corner * 2.0f < size.y, true);
    if (corner * 2.0f < size.y)
        image.pixelsPerUnitMultiplier = 24.0f / corner;
    auto& button = o.AddComponent<GameButton>();
    button.SetTargetGraphic(&image);
    Highlight(button, art, size, corner);
    return button;
}

GameButton& RoundButton(SceneObject& parent, const Art& art, const std::string& name,
                        HudArt::Glyph glyph) {
    // Centred at zero in a holder of its own size. HudLayout places the holder, so the button
    // itself needs no offset.
    GameButton& button = FaceButton(parent, art, name, {0.5f, 0.5f}, {0.0f, 0.0f},
                                    Vec2(kRoundButton), kRoundButton * 0.5f, Style::kCream);
    SceneObject& icon = Centered(button.gameObject(), "Icon", {0.0f, 0.0f}, Vec2(68.0f));
    Picture(icon, HudArt::GlyphSprite(glyph, 96), Style::kInk, false);
    button.gameObject().SetActive(true);
    return button;
}

GameButton& WordButton(SceneObject& parent, const Art& art, const std::string& name,
                       const std::string& key, Vec2 position, Vec2 size, Color face) {
    // The 6 taken off keeps twice the corner 12 below the height, which selects the sliced pill.
    // With a full half height the test in FaceButton would choose the disc and stretch it into an
    // oval over a wide button.
    GameButton& button =
        FaceButton(parent, art, name, {0.5f, 0.5f}, position, size, size.y * 0.5f - 6.0f, face);
    SceneObject& caption = Stretched(button.gameObject(), "Label");
    Caption(caption, key, 40.0f, Style::kWhite);
    button.gameObject().SetActive(true);
    return button;
}

// ---- the parts

ScoreElement& BuildScore(SceneObject& block, const Art& art) {
    SceneObject& pill = Node(block, "Score", {0.5f, 1.0f}, {0.0f, 0.0f}, {380.0f, 108.0f});
    Shadow(pill, art, {380.0f, 108.0f}, 40.0f);
    auto& face = Picture(Stretched(pill, "Face"), art.pill, Style::kCream, true);
    face.pixelsPerUnitMultiplier = 24.0f / 40.0f;
    SceneObject& star = Centered(pill, "Star", {-140.0f, 0.0f}, Vec2(84.0f));
    Picture(star, art.disc, Style::kGold, false);
    Picture(Centered(star, "Glyph", {0.0f, 2.0f}, Vec2(56.0f)),
            HudArt::GlyphSprite(HudArt::Glyph::Star), Style::kWhite, false);
    // The star's disc covers -182 to -98 from the pill's centre and the value -95 to 175, so the
    // number is centred in the space right of the star and not in the pill.
    SceneObject& value = Centered(pill, "Value", {40.0f, 0.0f}, {270.0f, 100.0f});
    auto& score = pill.AddComponent<ScoreElement>();
    score.scoreLabel = &Text(value, "0", 68.0f, Style::kInk, true);
    return score;
}

PowerUpMeter& BuildMeter(SceneObject& block, const Art& art) {
    SceneObject& bar =
        Node(block, "PowerUpMeter", {0.5f, 1.0f}, {-20.0f, -134.0f}, {480.0f, 54.0f});
    auto& track = Picture(bar, art.small, kTrack, true);
    track.pixelsPerUnitMultiplier = 12.0f / 16.0f;
    SceneObject& fillObject = Stretched(bar, "Fill");
    auto& fillRect = *eng::ui::RectOf(fillObject);
    // On a stretched rect the size delta is added to the parent's size, so -14 leaves a rim of 7
    // units of track on each side and a fill of 466 by 40.
    fillRect.SetSizeDelta({-14.0f, -14.0f});
    // Made without Picture, which offers only Sliced and Simple. The Filled type shows a share of
    // the image from 0 to 1, starting here at an empty bar.
    auto& fill = fillObject.AddComponent<eng::ui::Image>();
    fill.SetColor(Style::kLeaf);
    fill.type = eng::ui::Image::Type::Filled;
    fill.fillMethod = eng::ui::Image::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    fill.raycastTarget = false;
    auto& meter = bar.AddComponent<PowerUpMeter>();
    meter.fillImage = &fill;
    // Added after the fill so that the numbers stay readable on top of it.
    meter.amountLabel = &Text(Stretched(bar, "Amount"), "0/0", 32.0f, Style::kWhite, true);

    // The reward waiting at the end of the bar.
    SceneObject& gift = Centered(bar, "Reward", {262.0f, 0.0f}, Vec2(86.0f));
    Shadow(gift, art, Vec2(86.0f), 43.0f);
    Picture(gift, art.disc, Style::kGold, false);
    Picture(Centered(gift, "Glyph", {0.0f, 2.0f}, Vec2(54.0f)),
            HudArt::GlyphSprite(HudArt::Glyph::Gift), Style::kWhite, false);
    return meter;
}

PowerUps& BuildPowerUps(SceneObject& bar, const Art& art) {
    auto& powerUps = bar.AddComponent<PowerUps>();
    // Pointers to the template fields, in the order of kPowerUpLooks, let one loop build and store
    // all four. Type and charges are not set here; PowerUps::Initialize assigns them at the start
    // of a game.
    PowerUpElement** slots[] = {&powerUps.movePowerUp, &powerUps.deletePowerUp,
                                &powerUps.levelUpPowerUp, &powerUps.mergePowerUp};
    for (int i = 0; i < 4; ++i) {
        const PowerUpLook& look = kPowerUpLooks[static_cast<std::size_t>(i)];
        // Subtracting 1.5 centres the row on the bar: the buttons land at -258, -86, 86 and 258.
        Vec2 at{kPowerUpSpacing * (float(i) - 1.5f), -10.0f};
        GameButton& button = FaceButton(bar, art, look.name, {0.5f, 0.5f}, at, Vec2(kPowerUpButton),
                                        40.0f, look.background);
        SceneObject& o = button.gameObject();
        auto& element = o.AddComponent<PowerUpElement>();
        element.canvasGroup = &o.AddComponent<eng::ui::CanvasGroup>();
        // Depends on the child name given in FaceButton. The result is dereferenced at once, so
        // renaming the child there must be matched here.
        element.backgroundImage = o.Find("Face")->GetComponent<eng::ui::Image>();
        element.bgColor = look.background;
        element.iconColor = Style::kWhite;
        SceneObject& icon = Centered(o, "Icon", {0.0f, 0.0f}, Vec2(100.0f));
        element.iconImage =
            &Picture(icon, Vornhelm::Art::PowerUpIconSprite(look.icon), Style::kWhite, false);
        // The badge reaches 56 + 29 = 85 from the centre, 10 past the button's edge of 75, and so
        // overhangs the top right corner.
        SceneObject& badge = Centered(o, "Badge", {56.0f, 56.0f}, Vec2(58.0f));
        Picture(badge, art.disc, Style::kCream, false);
        element.amountText = &Text(Centered(badge, "Amount", {0.0f, 1.0f}, Vec2(58.0f)), "0", 36.0f,
                                   Style::kInk, true);
        // Switched on only now, with the element's images, colours and label in place.
        o.SetActive(true);
        *slots[i] = &element;
    }
    // Spans 111 to 185 above the bar's centre, clear of the badges, whose tops are at 75. Pill and
    // label share this one object, which is why PowerUps hides both by deactivating the label's
    // object.
    SceneObject& description = Centered(bar, "Description", {0.0f, 148.0f}, {700.0f, 74.0f});
    auto& pill = Picture(description, art.pill, Style::kCream, true);
    pill.pixelsPerUnitMultiplier = 24.0f / 37.0f;
    powerUps.descriptionLabel = &Text(description, "", 30.0f, Style::kInk);
    description.SetActive(false);
    return powerUps;
}

ItemsQueue& BuildQueue(SceneObject& holder, const eng::TemplateRef& cardTemplate) {
    auto& queue = holder.AddComponent<ItemsQueue>();
    queue.cardPrefab = Vornhelm::Databases::TemplateOf<CardElement>(cardTemplate);
    auto slot = [&](const char* name, Vec2 position, float size, bool canDrag) {
        SceneObject& o = Centered(holder, name, position, Vec2(size));
        auto& draggable = o.AddComponent<DraggableElement>();
        draggable.canDrag = canDrag;
        // The component sits on the slot but moves a child of the same size, so a drag leaves the
        // slot itself in place as the spot to return to.
        draggable.moveTransform = eng::ui::RectOf(Centered(o, "Move", {0.0f, 0.0f}, Vec2(size)));
        return &draggable;
    };
    // Only the first slot can be dragged; the second is a preview. Both sizes come from
    // ItemsQueue, so they have to be changed there.
    queue.firstNextItem = slot("FirstNextItem", {-160.0f, 0.0f}, ItemsQueue::FirstSlotSize, true);
    queue.secondItem = slot("SecondItem", {220.0f, -40.0f}, ItemsQueue::SecondSlotSize, false);
    return queue;
}

// The index only makes the object's name unique. Which power-up a card offers is decided later,
// when an offer is drawn.
PowerUpCard& BuildCard(SceneObject& row, const Art& art, int index) {
    SceneObject& o =
        Centered(row, "Card" + std::to_string(index), {0.0f, 0.0f}, {kCardWidth, kCardHeight});
    o.SetActive(false);
    // The row does not stretch its children, so the card states its own size to the layout group.
    eng::ui::LayoutElement& fixed = o.AddComponent<eng::ui::LayoutElement>();
    fixed.preferredWidth = kCardWidth;
    fixed.preferredHeight = kCardHeight;
    Shadow(o, art, {kCardWidth, kCardHeight}, 32.0f);
    // Made before the face, so the face covers the middle and a rim of 13 units shows around the
    // card.
    SceneObject& selection =
        Centered(o, "Selection", {0.0f, 0.0f}, {kCardWidth + 26.0f, kCardHeight + 26.0f});
    auto& ring = Picture(selection, art.ring, Style::kGold, true);
    ring.pixelsPerUnitMultiplier = 40.0f / 44.0f;
    // No multiplier is needed, since the panel sprite's own corner of 32 is the one wanted. This
    // is the one part of the card that takes taps.
    auto& face = Picture(Stretched(o, "Face"), art.panel, Style::kCream, true, true);
    SceneObject& well = Centered(o, "Well", {0.0f, 34.0f}, {210.0f, 210.0f});
    auto& wellImage = Picture(well, art.panel, Style::kCreamDeep, true);
    wellImage.pixelsPerUnitMultiplier = 32.0f / 28.0f;

    auto& card = o.AddComponent<PowerUpCard>();
    // Unlike the HUD's other buttons this one gets no highlight ring, because the card marks a
    // choice through its selection object.
    auto& button = o.AddComponent<GameButton>();
    button.SetTargetGraphic(&face);
    card.button = &button;
    card.selection = &selection;
    card.powerUpColor = kCardIcon;
    SceneObject& icon = Centered(o, "Icon", {0.0f, 34.0f}, Vec2(PowerUpCard::PowerUpIconSize));
    card.icon = &Picture(icon, nullptr, Style::kWhite, false);
    card.icon->preserveAspect = true;
    // The amount spans -159 to -89, below the well that ends at -71 and inside the card's lower
    // edge at -170.
    card.amountText = &Text(Centered(o, "Amount", {0.0f, -124.0f}, {200.0f, 70.0f}), "", 52.0f,
                            Style::kInk, true);
    for (int i = 0; i < 4; ++i) {
        card.fallbackPowerUpIcons[static_cast<std::size_t>(i)] =
            Vornhelm::Art::PowerUpIconSprite(kPowerUpLooks[static_cast<std::size_t>(i)].icon);
    }
    // The tick on the chosen card.
    SceneObject& tick = Centered(
        selection, "Tick", {kCardWidth * 0.5f - 6.0f, kCardHeight * 0.5f - 6.0f}, Vec2(64.0f));
    Picture(tick, art.disc, Style::kGold, false);
    Picture(Centered(tick, "Glyph", {0.0f, 0.0f}, Vec2(42.0f)),
            HudArt::GlyphSprite(HudArt::Glyph::Check), Style::kWhite, false);
    selection.SetActive(false);
    o.SetActive(true);
    return card;
}

PowerUpSelection& BuildRewards(SceneObject& area, const Art& art) {
    SceneObject& panel = Centered(area, "PowerUpSelection", {0.0f, 0.0f}, kPanelSize);
    // Stays off until PowerUpSelection shows the panel.
    panel.SetActive(false);
    // The dim spreads past any screen; it only darkens, taps still reach the board.
    SceneObject& dim = Stretched(panel, "Dim");
    // Added to the panel's own size, this gives 7160 by 6740, centred on the panel.
    eng::ui::RectOf(dim)->SetSizeDelta({6000.0f, 6000.0f});
    Picture(dim, nullptr, kDim, false);

    auto& selection = panel.AddComponent<PowerUpSelection>();
    // Sits on the panel itself, so one alpha fades the dim, title, cards and button together.
    selection.canvasGroup = &panel.AddComponent<eng::ui::CanvasGroup>();

    SceneObject& title = Centered(panel, "Title", {0.0f, 326.0f}, {1000.0f, 84.0f});
    Caption(title, "RewardTitle", 64.0f, Style::kWhite);

    // From top to bottom the title ends at 284, the cards span 270 to -70, the description -90 to
    // -170 and the select button -235 to -345, all within the panel's 370 each way. A taller card
    // needs these offsets reworked.
    SceneObject& row =
        Centered(panel, "Cards", {0.0f, 100.0f}, {kPanelSize.x, kCardHeight + 40.0f});
    auto& layout = row.AddComponent<eng::ui::HorizontalLayoutGroup>();
    layout.spacing = 36.0f;
    layout.childAlignment = eng::ui::Alignment::MiddleCenter;
    // Without forced expansion a smaller offer stays together in the middle with gaps of 36
    // instead of spreading over the row. Selection rims of 13 fit in that gap even side by side.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    for (int i = 0; i < 4; ++i)
        selection.cards.push_back(&BuildCard(row, art, i));

    SceneObject& description = Centered(panel, "Description", {0.0f, -130.0f}, {900.0f, 80.0f});
    auto& pill = Picture(description, art.pill, Style::kCream, true);
    pill.pixelsPerUnitMultiplier = 24.0f / 40.0f;
    selection.rewardDescriptionLabel = &Text(description, "", 34.0f, Style::kInk);
    description.SetActive(false);

    selection.selectButton = &WordButton(panel, art, "Select", "RewardSelect", {0.0f, -290.0f},
                                         {360.0f, 110.0f}, Style::kLeaf);
    // Has to follow WordButton, which activates what it builds. The button is of use only once a
    // card is chosen.
    selection.selectButton->gameObject().SetActive(false);
    return selection;
}

PowerUpInterpolator& BuildFlight(SceneObject& area) {
    SceneObject& holder = Stretched(area, "RewardFlight");
    auto& flight = holder.AddComponent<PowerUpInterpolator>();
    SceneObject& marker = Centered(holder, "Marker", {0.0f, 0.0f}, Vec2(104.0f));
    auto& element = marker.AddComponent<PowerUpInterpolatorElement>();
    element.bg = &Picture(marker, Sprites::Disc(128), Style::kWhite, false);
    element.icon = &Picture(Centered(marker, "Icon", {0.0f, 0.0f}, Vec2(64.0f)),
                            HudArt::GlyphSprite(HudArt::Glyph::Star), Style::kWhite, false);
    // Only the marker is hidden; the holder with the flight component stays active.
    marker.SetActive(false);
    flight.element = &element;
    return flight;
}

EndGamePopup& BuildPrompt(SceneObject& area, const Art& art) {
    const Vec2 size{640.0f, 400.0f};
    SceneObject& panel = Centered(area, "EndGamePrompt", {0.0f, 0.0f}, size);
    panel.SetActive(false);
    Shadow(panel, art, size, 32.0f);
    // The face takes hits, so a tap on the prompt does not pass through to what lies behind it.
    Picture(Stretched(panel, "Face"), art.panel, Style::kCream, true, true);
    auto& prompt = panel.AddComponent<EndGamePopup>();
    prompt.canvasGroup = &panel.AddComponent<eng::ui::CanvasGroup>();
    // Transparent as well as inactive, so that activating the panel alone does not make it pop up
    // at full strength.
    prompt.canvasGroup->alpha = 0.0f;
    SceneObject& text = Node(panel, "Description", {0.5f, 1.0f}, {0.0f, -34.0f}, {560.0f, 190.0f});
    prompt.descriptionLabel = &Text(text, "", 36.0f, Style::kInk);
    prompt.endgameButton = &WordButton(panel, art, "EndGame", "EndGameButton", {0.0f, -110.0f},
                                       {380.0f, 104.0f}, Style::kCoral);
    return prompt;
}

// The wide placement comes first and the tall one second; swapping them compiles without
// complaint.
HudLayout::Block Place(SceneObject& o, HudLayout::Placement wide, HudLayout::Placement tall) {
    return {eng::ui::RectOf(o), wide, tall};
}

}  // namespace

void BuildRunningHud(SceneObject& root, UI::Screens::GameRunningView& view,
                     const eng::TemplateRef& cardTemplate) {
    const Art art;
    SceneObject& area = Stretched(root, "SafeArea");
    area.AddComponent<Vornhelm::UI::GameSafeArea>();
    auto& layout = area.AddComponent<HudLayout>();

    // Board controls: back at the top left, the turns at the two sides.
    SceneObject& back = Node(area, "BackHolder", {0.0f, 1.0f}, {0.0f, 0.0f}, Vec2(kRoundButton));
    view.backButton = &RoundButton(back, art, "Back", HudArt::Glyph::Back);
    SceneObject& left =
        Node(area, "RotateLeftHolder", {0.0f, 0.5f}, {0.0f, 0.0f}, Vec2(kRoundButton));
    view.leftRotateButton = &RoundButton(left, art, "RotateLeft", HudArt::Glyph::TurnLeft);
    SceneObject& right =
        Node(area, "RotateRightHolder", {1.0f, 0.5f}, {0.0f, 0.0f}, Vec2(kRoundButton));
    view.rightRotateButton = &RoundButton(right, art, "RotateRight", HudArt::Glyph::TurnRight);

    SceneObject& scoreBlock = Node(area, "ScoreBlock", {0.5f, 1.0f}, {0.0f, 0.0f}, kScoreBlock);
    view.scoreElement = &BuildScore(scoreBlock, art);
    view.powerUpMeter = &BuildMeter(scoreBlock, art);

    SceneObject& queueHolder = Node(area, "ItemsQueue", {0.0f, 0.0f}, {0.0f, 0.0f}, kQueueSize);
    view.itemsQueue = &BuildQueue(queueHolder, cardTemplate);

    SceneObject& bar = Node(area, "PowerUps", {1.0f, 0.0f}, {0.0f, 0.0f}, kBarSize);
    view.powerUps = &BuildPowerUps(bar, art);

    // Above the rest: the end prompt, the reward panel and, last, the flying marker.
    view.endGamePrompt = &BuildPrompt(area, art);
    view.powerUpSelection = &BuildRewards(area, art);
    PowerUpInterpolator& flight = BuildFlight(area);
    // The panel hands its card to the flight and the flight needs the bar, so both links wait
    // until all three exist.
    flight.powerUps = view.powerUps;
    view.powerUpSelection->interpolator = &flight;

    // Built last and under root rather than the safe area, because it receives the view and so
    // needs the other parts already stored in it.
    view.tutorial = &Tutorial::BuildTutorial(root, view);

    // The queue keeps its own scale: a card's drop distance is counted in its units.
    using P = HudLayout::Placement;
    const float queueBottom = 12.0f;
    // On a tall screen the bar stands above the queue: 12 + 440 + 4 = 456, a gap of 4. Derived
    // from the queue's size, it follows when that changes; on a wide screen the two sit in
    // opposite corners.
    const float tallBarY = queueBottom + kQueueSize.y + 4.0f;
    // Each placement gives anchor, pivot and offset, so an edge block has a negative offset at the
    // right or top to move inward. The tall end prompt's 0.88 makes its 640 about 563, which fits
    // the 572 left on an 860 wide screen between two turn buttons of 116 with edges of 28.
    layout.blocks = {
        Place(back, P{{0, 1}, {0, 1}, {kEdge, -kEdge}}, P{{0, 1}, {0, 1}, {kEdge, -kEdge}}),
        Place(left, P{{0, 0.5f}, {0, 0.5f}, {kEdge, 40.0f}},
              P{{0, 0.5f}, {0, 0.5f}, {kEdge, 60.0f}}),
        Place(right, P{{1, 0.5f}, {1, 0.5f}, {-kEdge, 40.0f}},
              P{{1, 0.5f}, {1, 0.5f}, {-kEdge, 60.0f}}),
        Place(scoreBlock, P{{0.5f, 1}, {0.5f, 1}, {0.0f, -kEdge}},
              P{{0.5f, 1}, {0.5f, 1}, {20.0f, -kEdge}}),
        // The end prompt leaves the power-ups free: the player may still use one.
        // On a tall screen it also keeps between the turn buttons.
        Place(view.endGamePrompt->gameObject(), P{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}},
              P{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 200.0f}, 0.88f}),
        // The reward panel keeps clear of the score on a wide screen.
        Place(view.powerUpSelection->gameObject(), P{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -40.0f}},
              P{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}}),
        Place(queueHolder, P{{0, 0}, {0, 0}, {0.0f, queueBottom}},
              P{{0.5f, 0}, {0.5f, 0}, {0.0f, queueBottom}}),
        Place(bar, P{{1, 0}, {1, 0}, {-kEdge, 24.0f}}, P{{0.5f, 0}, {0.5f, 0}, {0.0f, tallBarY}}),
    };
    // The reward panel is the one block that is also fitted, being 1160 wide against about 860 on
    // an upright phone. The row is looked up by the name BuildRewards gives it, so the two must
    // stay alike.
    layout.fitted = eng::ui::RectOf(view.powerUpSelection->gameObject());
    layout.fitSize = kPanelMinSize;
    layout.fitRow =
        view.powerUpSelection->gameObject().Find("Cards")->GetComponent<eng::ui::LayoutGroup>();
}

}  // namespace UI::Elements
