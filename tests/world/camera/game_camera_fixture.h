#pragma once
// A headless scene with the main camera carrying GameCamera, and a board stand-in whose
// tiles are plain scene objects at cell centres (10-unit cells, cell (x, y) centred at
// (10x + 5, 0, 10y + 5)).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/input/input_board.h"
#include "support/harness.h"
#include "world/camera/game_camera.h"

namespace camera_test {

struct TileBoard : Vornhelm::Input::InputBoard {
    std::vector<const eng::Transform*> tiles;

    bool HasArmedPowerUp() const override { return false; }
    void OnGridMovePosition(const eng::Vec3&) override {}
    bool OnGridPosition(const eng::Vec3&) override { return false; }
    void RotateBoardTween(float, float) override {}
    std::vector<const eng::Transform*> TileTransforms() const override { return tiles; }
};

class GameCameraTest : public ::testing::Test {
protected:
    GameCameraTest() {
        cameraObject = &harness.scene().Create("Main Camera");
        camera = &cameraObject->AddComponent<eng::Camera>();
        camera->SetMain(true);
        gameCamera = &cameraObject->AddComponent<GameCamera>();
    }

    void AddTile(int x, int y) {
        eng::SceneObject& tile = harness.scene().Create("Tile");
        tile.transform().SetPosition({x * 10.0f + 5.0f, 0.0f, y * 10.0f + 5.0f});
        board.tiles.push_back(&tile.transform());
    }
    void AddSquareBoard(int size) {
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                AddTile(x, y);
    }

    eng::Vec3 Position() const { return cameraObject->transform().Position(); }
    // Downward tilt in degrees, read from where the camera looks.
    float Pitch() const {
        return std::asin(-cameraObject->transform().Forward().y) * eng::kRad2Deg;
    }
    float Yaw() const {
        eng::Vec3 f = cameraObject->transform().Forward();
        return std::atan2(f.x, f.z) * eng::kRad2Deg;
    }
    eng::Vec3 ViewCentreOnGround() const {
        eng::Vec3 g;
        EXPECT_TRUE(gameCamera->TryGetScreenCenterGroundPoint(g));
        return g;
    }

    test::Harness harness;
    eng::SceneObject* cameraObject = nullptr;
    eng::Camera* camera = nullptr;
    GameCamera* gameCamera = nullptr;
    TileBoard board;
};

}  // namespace camera_test
