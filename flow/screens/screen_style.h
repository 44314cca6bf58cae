#pragma once
// The look the menu screens share: one palette with the in-game interface (cream cards, warm
// ink, leaf green for going on, coral for removing), the sizes of their parts in canvas
// units (a 1920 by 1080 reference; a phone held upright is about 860 wide) and the rounded
// shapes they are drawn with.

#include <memory>

#include "engine/base/math.h"

namespace eng {
class Sprite;
}

namespace UI::Screens::Style {

inline constexpr eng::Color kCream{0.996f, 0.969f, 0.902f, 1.0f};
inline constexpr eng::Color kCreamDeep{0.949f, 0.902f, 0.800f, 1.0f};
inline constexpr eng::Color kInk{0.322f, 0.227f, 0.157f, 1.0f};
inline constexpr eng::Color kInkSoft{0.322f, 0.227f, 0.157f, 0.72f};
inline constexpr eng::Color kShadow{0.08f, 0.06f, 0.04f, 0.32f};
inline constexpr eng::Color kLeaf{0.467f, 0.788f, 0.357f, 1.0f};
inline constexpr eng::Color kLeafDeep{0.337f, 0.635f, 0.259f, 1.0f};
inline constexpr eng::Color kGold{1.0f, 0.792f, 0.275f, 1.0f};
inline constexpr eng::Color kCoral{0.929f, 0.435f, 0.380f, 1.0f};
inline constexpr eng::Color kSky{0.329f, 0.612f, 0.925f, 1.0f};
inline constexpr eng::Color kTrack{0.16f, 0.12f, 0.09f, 0.22f};
inline constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr eng::Color kDim{0.05f, 0.07f, 0.1f, 0.55f};
inline constexpr eng::Color kNight{0.06f, 0.1f, 0.09f, 1.0f};

inline constexpr float kCardCorner = 40.0f;
inline constexpr float kButtonHeight = 96.0f;
inline constexpr float kTitleSize = 72.0f;
inline constexpr float kButtonText = 40.0f;
inline constexpr float kBodyText = 32.0f;
inline constexpr float kSmallText = 24.0f;
// Room kept between a card and the edge of the safe area.
inline constexpr float kScreenMargin = 32.0f;

// The shapes every part of a view shares, made once per view and tinted by each image.
struct Art {
    Art();
    std::shared_ptr<eng::Sprite> card;
    std::shared_ptr<eng::Sprite> pill;
    std::shared_ptr<eng::Sprite> small;
    std::shared_ptr<eng::Sprite> ring;
    std::shared_ptr<eng::Sprite> shadow;
    std::shared_ptr<eng::Sprite> disc;
};

}  // namespace UI::Screens::Style
