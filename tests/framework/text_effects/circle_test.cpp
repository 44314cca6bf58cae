#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_mesh.h"
#include "framework/text/effects/text_pro_on_a_circle.h"
#include "text_effect_fixture.h"

namespace text_effect_test {
namespace {

using Vornhelm::Text::TextProOnACircle;

struct Circle {
    float radius = 10.0f;
    float arc = 90.0f;
    float offset = -90.0f;
    int maxPerLetter = 360;
};

class CircleTextTest : public TextEffectTest {
protected:
    TextProOnACircle& Bend(const std::string& text, const Circle& c) {
        SetText(text);
        auto& curve = labelObject->AddComponent<TextProOnACircle>();
        curve.radius = c.radius;
        curve.arcDegrees = c.arc;
        curve.angularOffset = c.offset;
        curve.maxDegreesPerLetter = c.maxPerLetter;
        Frames(1);
        return curve;
    }

    // Where a vertex of the plain layout belongs on the circle: taken about its character's
    // mid-baseline, turned to the circle's tangent and put on the circle at the character's
    // angle. The radius shrinks by the first line's extent height for each further line.
    eng::Vec2 OnCircle(int i, int k, const Circle& c, float* angleOut = nullptr) const {
        const eng::CharInfo& ch = plain.chars[i];
        const eng::Vertex2D* quad = &plain.vertices[ch.firstVertex];
        const eng::Vec2 mid((quad[0].pos.x + quad[2].pos.x) * 0.5f, ch.baseline);
        const float u = (mid.x - plain.boundsMin.x) / (plain.boundsMax.x - plain.boundsMin.x);
        const int perLine = plain.CharacterCount() / plain.LineCount();
        const float span = std::min(c.arc, float(perLine * c.maxPerLetter));
        const float angle = ((u - 0.5f) * span + c.offset) * eng::kDeg2Rad;
        if (angleOut)
            *angleOut = angle;
        const float r = c.radius - FirstLineHeight() * ch.lineNumber;
        const float turn = -angle - 90.0f * eng::kDeg2Rad;
        const eng::Vec2 d = quad[k].pos - mid;
        const eng::Vec2 turned(d.x * std::cos(turn) - d.y * std::sin(turn),
                               d.x * std::sin(turn) + d.y * std::cos(turn));
        return turned + eng::Vec2(std::cos(angle) * r, -std::sin(angle) * r);
    }

    void ExpectOnCircle(const Circle& c, std::vector<float>* angles = nullptr) {
        const eng::TextLayout& now = Layout();
        for (int i = 0; i < plain.CharacterCount(); ++i) {
            if (!plain.chars[i].visible)
                continue;
            SCOPED_TRACE(i);
            float angle = 0.0f;
            for (int k = 0; k < 4; ++k) {
                const eng::Vec2 want = OnCircle(i, k, c, &angle);
                const eng::Vec2 got = now.vertices[plain.chars[i].firstVertex + k].pos;
                EXPECT_NEAR(got.x, want.x, 2e-3f);
                EXPECT_NEAR(got.y, want.y, 2e-3f);
            }
            if (angles)
                angles->push_back(angle * eng::kRad2Deg);
        }
    }

    // The unbent layout of a text in a label like the bent one, at the same place.
    eng::TextLayout PlainTwin(const std::string& text) {
        eng::SceneObject& twin = harness.scene().Create("Twin", labelObject->Parent());
        eng::ui::EnsureRect(twin).SetSizeDelta(eng::ui::RectOf(*labelObject)->SizeDelta());
        auto& copy = twin.AddComponent<eng::ui::Label>();
        copy.SetFontSize(label->FontSize());
        copy.SetAlignment(label->Align(), label->VAlign());
        copy.SetText(text);
        eng::TextLayout layout = copy.ForceMeshUpdate(true);
        harness.scene().Destroy(twin);
        return layout;
    }

    float FirstLineHeight() const {
        return plain.lines[0].extentsMax.y - plain.lines[0].extentsMin.y;
    }

    void ExpectInnerLineOnSmallerCircle(const Circle& c);

