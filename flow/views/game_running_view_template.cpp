/*
 * Holds the builders that turn a bare root object into the running view or a single item card, and
 * registers each under its template name. The view does not build cards itself: it gives the HUD a
 * reference to the card template by name, so both uses share kItemCardTemplate.
 */
#include "flow/views/game_running_view_template.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/card_element.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_selection.h"
#include "flow/hud/running_hud_layout.h"
#include "flow/views/game_running_view.h"
#include "framework/audio/sound_library.h"
#include "framework/ui/ui_sprites.h"

namespace UI::Screens {

namespace {

constexpr eng::Color kCardColor{0.98f, 0.94f, 0.84f, 1.0f};
constexpr eng::Color kTextColor{0.2f, 0.14f, 0.08f, 1.0f};

// Icon and label are placed by anchors with a zero size delta, so they scale with the card. On a
// card 200 units high the label fills 0 to 44 and the icon 40 to 190, a slight overlap. Both
// ignore raycasts, so neither takes the pointer from the card behind them.
void BuildItemCard(eng::SceneObject& root) {
    eng::ui::RectTransform& rect = eng::ui::EnsureRect(root);
    rect.SetSizeDelta(eng::Vec2(UI::Elements::ItemsQueue::FirstSlotSize));
    auto& background = root.AddComponent<eng::ui::Image>();
    background.SetColor(kCardColor);
    // A rounded card, drawn at half the sprite's corner so it stays soft at the card's size.
    background.SetSprite(Vornhelm::UI::Sprites::RoundedRect(32));
    background.type = eng::ui::Image::Type::Sliced;
    background.pixelsPerUnitMultiplier = 0.5f;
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

void BuildRunningView(eng::SceneObject& root, const Vornhelm::Audio::SoundLibrary* sounds) {
    eng::ui::EnsureRect(root).Stretch();
    root.AddComponent<eng::ui::CanvasGroup>();
    auto& view = root.AddComponent<GameRunningView>();
    view.isOverlay = true;
    // Has to come before the sound is set: on a new view powerUpSelection is null until the HUD is
    // built. Without a sound library, or without the panel, the flip sound is left as it was.
    UI::Elements::BuildRunningHud(root, view, eng::TemplateRef(kItemCardTemplate));
    if (sounds && view.powerUpSelection)
        view.powerUpSelection->cardFlipSound = sounds->cardFlip;
}

}  // namespace

void RegisterGameRunningViewTemplates(eng::Templates& templates,
                                      std::shared_ptr<const Vornhelm::Audio::SoundLibrary> sounds) {
    templates.Register(kItemCardTemplate, BuildItemCard);
    // The lambda holds its own shared pointer, which keeps the library alive as long as the
    // registered builder; BuildRunningView only borrows the raw pointer during the call.
    templates.Register("Views/" + std::string(GameRunningView::ViewName()),
                       [sounds](eng::SceneObject& root) { BuildRunningView(root, sounds.get()); });
}

}  // namespace UI::Screens
