/*
 * Builds a modal card of rows with a close button out of ordinary UI objects and reports once when
 * it goes away. Show replaces any open panel, fills in the content, and then calls Build, which
 * also moves the selection to the button. The button, Escape and the gamepad all end in Close,
 * which restores the selection and destroys the object; destruction from elsewhere arrives at
 * OnDestroy. Both paths meet in Finish, which empties the callback before running it.
 */
#include "engine/services/service_panel.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/text/font_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace eng::services {

namespace {

// Sizes are in the units of the canvas's 1280 by 720 reference resolution.
constexpr float kCardWidth = 640.0f;
constexpr float kRowHeight = 44.0f;
constexpr float kHeaderHeight = 96.0f;
constexpr float kFooterHeight = 112.0f;
constexpr float kSideMargin = 40.0f;

constexpr Color kBackdrop{0.02f, 0.04f, 0.06f, 0.6f};
constexpr Color kCard{0.13f, 0.17f, 0.21f, 0.97f};
constexpr Color kRowShade{1.0f, 1.0f, 1.0f, 0.05f};
constexpr Color kText{0.95f, 0.95f, 0.92f, 1.0f};
constexpr Color kQuietText{0.7f, 0.74f, 0.78f, 1.0f};
constexpr Color kButton{0.29f, 0.55f, 0.42f, 1.0f};

// The anchor also serves as the pivot, so position is the offset between the same point of parent
// and box: {0.5, 1} with y -20 puts the top edge 20 below the parent's top.
SceneObject& Box(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                 Vec2 size) {
    SceneObject& object = parent.scene().Create(name, &parent);
    ui::RectTransform& rect = ui::EnsureRect(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// With blocksPointer false the image is decoration and pointer hits pass to what lies behind it.
ui::Image& Fill(SceneObject& object, Color color, bool blocksPointer) {
    auto& image = object.AddComponent<ui::Image>();
    image.SetColor(color);
    image.raycastTarget = blocksPointer;
    return image;
}

ui::Label& Text(SceneObject& object, std::string text, float size, Color color, TextAlign align) {
    auto& label = object.AddComponent<ui::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(align, TextVAlign::Middle);
    label.SetWrap(false);
    // Text takes no pointer hits, so a click on the caption reaches the button under it.
    label.raycastTarget = false;
    return label;
}

// One panel at a time: a second one replaces the first, as a phone's service would.
ServicePanel* OpenPanel(Scene& scene) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (auto* panel = scene.Root(i)->GetComponent<ServicePanel>(); panel && !panel->Closing())
            return panel;
    }
    return nullptr;
}

}  // namespace

// Returns null only without an engine, and then onClosed is never called. The panel belongs to the
// scene; callers must not delete it.
ServicePanel* ServicePanel::Show(PanelContent content, std::function<void()> onClosed) {
    Engine* engine = Engine::Current();
    if (!engine) {
        log::Warning("No engine to show \"{0}\" on", content.title);
        return nullptr;
    }
    Scene& scene = engine->scene();
    // Done before the new panel is made: the old one's callback runs inside this call, and the
    // selection it gives back is what the new panel will remember.
    if (ServicePanel* open = OpenPanel(scene))
        open->Close();

    SceneObject& root = scene.Create("GamesServicePanel");
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.renderMode = ui::Canvas::RenderMode::Overlay;
    canvas.sortOrder = kSortOrder;
    auto& scaler = root.AddComponent<ui::CanvasScaler>();
    scaler.referenceResolution = {1280.0f, 720.0f};
    scaler.matchWidthOrHeight = 0.5f;
    auto& panel = root.AddComponent<ServicePanel>();
    panel.content_ = std::move(content);
    panel.onClosed_ = std::move(onClosed);
    // Build reads content_, so the content has to be in place first.
    panel.Build();
    // Comes after Build, so that the layout covers the objects it created.
    canvas.UpdateLayout(engine->platform().ScreenSize());
    return &panel;
}

