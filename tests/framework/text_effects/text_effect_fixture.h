#pragma once
// A headless interface at 64 frames a second (a frame is exactly 1/64 s, so effect clocks
// add up without rounding) with one label on an overlay canvas, and its plain layout kept
// for comparison.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/draw_list_2d.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/harness.h"

namespace text_effect_test {

inline constexpr int kHz = 64;
inline constexpr float kFrame = 1.0f / kHz;

class TextEffectTest : public ::testing::Test {
protected:
    TextEffectTest() : harness(kHz) {
        eng::ui::AddInterfaceModules(harness.engine());
        eng::SceneObject& canvasObject = harness.scene().Create("Canvas");
        auto& canvas = canvasObject.AddComponent<eng::ui::Canvas>();
        canvas.UpdateLayout(harness.platform().ScreenSize());
        labelObject = &harness.scene().Create("Title", &canvasObject);
        auto& rect = eng::ui::EnsureRect(*labelObject);
        rect.SetSizeDelta({900.0f, 300.0f});
        label = &labelObject->AddComponent<eng::ui::Label>();
        label->SetFontSize(40.0f);
        label->SetAlignment(eng::TextAlign::Center, eng::TextVAlign::Middle);
    }

    void SetUp() override { ASSERT_NE(eng::FontLibrary::Instance().Body(), nullptr); }

    // Sets the text and keeps its unmoved layout.
    void SetText(const std::string& text) {
        label->SetText(text);
        plain = label->ForceMeshUpdate(true);
    }

    const eng::TextLayout& Layout() { return label->ForceMeshUpdate(); }
    // How far each vertex of character i is from its plain place.
    std::vector<eng::Vec2> Moved(int i) {
        const eng::TextLayout& now = Layout();
        std::vector<eng::Vec2> out;
        int v = plain.chars[i].firstVertex;
        for (int k = 0; k < 4; ++k)
            out.push_back(now.vertices[v + k].pos - plain.vertices[v + k].pos);
        return out;
    }
    // Every vertex of every character where the plain layout has it.
    bool AllPlain() {
        const eng::TextLayout& now = Layout();
        if (now.vertices.size() != plain.vertices.size())
            return false;
        for (size_t v = 0; v < now.vertices.size(); ++v) {
            if (now.vertices[v].pos != plain.vertices[v].pos)
                return false;
        }
        return true;
    }

    void Frames(int n) { harness.StepFrames(n); }

    test::Harness harness;
    eng::SceneObject* labelObject = nullptr;
    eng::ui::Label* label = nullptr;
    eng::TextLayout plain;
};

}  // namespace text_effect_test
