#pragma once
// How flat 2D layers (the interface's canvases) reach the renderer: a source registers
// itself, and after the 3D picture and its post-processing the renderer asks every source
// for its draw lists and draws them in ascending layer order, each list's canvas stretched
// over the target. Screen-space canvases use layers below kOverlayLayer, overlay canvases
// kOverlayLayer and above, so the overlay is always on top.

#include <vector>

#include "engine/render/draw_list_2d.h"

namespace eng {

class Camera;

struct Layer2D {
    int layer = 0;
    const DrawList2D* list = nullptr;
    // A screen-space canvas is drawn only into its own camera's picture; nullptr draws the
    // list into whatever reaches the screen.
    const Camera* camera = nullptr;
};

inline constexpr int kScreenSpaceLayer = 0;
inline constexpr int kOverlayLayer = 1000;

class Overlay2DSource {
public:
    virtual ~Overlay2DSource();
    // Called once per rendered frame, before drawing, with the target's size in pixels.
    // The lists must stay alive until the next call.
    virtual void Collect2D(Int2 targetSize, std::vector<Layer2D>& out) = 0;
};

// The sources that the renderer draws. Sources add themselves when they come to life and
// remove themselves when they die (the Overlay2DSource destructor does that too).
class Overlay2DRegistry {
public:
    static void Add(Overlay2DSource* source);
    static void Remove(Overlay2DSource* source);
    static const std::vector<Overlay2DSource*>& Sources();
    // Every source's layers for this frame, sorted by layer (stable).
    static std::vector<Layer2D> CollectAll(Int2 targetSize);
};

}  // namespace eng