void ServicePanel::Build() {
    SceneObject& root = gameObject();
    SceneObject& backdrop = root.scene().Create("Backdrop", &root);
    ui::EnsureRect(backdrop).Stretch();
    // Covers the whole canvas and takes pointer hits, keeping them from the game's own UI
    // underneath.
    Fill(backdrop, kBackdrop, true);

    // At least one row, to leave space for the empty text. Three rows give a height of 96 + 3 * 44
    // + 112 = 340.
    int rows = std::clamp(static_cast<int>(content_.rows.size()), 1, kMaxRows);
    float height = kHeaderHeight + kRowHeight * static_cast<float>(rows) + kFooterHeight;
    SceneObject& card = Box(root, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {kCardWidth, height});
    Fill(card, kCard, true);

    SceneObject& title =
        Box(card, "Title", {0.5f, 1.0f}, {0.0f, -20.0f}, {kCardWidth - 2.0f * kSideMargin, 56.0f});
    Text(title, content_.title, 40.0f, kText, TextAlign::Center);

    float rowWidth = kCardWidth - 2.0f * kSideMargin;
    if (content_.rows.empty()) {
        SceneObject& empty =
            Box(card, "Empty", {0.5f, 1.0f}, {0.0f, -kHeaderHeight}, {rowWidth, kRowHeight});
        Text(empty, content_.emptyText, 28.0f, kQuietText, TextAlign::Center);
    }
    // Rows beyond kMaxRows are not shown; the height above is capped by the same limit.
    for (int i = 0; i < static_cast<int>(content_.rows.size()) && i < kMaxRows; ++i) {
        const PanelRow& row = content_.rows[static_cast<std::size_t>(i)];
        // Measured down from the card's top edge: the third row, i = 2, starts at -96 - 88 = -184.
        float y = -kHeaderHeight - kRowHeight * static_cast<float>(i);
        SceneObject& line = Box(card, "Row" + std::to_string(i + 1), {0.5f, 1.0f}, {0.0f, y},
                                {rowWidth, kRowHeight});
        if (i % 2 == 0)
            Fill(line, kRowShade, false);
        // Name and value both span the full line and differ only in alignment, so no column widths
        // are needed.
        SceneObject& name = root.scene().Create("Name", &line);
        ui::EnsureRect(name).Stretch();
        Text(name, row.name, 28.0f, kText, TextAlign::Left);
        SceneObject& value = root.scene().Create("Value", &line);
        ui::EnsureRect(value).Stretch();
        Text(value, row.value, 28.0f, kText, TextAlign::Right);
    }

    SceneObject& close = Box(card, "Close", {0.5f, 0.0f}, {0.0f, 28.0f}, {220.0f, 64.0f});
    Fill(close, kButton, true);
    auto& button = close.AddComponent<ui::Button>();
    // Captures this, which holds as long as the button lives under the panel's own object.
    button.onClick.Add([this] { Close(); });
    SceneObject& caption = root.scene().Create("Caption", &close);
    ui::EnsureRect(caption).Stretch();
    Text(caption, content_.closeText, 30.0f, kText, TextAlign::Center);
    closeButton_ = &close;

    // A gamepad lands on the button at once; what it had selected comes back afterwards.
    if (ui::EventSystem* events = ui::EventSystem::Current()) {
        // The handle is kept beside the pointer because the selected object may be destroyed while
        // the panel is open.
        previousSelection_ = events->CurrentSelected();
        if (previousSelection_)
            previousAlive_ = previousSelection_->Handle();
        events->SetSelected(&close);
    }
}

void ServicePanel::Update() {
    if (closed_)
        return;
    InputSystem* input = InputSystem::Current();
    if (!input)
        return;
    const InputSnapshot& snapshot = input->Snapshot();
    // Escape acts when the key is released, the East button when it is pressed.
    bool back = snapshot.KeyState(Key::Escape).up;
    if (const GamepadState* pad = snapshot.CurrentGamepad())
        back = back || pad->Button(GamepadButton::East).down;
    if (back)
        Close();
}

void ServicePanel::Close() {
    if (closed_)
        return;
    // Set first, so that a further Close while this one is running returns at once.
    closed_ = true;
    if (ui::EventSystem* events = ui::EventSystem::Current()) {
        // Restored only while the close button is still selected; a selection that has moved
        // elsewhere is left alone. If the old object is gone, nothing is selected.
        if (events->CurrentSelected() == closeButton_)
            events->SetSelected(previousAlive_.Alive() ? previousSelection_ : nullptr);
    }
    gameObject().scene().Destroy(gameObject());
    Finish();
}

// Covers removal without Close, for instance by the scene, so whoever opened the panel still hears
// that it ended. After a Close the callback is already empty and nothing runs twice.
void ServicePanel::OnDestroy() {
    closed_ = true;
    Finish();
}

void ServicePanel::Finish() {
    // Taken out first: the callback may open another panel.
    std::function<void()> done = std::exchange(onClosed_, nullptr);
    if (done)
        done();
}

}  // namespace eng::services
