#include "flow/views/game_running_view_template.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/card_element.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/end_game_popup.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_up_selection.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/tutorial/game_tutorial.h"
#include "flow/views/game_running_view.h"
#include "framework/ui/game_button.h"

namespace UI::Screens {

namespace {

constexpr eng::Color kCardColor{0.98f, 0.94f, 0.84f, 1.0f};
constexpr eng::Color kBarColor{0.09f, 0.16f, 0.13f, 0.72f};
constexpr eng::Color kFillColor{0.55f, 0.82f, 0.42f, 1.0f};
constexpr eng::Color kButtonColor{0.93f, 0.83f, 0.58f, 1.0f};
constexpr eng::Color kTextColor{0.2f, 0.14f, 0.08f, 1.0f};
constexpr eng::Color kLightTextColor{0.98f, 0.95f, 0.86f, 1.0f};

// An object with a rect anchored at one point of its parent, placed and sized from there.
eng::SceneObject& MakeRect(eng::SceneObject& parent, const std::string& name, eng::Vec2 anchor,
                           eng::Vec2 position, eng::Vec2 size) {
    eng::SceneObject& object = parent.scene().Create(name, &parent);
    eng::ui::RectTransform& rect = eng::ui::EnsureRect(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

eng::ui::Label& MakeText(eng::SceneObject& parent, const std::string& name, const std::string& text,
                         float fontSize, eng::Color color) {
    eng::SceneObject& object = parent.scene().Create(name, &parent);
    eng::ui::EnsureRect(object).Stretch();
    auto& label = object.AddComponent<eng::ui::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(eng::TextAlign::Center, eng::TextVAlign::Middle);
    label.raycastTarget = false;
    return label;
}

Vornhelm::UI::GameButton& MakeButton(eng::SceneObject& parent, const std::string& name,
                            const std::string& caption, eng::Vec2 anchor, eng::Vec2 position,
                            eng::Vec2 size) {
    eng::SceneObject& object = MakeRect(parent, name, anchor, position, size);
    auto& background = object.AddComponent<eng::ui::Image>();
    background.SetColor(kButtonColor);
    auto& button = object.AddComponent<Vornhelm::UI::GameButton>();
    button.SetTargetGraphic(&background);
    MakeText(object, "Label", caption, 40.0f, kTextColor);
    return button;
}

UI::Elements::DraggableElement& MakeSlot(eng::SceneObject& parent, const std::string& name,
                                         eng::Vec2 position, float size, bool canDrag) {
    eng::SceneObject& slot = MakeRect(parent, name, {0.5f, 0.5f}, position, eng::Vec2(size));
    auto& draggable = slot.AddComponent<UI::Elements::DraggableElement>();
    draggable.canDrag = canDrag;
    eng::SceneObject& move = MakeRect(slot, "Move", {0.5f, 0.5f}, {0.0f, 0.0f}, eng::Vec2(size));
    draggable.moveTransform = eng::ui::RectOf(move);
    return draggable;
}

void BuildItemCard(eng::SceneObject& root) {
    eng::ui::RectTransform& rect = eng::ui::EnsureRect(root);
    rect.SetSizeDelta(eng::Vec2(UI::Elements::ItemsQueue::FirstSlotSize));
    auto& background = root.AddComponent<eng::ui::Image>();
    background.SetColor(kCardColor);
    auto& card = root.AddComponent<UI::Elements::CardElement>();

    eng::SceneObject& icon = root.scene().Create("Icon", &root);
    eng::ui::RectTransform& iconRect = eng::ui::EnsureRect(icon);
    iconRect.SetAnchors({0.1f, 0.2f}, {0.9f, 0.95f});
    iconRect.SetSizeDelta(eng::Vec2(0.0f));
    card.icon = &icon.AddComponent<eng::ui::Image>();
    card.icon->preserveAspect = true;
    card.icon->raycastTarget = false;

    eng::SceneObject& number = root.scene().Create("Label", &root);
    eng::ui::RectTransform& numberRect = eng::ui::EnsureRect(number);
    numberRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.22f});
    numberRect.SetSizeDelta(eng::Vec2(0.0f));
    card.label = &number.AddComponent<eng::ui::Label>();
    card.label->SetFontSize(64.0f);
    card.label->SetColor(kTextColor);
    card.label->SetAlignment(eng::TextAlign::Center, eng::TextVAlign::Middle);
    card.label->raycastTarget = false;
}

void BuildQueue(eng::SceneObject& root, GameRunningView& view) {
    eng::SceneObject& holder =
        MakeRect(root, "ItemsQueue", {0.5f, 0.0f}, {0.0f, 40.0f}, {760.0f, 440.0f});
    auto& queue = holder.AddComponent<UI::Elements::ItemsQueue>();
    queue.cardPrefab = Vornhelm::Databases::TemplateOf<UI::Elements::CardElement>(
        eng::TemplateRef(kItemCardTemplate));
    queue.firstNextItem = &MakeSlot(holder, "FirstNextItem", {-160.0f, 0.0f},
                                    UI::Elements::ItemsQueue::FirstSlotSize, true);
    queue.secondItem = &MakeSlot(holder, "SecondItem", {220.0f, -40.0f},
                                 UI::Elements::ItemsQueue::SecondSlotSize, false);
    view.itemsQueue = &queue;
}

void BuildPowerUps(eng::SceneObject& root, GameRunningView& view) {
    eng::SceneObject& bar =
        MakeRect(root, "PowerUps", {0.5f, 0.0f}, {0.0f, 500.0f}, {760.0f, 150.0f});
    auto& powerUps = bar.AddComponent<UI::Elements::PowerUps>();
    const char* names[] = {"Move", "Delete", "LevelUp", "Merge"};
    UI::Elements::PowerUpElement** slots[] = {&powerUps.movePowerUp, &powerUps.deletePowerUp,
                                              &powerUps.levelUpPowerUp, &powerUps.mergePowerUp};
    for (int i = 0; i < 4; ++i) {
        Vornhelm::UI::GameButton& button = MakeButton(bar, names[i], names[i], {0.5f, 0.5f},
                                             {-285.0f + 190.0f * i, 0.0f}, {170.0f, 130.0f});
        auto& element = button.gameObject().AddComponent<UI::Elements::PowerUpElement>();
        eng::SceneObject& badge =
            MakeRect(button.gameObject(), "Badge", {1.0f, 1.0f}, {10.0f, 10.0f}, {60.0f, 60.0f});
        badge.AddComponent<eng::ui::Image>().SetColor(kFillColor);
        element.amountText = &MakeText(badge, "Amount", "0", 36.0f, kTextColor);
        *slots[i] = &element;
    }
    view.powerUps = &powerUps;
}

void BuildMeter(eng::SceneObject& root, GameRunningView& view) {
    eng::SceneObject& bar =
        MakeRect(root, "PowerUpMeter", {0.5f, 1.0f}, {0.0f, -150.0f}, {600.0f, 56.0f});
    bar.AddComponent<eng::ui::Image>().SetColor(kBarColor);
    auto& meter = bar.AddComponent<UI::Elements::PowerUpMeter>();
    eng::SceneObject& fill = bar.scene().Create("Fill", &bar);
    eng::ui::EnsureRect(fill).Stretch();
    meter.fillImage = &fill.AddComponent<eng::ui::Image>();
    meter.fillImage->SetColor(kFillColor);
    meter.fillImage->type = eng::ui::Image::Type::Filled;
    meter.fillImage->SetFillAmount(0.0f);
    meter.amountLabel = &MakeText(bar, "Amount", "0/0", 34.0f, kLightTextColor);
    view.powerUpMeter = &meter;
}

void BuildPrompt(eng::SceneObject& root, GameRunningView& view) {
    eng::SceneObject& panel =
        MakeRect(root, "EndGamePrompt", {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 320.0f});
    panel.AddComponent<eng::ui::Image>().SetColor(kBarColor);
    auto& prompt = panel.AddComponent<UI::Elements::EndGamePopup>();
    prompt.canvasGroup = &panel.AddComponent<eng::ui::CanvasGroup>();
    prompt.canvasGroup->alpha = 0.0f;
    eng::SceneObject& text =
        MakeRect(panel, "Description", {0.5f, 1.0f}, {0.0f, -30.0f}, {580.0f, 160.0f});
    prompt.descriptionLabel = &MakeText(text, "Text", "", 34.0f, kLightTextColor);
    prompt.endgameButton =
        &MakeButton(panel, "EndGame", "End game", {0.5f, 0.0f}, {0.0f, 30.0f}, {360.0f, 84.0f});
    panel.SetActive(false);
    view.endGamePrompt = &prompt;
}

void BuildRunningView(eng::SceneObject& root) {
    eng::ui::EnsureRect(root).Stretch();
    root.AddComponent<eng::ui::CanvasGroup>();
    auto& view = root.AddComponent<GameRunningView>();
    view.isOverlay = true;

    view.backButton =
        &MakeButton(root, "Back", "Back", {0.0f, 1.0f}, {30.0f, -30.0f}, {200.0f, 84.0f});
    view.leftRotateButton =
        &MakeButton(root, "RotateLeft", "<", {0.0f, 0.5f}, {30.0f, 0.0f}, {110.0f, 110.0f});
    view.rightRotateButton =
        &MakeButton(root, "RotateRight", ">", {1.0f, 0.5f}, {-30.0f, 0.0f}, {110.0f, 110.0f});

    eng::SceneObject& score =
        MakeRect(root, "Score", {0.5f, 1.0f}, {0.0f, -40.0f}, {500.0f, 90.0f});
    auto& scoreElement = score.AddComponent<UI::Elements::ScoreElement>();
    scoreElement.scoreLabel = &MakeText(score, "Value", "0", 72.0f, kLightTextColor);
    view.scoreElement = &scoreElement;

    BuildMeter(root, view);
    BuildPowerUps(root, view);
    BuildQueue(root, view);

    eng::SceneObject& rewards =
        MakeRect(root, "PowerUpSelection", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 700.0f});
    view.powerUpSelection = &rewards.AddComponent<UI::Elements::PowerUpSelection>();
    rewards.SetActive(false);

    eng::SceneObject& tutorial = root.scene().Create("Tutorial", &root);
    eng::ui::EnsureRect(tutorial).Stretch();
    view.tutorial = &tutorial.AddComponent<Tutorial::GameTutorial>();

    BuildPrompt(root, view);
}

}  // namespace

void RegisterGameRunningViewTemplates(eng::Templates& templates) {
    templates.Register(kItemCardTemplate, BuildItemCard);
    templates.Register("Views/" + std::string(GameRunningView::ViewName()), BuildRunningView);
}

}  // namespace UI::Screens
