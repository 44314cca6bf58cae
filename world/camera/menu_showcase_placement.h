#pragma once
// Keeps the island behind the menus, and every menu camera spot with it, clear of the board
// a game leaves behind: that board stays in the world until the next game starts, however
// far it has grown and however it was turned. Each time the island is shown it starts from
// where the scene put it; when the board would touch it or stand in any menu view, island and
// spots move together, by the shortest move along one ground axis that clears the board.

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "framework/databases/camera_menu_position.h"
#include "world/decorations/scene_ref.h"

namespace eng {
class SceneObject;
}

namespace Utils {

class MenuShowcasePlacement : public eng::Component {
public:
    // The heights between which the menus' views are kept free of the board: from the foot
    // of its cliffs to above its tallest item.
    static constexpr float kLowestPoint = -12.0f;
    static constexpr float kHighestPoint = 24.0f;
    // The widest screen the views are measured for (width over height).
    static constexpr float kWidestAspect = 2.4f;

    // Scene data: the board's root (everything shown below it is kept clear) and the resource
    // database's spots, which move with the island.
    eng::SceneObject* board = nullptr;
    std::vector<CameraMenuPosition>* spots = nullptr;
    // Room kept between the board and anything the menus show, in world units.
    float margin = 12.0f;

    // Puts island and spots back where the scene had them, then moves both as far as the
    // board needs. Runs each time the island is shown.
    void KeepClear();
    // How far island and spots stand from where the scene put them.
    eng::Vec3 Offset() const { return offset_; }

    // The ground a camera at the pose can show between the two heights, as a box (its height
    // is that of the camera's reach): the camera's own place and where the edges of its view
    // meet the lowest and highest points, out to its far plane.
    static eng::Bounds ViewReach(const CameraMenuPosition& pose, float fieldOfView, float aspect,
                                 float farPlane);
    // The shortest move along one ground axis (+z, -z, +x, -x) after which the region keeps
    // `room` from the board on the ground; zero when it already does.
    static eng::Vec3 ClearingMove(const eng::Bounds& region, const eng::Bounds& board, float room);

protected:
    void OnEnable() override;

private:
    void TakeHome();
    // The region the menus show with the island at home: the island and every menu view.
    eng::Bounds MenuRegion() const;

    SceneRef<eng::SceneObject> board_;
    bool homeTaken_ = false;
    eng::Vec3 home_{0.0f};
    std::vector<CameraMenuPosition> homeSpots_;
    eng::Vec3 offset_{0.0f};
};

}  // namespace Utils
