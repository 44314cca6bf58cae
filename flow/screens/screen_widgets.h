#pragma once
// Small builders for the menu screens' templates: rects placed in their parent, pictures,
// text and captions that follow the language, cards with a soft shadow, and game buttons
// with a rounded face and a highlight ring.

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "flow/screens/screen_style.h"

namespace eng {
class SceneObject;
class Sprite;
}  // namespace eng
namespace eng::ui {
class Image;
class Label;
}  // namespace eng::ui
namespace Vornhelm::UI {
class GameButton;
}

namespace UI::Screens {

// Stretches the root over its canvas and gives it the canvas group a view fades with.
void MakeViewRoot(eng::SceneObject& root);
// The view's safe-area child that its blocks go in.
eng::SceneObject& MakeSafeArea(eng::SceneObject& root);

// A rect anchored (and pivoted) at one point of its parent, offset and sized from there.
eng::SceneObject& Node(eng::SceneObject& parent, const std::string& name, eng::Vec2 anchor,
                       eng::Vec2 position, eng::Vec2 size);
eng::SceneObject& Centered(eng::SceneObject& parent, const std::string& name, eng::Vec2 position,
                           eng::Vec2 size);
eng::SceneObject& Stretched(eng::SceneObject& parent, const std::string& name);

// sliced: the sprite's rounded corners keep the given radius in canvas units.
eng::ui::Image& Picture(eng::SceneObject& object, const std::shared_ptr<eng::Sprite>& sprite,
                        eng::Color color, float corner = 0.0f, bool hit = false);
// A soft shadow under a shape of this size and corner, drawn before it.
void Shadow(eng::SceneObject& parent, const Style::Art& art, eng::Vec2 size, float corner,
            eng::Vec2 offset = {0.0f, -8.0f});

enum class Font { Body, Display };
eng::ui::Label& Text(eng::SceneObject& object, const std::string& text, float size,
                     eng::Color color, Font font = Font::Body);
// Text of a key in a string table ("Screens" unless told), kept in the current language and
// made smaller when a language's text is too long for the rect. One line unless told.
enum class Lines { One, Wrapped };
eng::ui::Label& Caption(eng::SceneObject& object, const std::string& key, float size,
                        eng::Color color, Font font = Font::Display,
                        const std::string& table = "Screens", Lines lines = Lines::One);

// A card: shadow and rounded face, placed like Node. Returns the card's object.
eng::SceneObject& Card(eng::SceneObject& parent, const Style::Art& art, const std::string& name,
                       eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                       eng::Color color = Style::kCream);

// A button with a rounded face (what presses tint) and a highlight ring while selected.
Vornhelm::UI::GameButton& FaceButton(eng::SceneObject& parent, const Style::Art& art,
                                     const std::string& name, eng::Vec2 position, eng::Vec2 size,
                                     eng::Color face);
// A face button whose caption is the text of a "Screens" key.
Vornhelm::UI::GameButton& WordButton(eng::SceneObject& parent, const Style::Art& art,
                                     const std::string& name, const std::string& key,
                                     eng::Vec2 position, eng::Vec2 size, eng::Color face,
                                     eng::Color text = Style::kWhite);

}  // namespace UI::Screens
