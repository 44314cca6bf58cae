#pragma once
// Plays the board's particle effects (slides, placements, merges, power-ups) from pools of
// ready-made particle systems, one pool per kind, and takes each system back when its effect
// has run or its caller stops it. One exists, reached through Instance().

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "engine/routine/waits.h"
#include "framework/databases/template_of.h"
#include "framework/pool/game_object_pool.h"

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

    using ParticlePool = GameObjectPool<eng::ParticleSystem>;

    // One row of the effect table: the kind's template and how its pool is sized.
    struct VFXParticleObject {
        VisualEffectType type = VisualEffectType::Slide;
        Databases::TemplateOf<eng::ParticleSystem> particleSystem;
        // Not read: whether a play loops is the caller's choice.
        bool looping = false;
        int poolSizePerVFX = 10;
        int increaseFactorPerVFX = 2;
    };

    // Seconds after a play at which its callback comes, at the latest.
    static constexpr float kCallbackSeconds = 0.5f;

    GameVisualEffectManager();

    static GameVisualEffectManager* Instance() { return instance_; }
    static bool HasInstance() { return instance_ != nullptr; }
    static std::string_view TypeName(VisualEffectType type);

    // The effect table, at most one row per kind; read once, when the manager is created.
    std::vector<VFXParticleObject> visualEffectsParticles;

    // A system of that kind playing at the world position, or none when the kind has no
    // pool. A looping play stays out until stopped; any other goes back by itself once its
    // last particle can have died, calling back half a second after the play (or at its end
    // when it is shorter).
    eng::ParticleSystem* PlayVFX(VisualEffectType type, const eng::Vec3& position, bool looping,
                                 std::function<void()> onComplete);
    // As PlayVFX, but the system starts playing after delay seconds.
    eng::ParticleSystem* PlayVFXDelayed(VisualEffectType type, const eng::Vec3& position,
                                        float delay, bool looping,
                                        std::function<void()> onComplete);
    // Hands a playing system back on the next frame. Its play's own return and callback are
    // called off, so a system handed out again later is never taken back by an old play.
    void StopVFX(eng::ParticleSystem* system, VisualEffectType type);
    // Hands it back at once.
    void StopVFXInstant(eng::ParticleSystem* system, VisualEffectType type);

    // The play a system is out with now, 0 when it is not out. A caller that keeps a system
    // to stop it later keeps this token with it: the system may have gone back by itself and
    // be out with someone else's play by then.
    std::uint64_t PlayOf(const eng::ParticleSystem* system) const;
    // As StopVFXInstant, but only while the system is still out with that play.
    void StopPlayInstant(eng::ParticleSystem* system, std::uint64_t play, VisualEffectType type);

    // The kind's pool; null when the table has no row for it.
    const ParticlePool* PoolFor(VisualEffectType type) const;
    // Out with a play and not yet handed back.
    bool IsPlaying(const eng::ParticleSystem* system) const;
    // How long after its play a system goes back: its duration plus its longest start
    // lifetime, so that its last particle has had time to die.
    static float RunTime(const eng::ParticleSystem& system);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A system out with a play: its pool and the routine that will hand it back.
    struct Play {
        VisualEffectType type = VisualEffectType::Slide;
        eng::LifeHandle alive;
        eng::RoutineHandle routine;
        std::uint64_t id = 0;
    };

    void BuildPools();
    eng::ParticleSystem* TakeAndPlace(VisualEffectType type, const eng::Vec3& position);
    std::uint64_t BeginPlay(eng::ParticleSystem* system, VisualEffectType type);
    bool IsCurrentPlay(const eng::ParticleSystem* system, std::uint64_t playId) const;
    // Cancels the play's scheduled return; false when the system is not out with a play.
    bool CancelPlay(const eng::ParticleSystem* system);
    void HandBack(eng::ParticleSystem* system);

    eng::Routine ScheduledReturn(eng::ParticleSystem* system, std::uint64_t playId, float seconds,
                                 std::function<void()> onComplete);
    eng::Routine DelayedPlay(eng::ParticleSystem* system, std::uint64_t playId, float delay,
                             bool looping, std::function<void()> onComplete);

    std::map<VisualEffectType, ParticlePool> particlePools;
    std::unordered_map<const eng::ParticleSystem*, Play> plays_;
    std::uint64_t lastPlayId_ = 0;
    // One wait reused by every return that waits half a second.
    eng::WaitSeconds halfASecond;

    static GameVisualEffectManager* instance_;
};

}  // namespace Vornhelm::Managers
