#pragma once
// The games service as the game reaches it (sign-in, achievement progress, leaderboards).
// Made by the launch, which calls Initialize once before the logo wait. The service itself
// is not connected yet: Initialize signs in to nothing.

namespace Vornhelm::Platforms {

class PlatformManager {
public:
    void Initialize() { initialized_ = true; }
    bool Initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace Vornhelm::Platforms