    void Poke() { label->ForceMeshUpdate().vertices[0].pos += eng::Vec2(7.0f, 7.0f); }
    bool Poked(const Circle& c) {
        return std::fabs(Layout().vertices[0].pos.x - OnCircle(0, 0, c).x - 7.0f) < 1e-3f;
    }
};

TEST_F(CircleTextTest, DefaultsPutTheMiddleOfTheTextAtTheTop) {
    TextProOnACircle curve;
    EXPECT_FLOAT_EQ(curve.radius, 10.0f);
    EXPECT_FLOAT_EQ(curve.arcDegrees, 90.0f);
    EXPECT_FLOAT_EQ(curve.angularOffset, -90.0f);
    EXPECT_EQ(curve.maxDegreesPerLetter, 360);

    // One letter is its own middle: it stands upright at (0, radius).
    Bend("O", {});
    const eng::TextLayout& now = Layout();
    const eng::CharInfo& o = plain.chars[0];
    const eng::Vec2 mid((plain.vertices[0].pos.x + plain.vertices[2].pos.x) * 0.5f, o.baseline);
    for (int k = 0; k < 4; ++k) {
        const eng::Vec2 want = plain.vertices[k].pos - mid + eng::Vec2(0.0f, 10.0f);
        EXPECT_NEAR(now.vertices[k].pos.x, want.x, 1e-3f);
        EXPECT_NEAR(now.vertices[k].pos.y, want.y, 1e-3f);
    }
}

TEST_F(CircleTextTest, QuarterTurnOffsetStandsTheLetterOnItsSide) {
    // At angle 0 the letter sits at (radius, 0), turned a quarter clockwise: (x, y) -> (y, -x).
    Bend("O", {300.0f, 90.0f, 0.0f, 360});
    const eng::TextLayout& now = Layout();
    const eng::Vec2 mid((plain.vertices[0].pos.x + plain.vertices[2].pos.x) * 0.5f,
                        plain.chars[0].baseline);
    for (int k = 0; k < 4; ++k) {
        const eng::Vec2 d = plain.vertices[k].pos - mid;
        EXPECT_NEAR(now.vertices[k].pos.x, d.y + 300.0f, 1e-3f);
        EXPECT_NEAR(now.vertices[k].pos.y, -d.x, 1e-3f);
    }
}

TEST_F(CircleTextTest, CharactersFollowTheArcLeftToRight) {
    struct Case {
        std::string text;
        Circle circle;
        float span;  // degrees from the first letter's place to the last's, at most
    };
    const std::vector<Case> cases = {
        {"Marrowfen", {300.0f, 90.0f, -90.0f, 360}, 90.0f},
        {"Marrowfen", {300.0f, 180.0f, -90.0f, 360}, 180.0f},
        // Nine letters at 5 degrees each cap the arc at 45 degrees.
        {"Marrowfen", {300.0f, 90.0f, -90.0f, 5}, 45.0f},
        {"Moss Hollow", {120.0f, 60.0f, -60.0f, 360}, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.span));
        auto& curve = Bend(c.text, c.circle);
        std::vector<float> angles;
        ExpectOnCircle(c.circle, &angles);
        ASSERT_GE(angles.size(), 2u);
        EXPECT_TRUE(std::is_sorted(angles.begin(), angles.end()));
        EXPECT_LE(angles.back() - angles.front(), c.span + 1e-3f);
        EXPECT_GT(angles.back() - angles.front(), c.span * 0.6f);
        EXPECT_LT(angles.front(), c.circle.offset);
        EXPECT_GT(angles.back(), c.circle.offset);
        labelObject->RemoveComponent(curve);
    }
}

TEST_F(CircleTextTest, LettersStandOnTheirCircleAndInnerLinesOnSmallerOnes) {
    // Wherever the label's alignment puts the lines, the second one lies on a circle smaller
    // by the first line's height, never by where that line happens to sit in the rect.
    const Circle c{400.0f, 90.0f, -90.0f, 360};
    const std::pair<eng::TextVAlign, const char*> alignments[] = {
        {eng::TextVAlign::Top, "top"},
        {eng::TextVAlign::Middle, "middle"},
        {eng::TextVAlign::Bottom, "bottom"}};
    float height = 0.0f;
    for (const auto& [alignment, name] : alignments) {
        SCOPED_TRACE(name);
        label->SetAlignment(eng::TextAlign::Center, alignment);
        auto& curve = Bend("Moss\nHollow", c);
        ASSERT_EQ(plain.LineCount(), 2);
        ExpectOnCircle(c);
        ExpectInnerLineOnSmallerCircle(c);
        // One font, one size: the same line height in every alignment.
        if (height == 0.0f)
            height = FirstLineHeight();
        EXPECT_NEAR(FirstLineHeight(), height, 1e-3f);
        EXPECT_GT(height, 40.0f);
        labelObject->RemoveComponent(curve);
        Frames(1);
    }
}

TEST_F(CircleTextTest, AFadingCurvedLabelStaysCurved) {
    const Circle c{300.0f, 90.0f, -90.0f, 360};
    Bend("Windmill", c);
    // A fade changes the label's colour every frame after the curve has run: each drawn frame
    // still shows the bent quads, in the new colour.
    for (int frame = 1; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        label->SetColor(eng::Color(1.0f, 1.0f, 1.0f, 1.0f - 0.15f * float(frame)));
        eng::ui::UiMesh mesh;
        label->Populate(mesh);
        ExpectOnCircle(c);
        EXPECT_FLOAT_EQ(Layout().vertices.front().color.a, 1.0f - 0.15f * float(frame));
        Frames(1);
    }
}

void CircleTextTest::ExpectInnerLineOnSmallerCircle(const Circle& c) {
    // Read back from the bent quads alone: the turn from the bottom edge, then the point the
    // mid-baseline went to. It lies on the line's circle, and the letter's up points away
    // from the centre.
    const eng::TextLayout& now = Layout();
    const float inner = c.radius - FirstLineHeight();
    for (int i = 0; i < plain.CharacterCount(); ++i) {
        const eng::CharInfo& ch = plain.chars[i];
        if (!ch.visible)
            continue;
        SCOPED_TRACE(i);
        const eng::Vertex2D* was = &plain.vertices[ch.firstVertex];
        const eng::Vertex2D* is = &now.vertices[ch.firstVertex];
        const eng::Vec2 edge = is[1].pos - is[0].pos;
        const float turn = std::atan2(edge.y, edge.x);
        const eng::Vec2 mid((was[0].pos.x + was[2].pos.x) * 0.5f, ch.baseline);
        const eng::Vec2 d = was[0].pos - mid;
        const eng::Vec2 turned(d.x * std::cos(turn) - d.y * std::sin(turn),
                               d.x * std::sin(turn) + d.y * std::cos(turn));
        const eng::Vec2 centre = is[0].pos - turned;
        EXPECT_NEAR(glm::length(centre), ch.lineNumber == 0 ? c.radius : inner, 1e-2f);
        const eng::Vec2 up(-std::sin(turn), std::cos(turn));
        EXPECT_NEAR(glm::dot(up, glm::normalize(centre)), 1.0f, 1e-4f);
    }
}

TEST_F(CircleTextTest, UnchangedTextIsNotBentAgain) {
    Circle c{300.0f, 90.0f, -90.0f, 360};
    auto& curve = Bend("Windmill", c);
    Poke();
    Frames(5);
    EXPECT_TRUE(Poked(c));

    // Within the float tolerance counts as unchanged.
    curve.radius += curve.radius * 1e-7f;
    Frames(2);
    EXPECT_TRUE(Poked(c));

    c.radius = 320.0f;
    curve.radius = c.radius;
    Frames(1);
    EXPECT_FALSE(Poked(c));
    ExpectOnCircle(c);
}

TEST_F(CircleTextTest, BendsAgainWhenTheLabelOrTheEnablingSaysSo) {
    Circle c{300.0f, 90.0f, -90.0f, 360};
    auto& curve = Bend("Windmill", c);

    // A new text alone is enough; the plain layout to compare with comes from a twin.
    Poke();
    label->SetText("Watermill");
    Frames(1);
    plain = PlainTwin("Watermill");
    ExpectOnCircle(c);

    Poke();
    curve.SetEnabled(false);
    curve.SetEnabled(true);
    Frames(1);
    ExpectOnCircle(c);

    Poke();
    curve.forceUpdate = true;
    Frames(1);
    ExpectOnCircle(c);
}

TEST_F(CircleTextTest, EmptyOrBlankTextBendsNothing) {
    for (const std::string text : {"", "   "}) {
        SCOPED_TRACE("'" + text + "'");
        auto& curve = Bend(text, {});
        Frames(2);
        EXPECT_TRUE(AllPlain());
        labelObject->RemoveComponent(curve);
    }
}

TEST(CircleParameters, ChangesAreReportedOnceAndWithinTolerance) {
    TextProOnACircle curve;
    EXPECT_TRUE(curve.ParametersHaveChanged());
    EXPECT_FALSE(curve.ParametersHaveChanged());

    struct Case {
        const char* what;
        void (*change)(TextProOnACircle&);
        bool reported;
    };
    const std::vector<Case> cases = {
        {"radius by a ten-millionth", [](TextProOnACircle& t) { t.radius *= 1.0f + 1e-7f; }, false},
        {"radius by a thousandth", [](TextProOnACircle& t) { t.radius += 0.001f; }, true},
        {"arc", [](TextProOnACircle& t) { t.arcDegrees = 120.0f; }, true},
        {"offset", [](TextProOnACircle& t) { t.angularOffset = -80.0f; }, true},
        {"degrees per letter", [](TextProOnACircle& t) { t.maxDegreesPerLetter = 12; }, true},
        {"nothing", [](TextProOnACircle&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(curve);
        EXPECT_EQ(curve.ParametersHaveChanged(), c.reported);
        EXPECT_FALSE(curve.ParametersHaveChanged());
    }
}

}  // namespace
}  // namespace text_effect_test
