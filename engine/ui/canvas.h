#pragma once
// The root of an interface tree. It sizes itself to the screen (through a CanvasScaler on the
// same object, when there is one), lays out its tree, hit-tests pointers against its
// graphics and hands the renderer one draw list per frame, drawn in hierarchy order.
// Overlay canvases draw over everything; screen-space canvases draw over their camera's view.
// In both, world space is screen pixels, so the two kinds map screen points the same way.

#include <vector>

#include "engine/core/component.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/overlay_2d.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_mesh.h"

namespace eng::ui {

class Canvas : public Component, public Overlay2DSource {
public:
    enum class RenderMode { Overlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::Overlay;
    // The camera a screen-space canvas belongs to (its render mode's camera); null for
    // overlay canvases.
    const Camera* camera = nullptr;
    // Higher draws on top and is hit first, within its kind.
    int sortOrder = 0;

    const Camera* WorldCamera() const {
        return renderMode == RenderMode::Overlay ? nullptr : camera;
    }
    float ScaleFactor() const { return scale_; }
    // Canvas units: screen pixels divided by the scale factor.
    Vec2 Size() const { return size_; }
    Int2 ScreenSize() const { return screen_; }
    // Layer for the renderer and order for hit tests: overlays above screen-space canvases.
    int Order() const;

    // Scale, own rect, layout groups and every rect's transform, for this screen size.
    void UpdateLayout(Int2 screenSize);
    // Fills the draw list from the tree as it is now.
    const DrawList2D& BuildDrawList();
    const DrawList2D& DrawList() const { return list_; }

    // Every raycast target under the screen point, nearest first.
    void Raycast(Vec2 screen, std::vector<RaycastHit>& out) const;

    void Collect2D(Int2 targetSize, std::vector<Layer2D>& out) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Clip {
        bool on = false;
        Rect rect;  // canvas units
    };
    void Draw(SceneObject& object, float alpha, Clip clip);
    void Hit(SceneObject& object, Vec2 screen, bool blocks, Clip clip, int& depth,
             std::vector<RaycastHit>& out) const;
    Rect UnitsRectOf(const SceneObject& object) const;

    float scale_ = 1.0f;
    Vec2 size_{1.0f};
    Int2 screen_{0, 0};
    DrawList2D list_;
    UiMesh scratch_;
};

}  // namespace eng::ui
