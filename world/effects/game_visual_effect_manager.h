#pragma once
// Plays the board's particle effects (slides, placements, merges, power-ups) from pools of
// ready-made particle systems, one pool per kind, and takes each system back when its effect
// has run or its caller stops it. One exists, reached through Instance().

#include <cstdint>
#include <functional>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng {
class ParticleSystem;
}

namespace Vornhelm::Managers {

class GameVisualEffectManager : public eng::Component {
public:
    enum class VisualEffectType : std::int32_t {
        Slide = 0,
        Build = 1,
        Merge = 2,
        MergePowerUp = 3,
        LevelPowerUp = 4,
        LeafExplosion = 5,
    };

    static GameVisualEffectManager* Instance() { return instance_; }
    static bool HasInstance() { return instance_ != nullptr; }

    // A system of that kind playing at the world position, or none when the kind has no
    // pool. A looping play stays out until stopped; any other goes back by itself.
    eng::ParticleSystem* PlayVFX(VisualEffectType type, const eng::Vec3& position, bool looping,
                                 std::function<void()> onComplete);
    // As PlayVFX, but the system starts playing after delay seconds.
    eng::ParticleSystem* PlayVFXDelayed(VisualEffectType type, const eng::Vec3& position,
                                        float delay, bool looping,
                                        std::function<void()> onComplete);
    // Hands a playing system back on the next frame.
    void StopVFX(eng::ParticleSystem* system, VisualEffectType type);
    // Hands it back at once.
    void StopVFXInstant(eng::ParticleSystem* system, VisualEffectType type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static GameVisualEffectManager* instance_;
};

}  // namespace Vornhelm::Managers
