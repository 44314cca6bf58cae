#pragma once
// Applies a post-processing profile to every camera (a global volume). With several,
// the enabled one with the highest priority wins.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/post_processing.h"

namespace eng {

class PostVolume : public Component {
public:
    std::shared_ptr<PostProfile> profile = PostProfile::Create();
    bool isGlobal = true;
    float priority = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
