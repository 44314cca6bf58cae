#pragma once
// A headless engine with the input and interface modules and one overlay canvas, plus
// helpers to build rects and to drive the mouse and fingers frame by frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/harness.h"

namespace eng::ui::testing {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        ui = &AddInterfaceModules(harness.engine());
        input = InputSystem::Current();
        canvasObject = &harness.scene().Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvas->UpdateLayout(harness.platform().ScreenSize());
    }

    // A rect under parent with anchors at one point of the parent (its centre by default),
    // placed by its centre.
    SceneObject& Box(SceneObject& parent, const std::string& name, Vec2 center, Vec2 size,
                     Vec2 anchor = Vec2(0.5f)) {
        SceneObject& o = harness.scene().Create(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors(anchor, anchor);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(center);
        return o;
    }
    // A box in canvas space placed by its screen centre (the canvas has scale 1 here).
    SceneObject& ScreenBox(const std::string& name, Vec2 screenCenter, Vec2 size,
                           SceneObject* parent = nullptr) {
        return Box(parent ? *parent : *canvasObject, name, screenCenter, size, Vec2(0.0f));
    }
    Image& WithImage(SceneObject& o) { return o.AddComponent<Image>(); }

    void Frame() { harness.StepFrames(1); }
    void Frames(int n) { harness.StepFrames(n); }
    void MouseTo(Vec2 p) { input->InjectMouseMove(p); }
    void MouseDown() { input->InjectMouseButton(MouseButton::Left, true); }
    void MouseUp() { input->InjectMouseButton(MouseButton::Left, false); }
    // Hovers for a frame first, as a real mouse would.
    void Click(Vec2 p) {
        MouseTo(p);
        Frame();
        MouseDown();
        Frame();
        MouseUp();
        Frame();
    }

    test::Harness harness;
    UiSystem* ui = nullptr;
    InputSystem* input = nullptr;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace eng::ui::testing
