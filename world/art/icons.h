#pragma once
// The game's pictures: every item's icon taken from its model (through the renderer when a
// GPU is there, drawn in software otherwise), the power-up icons (white, for tinting), the
// message banner's icons, the save slot's default picture and the logos.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "world/art/model.h"

namespace Vornhelm::Art {

inline constexpr int kIconSize = 128;

enum class PowerUpIcon { Move, Delete, LevelUp, Merge };
enum class MessageIcon { Error, Success, Notification, Achievement };

// A model's picture on a clear background, filling the square. Renders through the running
// engine's GPU when there is one, else in software; the two look alike.
std::shared_ptr<eng::Texture> ModelPicture(const Model& model, int size = kIconSize);

std::shared_ptr<eng::Sprite> VillageIcon(int tier, int size = kIconSize);
std::shared_ptr<eng::Sprite> ObstacleIcon(int tier, int size = kIconSize);
std::shared_ptr<eng::Sprite> PowerUpIconSprite(PowerUpIcon which, int size = kIconSize);
std::shared_ptr<eng::Sprite> MessageIconSprite(MessageIcon which, int size = 96);
// What a save slot shows before the game has taken its own picture: a little island at sea.
std::shared_ptr<eng::Sprite> DefaultSlotPicture(int size = 256);
// The game's emblem: a windmill on a floating island in a golden ring.
std::shared_ptr<eng::Sprite> GameLogo(int size = 512);
// The marks shown after the logo: the studio's reed and the engine's cog.
std::vector<std::shared_ptr<eng::Sprite>> SubLogos(int size = 256);

}  // namespace Vornhelm::Art
