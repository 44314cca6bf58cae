#pragma once
// Draws a model in software from the game's high three-quarter view, lit by a warm sun, into
// a square picture with a clear background: item icons where no GPU is at hand.

#include <memory>

#include "engine/render/texture.h"
#include "world/art/model.h"

namespace Vornhelm::Art {

// The view icons are taken from, in degrees (pitch down, yaw as the game camera's).
inline constexpr float kIconPitch = 32.0f;
inline constexpr float kIconYaw = -40.0f;

// How a model sits in its icon: the view's axes, the point at the picture's centre and the
// width of the square the picture covers, fitted to the model's outline from that view.
struct IconView {
    eng::Vec3 forward, right, up;
    eng::Vec3 center;
    float span = 1.0f;
};
IconView FitIconView(const Model& model);

std::shared_ptr<eng::Texture> RasterizeModel(const Model& model, int size);

}  // namespace Vornhelm::Art
