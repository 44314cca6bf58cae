// The gamepad presence watch the application runs every frame: one event when a gamepad
// comes and one when it goes, devices named "uinput" ignored, and the running game's polling
// clearing the interface selection while a gamepad is present.
#include <gtest/gtest.h>

#include <vector>

#include "app_fixture.h"
#include "engine/ui/event_system.h"
#include "framework/input/controller_input_manager.h"

namespace {

using Vornhelm::Input::ControllerInputManager;

class ControllerTest : public ::testing::Test {
protected:
    ControllerTest() {
        ControllerInputManager::connected = false;
        handler_ = ControllerInputManager::OnControllerConnectionUpdate.Add(
            [this](bool connected) { seen.push_back(connected); });
    }
    ~ControllerTest() override {
        ControllerInputManager::OnControllerConnectionUpdate.Remove(handler_);
        ControllerInputManager::connected = false;
    }

    test::AppWorld world;
    std::vector<bool> seen;

private:
    eng::HandlerId handler_;
};

TEST_F(ControllerTest, APadComingAndGoingIsReportedOnceEach) {
    world.h.StepFrames(2);
    EXPECT_TRUE(seen.empty());
    world.input().InjectGamepadAdded(3, "Pad", eng::GamepadFamily::Other);
    world.h.StepFrames(3);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(ControllerInputManager::connected);
    world.input().InjectGamepadRemoved(3);
    world.h.StepFrames(3);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ControllerInputManager::connected);
}

TEST_F(ControllerTest, AVirtualDeviceNeverCounts) {
    world.input().InjectGamepadAdded(4, "Steam Virtual uinput", eng::GamepadFamily::Other);
    world.h.StepFrames(2);
    world.input().InjectGamepadAdded(5, "Pad", eng::GamepadFamily::Other, "uinput pad");
    world.h.StepFrames(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(ControllerInputManager::connected);
}

TEST_F(ControllerTest, PollingClearsTheSelectionWhileAPadIsPresent) {
    eng::SceneObject& button = world.h.scene().Create("Button");
    auto* events = eng::ui::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    ControllerInputManager part;
    events->SetSelected(&button);
    part.UpdateController();
    EXPECT_EQ(events->CurrentSelected(), &button);

    world.input().InjectGamepadAdded(3, "Pad", eng::GamepadFamily::Other);
    world.h.StepFrames(1);
    ASSERT_TRUE(ControllerInputManager::connected);
    events->SetSelected(&button);
    part.UpdateController();
    EXPECT_EQ(events->CurrentSelected(), nullptr);
    EXPECT_FALSE(ControllerInputManager::GetButton(eng::GamepadButton::Count,
                                                   Vornhelm::Input::Enum::InputState::Down, false));
}

}  // namespace
