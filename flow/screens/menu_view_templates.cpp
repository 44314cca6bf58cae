/*
 * Connects the name of each menu view to the function that builds it, and does the same for the
 * save slot, whose builder also needs a picture shared between slots.
 */
#include "flow/screens/menu_view_templates.h"

#include <memory>
#include <string>

#include "engine/core/templates.h"
#include "engine/render/sprite.h"
#include "flow/screens/game_load_game_view.h"
#include "flow/screens/game_options_view.h"
#include "flow/screens/menu_views.h"
#include "flow/screens/save_slot_template.h"
#include "flow/screens/view_builders.h"
#include "world/art/icons.h"

namespace UI::Screens {

namespace {

// The slot shows its picture at 140 canvas units.
constexpr int kSlotPicturePixels = 160;

template <typename View>
std::string PathOf() {
    // GameEndView gives "Views/GameEndView", so a changed ViewName() changes the key too.
    return "Views/" + std::string(View::ViewName());
}

}  // namespace

void RegisterMenuViewTemplates(eng::Templates& templates) {
    templates.Register(PathOf<GameMainMenuView>(), BuildMainMenuView);
    templates.Register(PathOf<GameOptionsView>(), BuildOptionsView);
    templates.Register(PathOf<GameCreditsView>(), BuildCreditsView);
    templates.Register(PathOf<GameNewGameView>(), BuildNewGameView);
    templates.Register(PathOf<GameLoadGameView>(), BuildLoadGameView);
    templates.Register(PathOf<GameEndView>(), BuildEndView);
    // Every slot shows the same default picture: drawn once, on the first slot made.
    auto picture = std::make_shared<std::shared_ptr<eng::Sprite>>();
    // The lambda copies the outer pointer, so the cell lives on after this function and copies of
    // the lambda share one sprite.
    templates.Register(kSaveSlotTemplate, [picture](eng::SceneObject& root) {
        // Still null if the drawing gave nothing, so the next slot tries again.
        if (!*picture)
            *picture = Vornhelm::Art::DefaultSlotPicture(kSlotPicturePixels);
        BuildSaveSlot(root, *picture);
    });
}

}  // namespace UI::Screens
