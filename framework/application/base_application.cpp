/*
 * Passes the engine's frame, fixed-step and pause calls to whichever state is current, skipping
 * them when there is none. Around that it watches the screen's shape, polls for controllers and
 * remembers the main camera. The orientation flag and event are static, so listeners need no
 * application object.
 */
#include "framework/application/base_application.h"

#include <algorithm>

#include "engine/base/lifetime.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/sdl/system_services.h"
#include "framework/input/input_manager.h"
#include "framework/options/global_options.h"

using Vornhelm::Options::GlobalOptions;
using Vornhelm::Options::Enums::OptionsType;

eng::Event<bool> BaseApplication::OnOrientationUpdate;
bool BaseApplication::isHorizontalOrientation_ = false;

namespace {
BaseApplication* gCurrent = nullptr;
eng::LifeHandle gCurrentAlive;
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// InputManager, and unique_ptr needs the complete type to delete it.
BaseApplication::BaseApplication() = default;

BaseApplication::~BaseApplication() = default;

// The raw pointer is returned only while its life handle holds, so a destroyed application reads
// as null even if StopBeingCurrent was not called.
BaseApplication* BaseApplication::Current() {
    return gCurrentAlive ? gCurrent : nullptr;
}

void BaseApplication::BecomeCurrent() {
    gCurrent = this;
    gCurrentAlive = Handle();
}

void BaseApplication::StopBeingCurrent() {
    // Only the current object may clear the entry; another copy going away leaves it alone.
    if (gCurrent == this) {
        gCurrent = nullptr;
        gCurrentAlive = {};
    }
}

void BaseApplication::SetInputManager(std::unique_ptr<Vornhelm::Input::InputManager> manager) {
    inputManager_ = std::move(manager);
}

// Without a running engine the request is dropped, not kept for later. Otherwise 10 becomes 24 and
// 240 becomes 120.
void BaseApplication::SetFrameRate(int value) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine)
        return;
    engine->SetVSyncCount(0);
    engine->SetTargetFrameRate(std::clamp(value, kMinFrameRate, kMaxFrameRate));
}

eng::Camera* BaseApplication::LastMainCamera() const {
    return lastMainCameraAlive_ ? lastMainCamera_ : nullptr;
}

void BaseApplication::Update() {
    if (Vornhelm::State::BaseState* state = CurrentState())
        state->UpdateState();
    // Runs after the state's update, so on the frame the screen turns the state still reads the
    // old orientation.
    UpdateOrientation(false);
    if (inputManager_)
        inputManager_->CheckControllers();
}

void BaseApplication::LateUpdate() {
    if (Vornhelm::State::BaseState* state = CurrentState())
        state->LateUpdateState();
    eng::Camera* main = eng::Camera::Main();
    eng::Camera* last = LastMainCamera();
    // Compares the owning objects, not the cameras. A destroyed last camera reads as null here, so
    // the record is refreshed, or cleared when there is no main camera.
    if (last && main && &main->gameObject() == &last->gameObject())
        return;
    lastMainCamera_ = main;
    lastMainCameraAlive_ = main ? main->Handle() : eng::LifeHandle{};
}

void BaseApplication::FixedUpdate() {
    if (Vornhelm::State::BaseState* state = CurrentState())
        state->FixedUpdateState();
}

void BaseApplication::OnApplicationPause(bool paused) {
    if (Vornhelm::State::BaseState* state = CurrentState())
        state->OnApplicationPause(paused);
}

void BaseApplication::UpdateOrientation(bool force) {
    eng::Rect safeArea = eng::Screen::SafeArea();
    eng::Int2 size = eng::Screen::Size();
    eng::ScreenOrientation orientation = eng::Screen::Orientation();
    bool changed = safeArea != lastSafeArea_ || size.x != lastScreenSize_.x ||
                   size.y != lastScreenSize_.y || orientation != orientation_;
    if (!force && !changed)
        return;
    // Everything is stored before the event is raised, so a listener reads the new values and an
    // unforced call from inside it finds no change. The event can repeat the same value, for
    // example when only the safe area moved. A square screen counts as not horizontal.
    lastScreenSize_ = size;
    orientation_ = orientation;
    lastSafeArea_ = safeArea;
    isHorizontalOrientation_ = size.x > size.y;
    OnOrientationUpdate.Raise(isHorizontalOrientation_);
}

void BaseApplication::VibrateSoft() {
    if (GlobalOptions::GetBool(OptionsType::Vibrations) && eng::services::HasVibrator())
        eng::services::Vibrate(kSoftVibrationMs);
}

void BaseApplication::VibrationSelection() {
    if (GlobalOptions::GetBool(OptionsType::Vibrations) && eng::services::HasVibrator())
        eng::services::Vibrate(kPopVibrationMs);
}

void BaseApplication::VibrationFeedbackRigid() {
    if (GlobalOptions::GetBool(OptionsType::Vibrations) && eng::services::HasVibrator())
        eng::services::Vibrate(kPopVibrationMs);
}

void BaseApplication::VibrationFeedbackError() {
    // Asks as the others do, and then has nothing to play.
    if (GlobalOptions::GetBool(OptionsType::Vibrations))
        (void)eng::services::HasVibrator();
}

void BaseApplication::SetMobileResolution() {
    eng::Int2 size = eng::Screen::Size();
    // The cast drops the fraction: 1920 x 1080 gives 1280 x 720. It works from the current size,
    // so repeated calls keep shrinking the picture.
    auto width = static_cast<int>(size.x * 0.666667);
    auto height = static_cast<int>(size.y * 0.666667);
    eng::Screen::SetResolution(width, height, true);
}

void BaseApplication::DirectlyOpen() {
    Vornhelm::Managers::OpenAddress(externalLinks.StorePage(), "store page");
}
