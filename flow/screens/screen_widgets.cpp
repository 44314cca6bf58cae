#include "flow/screens/screen_widgets.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace UI::Screens {

namespace {

constexpr eng::Vec2 kButtonSize{420.0f, 84.0f};

}  // namespace

void MakeViewRoot(eng::SceneObject& root) {
    eng::ui::EnsureRect(root).Stretch();
    root.AddComponent<eng::ui::CanvasGroup>();
}

eng::SceneObject& MakePanel(eng::SceneObject& parent, eng::Vec2 size) {
    eng::SceneObject& panel = parent.scene().Create("Panel", &parent);
    auto& rect = eng::ui::EnsureRect(panel);
    rect.SetSizeDelta(size);
    auto& image = panel.AddComponent<eng::ui::Image>();
    image.SetColor(kPanelColor);
    auto& column = panel.AddComponent<eng::ui::VerticalLayoutGroup>();
    column.padding = {32.0f, 32.0f, 40.0f, 40.0f};
    column.spacing = 20.0f;
    column.childAlignment = eng::ui::Alignment::UpperCenter;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    return panel;
}

eng::ui::Label& MakeLabel(eng::SceneObject& parent, const std::string& name,
                          const std::string& text, float fontSize, eng::Vec2 size) {
    eng::SceneObject& object = parent.scene().Create(name, &parent);
    eng::ui::EnsureRect(object).SetSizeDelta(size);
    auto& label = object.AddComponent<eng::ui::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(kTitleColor);
    label.SetAlignment(eng::TextAlign::Center, eng::TextVAlign::Middle);
    label.raycastTarget = false;
    return label;
}

eng::ui::Button& MakeButton(eng::SceneObject& parent, const std::string& name,
                            const std::string& caption) {
    eng::SceneObject& object = parent.scene().Create(name, &parent);
    eng::ui::EnsureRect(object).SetSizeDelta(kButtonSize);
    auto& background = object.AddComponent<eng::ui::Image>();
    background.SetColor(kButtonColor);
    auto& button = object.AddComponent<eng::ui::Button>();
    button.SetTargetGraphic(&background);
    eng::ui::Label& text = MakeLabel(object, "Label", caption, 40.0f, kButtonSize);
    eng::ui::EnsureRect(text.gameObject()).Stretch();
    text.SetColor(kButtonTextColor);
    return button;
}

}  // namespace UI::Screens
