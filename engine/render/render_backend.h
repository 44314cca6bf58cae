#pragma once
// The seam between the scene side and a GPU. The GL backend draws frames; without one
// (headless) nothing is drawn and render textures read as their clear colour.

#include <vector>

#include "engine/render/rect.h"
#include "engine/render/render_frame.h"
#include "engine/render/texture.h"

namespace eng {

class RenderTexture;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws one camera's picture into the target (nullptr: the window's back buffer).
    virtual void Render(const RenderFrame& frame, RenderTexture* target) = 0;
    // Draws only 2D layers over the back buffer (a frame without any camera).
    virtual void Render2D(Int2 targetSize, const std::vector<Layer2D>& layers,
                          RenderTexture* target) = 0;
    // Reads pixels of a target, rows bottom-up; false when it cannot.
    virtual bool ReadPixels(const RenderTexture& source, RectInt block,
                            std::vector<Color32>& out) = 0;
    virtual const char* Name() const = 0;
};

}  // namespace eng
