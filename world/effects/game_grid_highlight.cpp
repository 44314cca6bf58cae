#include "world/effects/game_grid_highlight.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

void GameGridHighlight::ShowAt(const eng::Vec3& position, bool occupied, bool useColor) {
    if (!highlight)
        return;
    TurnOnHighLight();
    highlight->transform().SetPosition(position);
    if (!useColor)
        return;
    eng::Color tint = occupied ? occupiedColor : highlightColor;
    // The marker's own copies, so the template and other copies keep their colours; a frame
    // or glow below the marker takes the same tint.
    for (eng::Renderer* renderer :
         highlight->gameObject().GetComponentsInChildren<eng::Renderer>(true)) {
        if (eng::Material* material = renderer->GetMaterial())
            material->SetColor(tint);
    }
}

void GameGridHighlight::TurnOffHighLight() {
    if (highlight && highlight->gameObject().ActiveSelf())
        highlight->gameObject().SetActive(false);
}

void GameGridHighlight::TurnOnHighLight() {
    if (highlight && !highlight->gameObject().ActiveSelf())
        highlight->gameObject().SetActive(true);
}

bool GameGridHighlight::IsShown() const {
    return highlight && highlight->gameObject().ActiveSelf();
}
