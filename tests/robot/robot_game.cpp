/*
 * Plays the game from outside: it builds an engine harness and the game on top, injects mouse,
 * touch and key input, and steps frames so that the game reacts. Objects, world points and tiles
 * are first turned into screen points, or into nothing when they fall off the screen, and the
 * gestures take such points. Gestures advance through Frame, so onFrame runs after each step. Held
 * buttons and fingers are remembered, so ReleaseAll can end a gesture that was left open.
 */
#include "robot_game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "flow/scene/game_runtime.h"
#include "flow/states/game_running_game_state.h"
#include "framework/transitions/game_transition_animation.h"

namespace robot {

RobotGame::RobotGame(const std::filesystem::path& dataFolder, std::uint64_t engineSeed,
                     eng::Int2 screen)
    : screen_(screen) {
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    // Set before the harness and the game are built, so that it is in force during their
    // construction; the last argument replaces a value already in the environment.
    setenv("MARROWFEN_DATA_DIR", dataFolder.c_str(), 1);
    harness_ = std::make_unique<test::Harness>(60, screen);
    // Seeded before the game is made, so random draws during its set-up repeat with the seed too.
    harness_->engine().random().Seed(engineSeed);
    game_ = std::make_unique<Game::GameRuntime>(harness_->engine(),
                                                Game::GameSceneSettings{MARROWFEN_ASSET_DIR});
}

RobotGame::~RobotGame() {
    // The game was given a reference to the harness's engine, so it has to go first.
    game_.reset();
    harness_.reset();
}

Vornhelm::Managers::GameApplication& RobotGame::App() {
    return *game_->Objects().application;
}

eng::InputSystem& RobotGame::Input() {
    return *eng::InputSystem::Current();
}

void RobotGame::Frame() {
    harness_->StepFrames(1);
    if (onFrame)
        onFrame();
}

void RobotGame::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

std::int64_t RobotGame::FrameCount() const {
    return harness_->FrameCount();
}

// ---- reading

Vornhelm::State::BaseState* RobotGame::Current() {
    return App().CurrentState();
}

Grid::GameGrid* RobotGame::Board() {
    return App().gridManager;
}

States::GameRunningGameState* RobotGame::Running() {
    return App().GetState<States::GameRunningGameState>();
}

UI::Screens::GameRunningView* RobotGame::RunningView() {
    States::GameRunningGameState* running = Running();
    return running ? running->View() : nullptr;
}

bool RobotGame::TransitionOn() {
    Vornhelm::UI::GameTransitionAnimation* transition = App().transition;
    return transition && transition->gameObject().ActiveInHierarchy();
}

bool RobotGame::OnScreen(eng::Vec2 point) const {
    // A margin of one pixel: on a screen 100 wide, x from 1 to 99 counts.
    return point.x >= 1.0f && point.y >= 1.0f && point.x <= float(screen_.x) - 1.0f &&
           point.y <= float(screen_.y) - 1.0f;
}

std::optional<eng::Vec2> RobotGame::PointOf(const eng::SceneObject* object) {
    if (!object)
        return std::nullopt;
    const eng::ui::RectTransform* rect = eng::ui::RectOf(*object);
    if (!rect)
        return std::nullopt;
    eng::Vec3 c = rect->WorldCenter();
    eng::Vec2 point(c.x, c.y);
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !OnScreen(point))
        return std::nullopt;
    return point;
}

std::optional<eng::Vec2> RobotGame::PointOfWorld(const eng::Vec3& world) {
    eng::Camera* camera = App().LastMainCamera();
    if (!camera)
        return std::nullopt;
    eng::Vec3 p = camera->WorldToScreenPoint(world);
    eng::Vec2 point(p.x, p.y);
    // A point behind the camera can still project onto the screen, so depth is checked as well.
    // Written as a negation, the test also turns away a depth that is not a number.
    if (!(p.z > 0.0f) || !std::isfinite(p.x) || !std::isfinite(p.y) || !OnScreen(point))
        return std::nullopt;
    return point;
}

std::optional<eng::Vec2> RobotGame::PointOfTile(const Grid::GameGridTile* tile) {
    if (!tile)
        return std::nullopt;
    // The ground under the tile's centre: board input casts its rays onto the ground, and a
    // point on the tile's raised top would land on the ground of a cell further back.
    eng::Vec3 centre = tile->transform().Position();
    centre.y = 0.0f;
    return PointOfWorld(centre);
}

bool RobotGame::Pressable(const eng::ui::Selectable* control) {
    // Covers the control's own state and place only; another control lying on top is not noticed.
    return control && control->gameObject().ActiveInHierarchy() && control->IsInteractable() &&
           PointOf(&control->gameObject()).has_value();
}

