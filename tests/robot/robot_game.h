#pragma once
// One launch of the game as the robot plays it: a headless engine of a chosen screen size on
// the fixed 60 Hz clock, the game's runtime on a data folder that outlives the launch, and
// the robot's hands: mouse, touches, wheel and keys through the input system, exactly as a
// player's devices feed it. Every frame goes through Frame(), which the referee watches.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/devices.h"
#include "framework/application/game_application.h"
#include "support/harness.h"

namespace eng {
class InputSystem;
class SceneObject;
}  // namespace eng
namespace eng::ui {
class Selectable;
}
namespace Game {
class GameRuntime;
}
namespace Grid {
class GameGrid;
class GameGridTile;
}  // namespace Grid
namespace UI::Screens {
class GameRunningView;
}
namespace States {
class GameRunningGameState;
}

namespace robot {

class RobotGame {
public:
    // Points the game's data folder at dataFolder (made when missing) and launches; the
    // engine's general random source starts from engineSeed.
    RobotGame(const std::filesystem::path& dataFolder, std::uint64_t engineSeed, eng::Int2 screen);
    // The player quits: the game's runtime goes, then the engine.
    ~RobotGame();
    RobotGame(const RobotGame&) = delete;
    RobotGame& operator=(const RobotGame&) = delete;

    test::Harness& Harness() { return *harness_; }
    Vornhelm::Managers::GameApplication& App();
    eng::InputSystem& Input();
    eng::Int2 Screen() const { return screen_; }

    // One frame, then the watcher.
    void Frame();
    void Frames(int count);
    std::function<void()> onFrame;
    std::int64_t FrameCount() const;

    // ---- reading the game
    Vornhelm::State::BaseState* Current();
    template <typename T>
    T* State() {
        return App().GetState<T>();
    }
    template <typename T>
    bool In() {
        T* state = State<T>();
        return state && Current() == static_cast<Vornhelm::State::BaseState*>(state);
    }
    Grid::GameGrid* Board();
    States::GameRunningGameState* Running();
    UI::Screens::GameRunningView* RunningView();
    // The screen transition is switched on (covering, uncovering or holding).
    bool TransitionOn();
    // The middle of an interface object's rect, when it is on the screen.
    std::optional<eng::Vec2> PointOf(const eng::SceneObject* object);
    // Where a world point shows, when it is on the screen and in front of the camera.
    std::optional<eng::Vec2> PointOfWorld(const eng::Vec3& world);
    std::optional<eng::Vec2> PointOfTile(const Grid::GameGridTile* tile);
    // A control a player could press now: active, interactable and on the screen.
    bool Pressable(const eng::ui::Selectable* control);
    bool OnScreen(eng::Vec2 point) const;

    // ---- the hands; each steps the frames its gesture takes
    void MouseClick(eng::Vec2 at, int holdFrames = 1);
    void TouchTap(int finger, eng::Vec2 at, int holdFrames = 1);
    // Pressed at from, moved in steps along the way, released at the last point unless
    // release is false (the pointer is then still down when it returns).
    void MouseDrag(const std::vector<eng::Vec2>& path, int framesPerPoint, bool release = true);
    void TouchDrag(int finger, const std::vector<eng::Vec2>& path, int framesPerPoint,
                   bool release = true);
    void MouseRelease(eng::Vec2 at);
    void TouchRelease(int finger, eng::Vec2 at);
    void Key(eng::Key key, int holdFrames = 1);
    void Wheel(float notches);
    // Two fingers about centre from distance d0 to d1 over the frames.
    void Pinch(eng::Vec2 centre, float d0, float d1, int frames);
    // Lifts every touch and button the robot may still hold (after a failure mid-gesture).
    void ReleaseAll();

private:
    // The finger leaves the screen (no frame).
    void Lift(int finger, eng::Vec2 at);

    eng::Int2 screen_;
    std::unique_ptr<test::Harness> harness_;
    std::unique_ptr<Game::GameRuntime> game_;
    std::vector<int> fingersDown_;
    bool mouseDown_ = false;
    eng::Vec2 mouseAt_{0.0f};
};

}  // namespace robot
