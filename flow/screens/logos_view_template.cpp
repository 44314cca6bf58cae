/*
 * Builds the launch logos as one switched-off tree under the canvas: a dark backdrop and a block
 * with the emblem, the name and a row of smaller marks. The view receives pointers to the emblem
 * and the marks, while the name is tied to the emblem's alpha and needs no fade of its own.
 */
#include "flow/screens/logos_view_template.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/screens/follow_image_alpha.h"
#include "flow/screens/screen_layout.h"
#include "flow/screens/screen_style.h"
#include "flow/screens/screen_widgets.h"
#include "framework/application/game_logos_view.h"
#include "world/art/icons.h"

namespace UI::Screens {

namespace {

// Every piece sits inside this block, so the layout can place them together.
constexpr eng::Vec2 kBlockSize{760.0f, 900.0f};
constexpr float kLogo = 420.0f;
constexpr float kSubLogo = 132.0f;
constexpr float kSubLogoGap = 200.0f;
constexpr int kLogoPixels = 256;
constexpr int kSubLogoPixels = 128;

}  // namespace

Vornhelm::UI::GameLogosView& BuildLogosView(eng::SceneObject& canvas) {
    eng::SceneObject& root = Stretched(canvas, "Logos");
    // Switched off before anything is added, so the logos cannot appear half built.
    root.SetActive(false);
    auto& view = root.AddComponent<Vornhelm::UI::GameLogosView>();
    root.AddComponent<eng::ui::Image>().SetColor(Style::kNight);

    eng::SceneObject& block = Centered(root, "Block", {0.0f, 0.0f}, kBlockSize);
    eng::SceneObject& logo = Centered(block, "Logo", {0.0f, 150.0f}, eng::Vec2(kLogo));
    auto& logoImage = logo.AddComponent<eng::ui::Image>();
    // Drawn in software at start-up: large enough for the screen, small enough to draw at once.
    logoImage.SetSprite(Vornhelm::Art::GameLogo(kLogoPixels));
    logoImage.preserveAspect = true;
    logoImage.raycastTarget = false;
    view.Logo = &logoImage;

    eng::SceneObject& title = Centered(block, "Title", {0.0f, -130.0f}, {740.0f, 130.0f});
    Text(title, "Marrowfen", 112.0f, Style::kCream, Font::Display);
    // Follow needs the finished emblem image, so the emblem is made before the title.
    title.AddComponent<FollowImageAlpha>().Follow(&logoImage);

    std::vector<std::shared_ptr<eng::Sprite>> marks = Vornhelm::Art::SubLogos(kSubLogoPixels);
    // Centres the row whatever its length: two marks stand at -100 and 100, three at -200, 0 and
    // 200. The empty case is tested first because size() - 1 is unsigned and would wrap round at
    // zero.
    const float first = -0.5f * kSubLogoGap * float(marks.empty() ? 0 : marks.size() - 1);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        eng::SceneObject& mark =
            Centered(block, "SubLogo" + std::to_string(i),
                     {first + kSubLogoGap * float(i), -340.0f}, eng::Vec2(kSubLogo));
        auto& image = mark.AddComponent<eng::ui::Image>();
        image.SetSprite(marks[i]);
        image.preserveAspect = true;
        image.raycastTarget = false;
        // Hidden until its turn in the sequence.
        image.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        // The marks are added from left to right, in the order SubLogos returned them.
        view.subLogos.push_back(&image);
    }

    auto& layout = root.AddComponent<ScreenLayout>();
    using P = ScreenLayout::Placement;
    layout.blocks = {{eng::ui::RectOf(block), P{}, P{}}};
    return view;
}

}  // namespace UI::Screens