// ---- the hands

void RobotGame::MouseClick(eng::Vec2 at, int holdFrames) {
    Input().InjectMouseMove(at);
    mouseAt_ = at;
    Frame();
    Input().InjectMouseButton(eng::MouseButton::Left, true);
    mouseDown_ = true;
    // Held for at least one frame, even if 0 is passed, so press and release never fall in the
    // same frame.
    Frames(std::max(1, holdFrames));
    Input().InjectMouseButton(eng::MouseButton::Left, false);
    mouseDown_ = false;
    Frame();
}

void RobotGame::TouchTap(int finger, eng::Vec2 at, int holdFrames) {
    Input().InjectTouchDown(finger, at);
    fingersDown_.push_back(finger);
    Frames(std::max(1, holdFrames));
    TouchRelease(finger, at);
}

void RobotGame::MouseDrag(const std::vector<eng::Vec2>& path, int framesPerPoint, bool release) {
    if (path.empty())
        return;
    Input().InjectMouseMove(path.front());
    mouseAt_ = path.front();
    Frame();
    Input().InjectMouseButton(eng::MouseButton::Left, true);
    mouseDown_ = true;
    Frame();
    // With a single point the loop does nothing, leaving a press and release in place. Without
    // release the button stays down for a later MouseRelease or ReleaseAll.
    for (std::size_t i = 1; i < path.size(); ++i) {
        Input().InjectMouseMove(path[i]);
        mouseAt_ = path[i];
        Frames(std::max(1, framesPerPoint));
    }
    if (release)
        MouseRelease(path.back());
}

void RobotGame::TouchDrag(int finger, const std::vector<eng::Vec2>& path, int framesPerPoint,
                          bool release) {
    if (path.empty())
        return;
    Input().InjectTouchDown(finger, path.front());
    fingersDown_.push_back(finger);
    Frame();
    for (std::size_t i = 1; i < path.size(); ++i) {
        Input().InjectTouchMove(finger, path[i]);
        Frames(std::max(1, framesPerPoint));
    }
    if (release)
        TouchRelease(finger, path.back());
}

void RobotGame::MouseRelease(eng::Vec2 at) {
    Input().InjectMouseMove(at);
    mouseAt_ = at;
    Input().InjectMouseButton(eng::MouseButton::Left, false);
    mouseDown_ = false;
    Frame();
}

void RobotGame::TouchRelease(int finger, eng::Vec2 at) {
    Lift(finger, at);
    Frame();
}

// Steps no frame, so Pinch can lift both fingers within one.
void RobotGame::Lift(int finger, eng::Vec2 at) {
    Input().InjectTouchUp(finger, at);
    fingersDown_.erase(std::remove(fingersDown_.begin(), fingersDown_.end(), finger),
                       fingersDown_.end());
}

void RobotGame::Key(eng::Key key, int holdFrames) {
    Input().InjectKey(key, true);
    Frames(std::max(1, holdFrames));
    Input().InjectKey(key, false);
    Frame();
}

void RobotGame::Wheel(float notches) {
    Input().InjectWheel(notches);
    Frame();
}

void RobotGame::Pinch(eng::Vec2 centre, float d0, float d1, int frames) {
    const int a = 7001;
    const int b = 7002;
    // Each finger sits half the distance from the centre: 200 apart means 100 to either side.
    auto at = [&](float d, float side) { return centre + eng::Vec2(side * d * 0.5f, 0.0f); };
    Input().InjectTouchDown(a, at(d0, -1.0f));
    Input().InjectTouchDown(b, at(d0, 1.0f));
    fingersDown_.push_back(a);
    fingersDown_.push_back(b);
    Frame();
    frames = std::max(1, frames);
    for (int i = 1; i <= frames; ++i) {
        // Moves evenly and ends on d1: from 100 to 200 in 4 frames gives 125, 150, 175, 200.
        float d = d0 + (d1 - d0) * float(i) / float(frames);
        Input().InjectTouchMove(a, at(d, -1.0f));
        Input().InjectTouchMove(b, at(d, 1.0f));
        Frame();
    }
    Lift(a, at(d1, -1.0f));
    Lift(b, at(d1, 1.0f));
    Frame();
}

void RobotGame::ReleaseAll() {
    // Lift would erase from the list being walked, so the touches are ended directly and the list
    // cleared afterwards. Finger positions are not kept, so the last mouse position stands in.
    for (int finger : fingersDown_)
        Input().InjectTouchUp(finger, mouseAt_);
    fingersDown_.clear();
    if (mouseDown_)
        Input().InjectMouseButton(eng::MouseButton::Left, false);
    mouseDown_ = false;
    Frame();
}

}  // namespace robot
