#pragma once
// Keeps a label as opaque as an image it belongs with, so that text written under a logo
// fades in with the logo's own fade.

#include "engine/base/lifetime.h"
#include "engine/core/component.h"

namespace eng::ui {
class Image;
}

namespace UI::Screens {

class FollowImageAlpha : public eng::Component {
public:
    void Follow(eng::ui::Image* image);

protected:
    void LateUpdate() override;

private:
    eng::ui::Image* image_ = nullptr;
    eng::LifeHandle imageAlive_;
};

}  // namespace UI::Screens
