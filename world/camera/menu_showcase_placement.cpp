/*
 * Works out how far the menu scenery must shift to stay clear of the board, then applies that one
 * shift to the object and to the camera spots alike. KeepClear, run from OnEnable, records the
 * home places once, puts the object back there, measures the drawn board, gets from MenuRegion a
 * single box around scenery and views, and lets ClearingMove pick the shift. Each run starts from
 * the home values, so shifts do not add up over repeated runs. Overlap is judged on boxes in x and
 * z, without regard to height.
 */
#include "world/camera/menu_showcase_placement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Utils {

namespace {

using Enums::CameraSpots;

// The box around what the renderers below the object draw.
std::optional<eng::Bounds> DrawnBounds(const eng::SceneObject& root, bool includeInactive) {
    std::optional<eng::Bounds> all;
    for (const eng::Renderer* renderer :
         root.GetComponentsInChildren<eng::Renderer>(includeInactive)) {
        // With includeInactive set, disabled renderers count as well, so the island's box does not
        // depend on what happens to be hidden. For the board only what is really shown counts.
        if (!includeInactive && !renderer->Enabled())
            continue;
        const eng::Bounds b = renderer->WorldBounds();
        if (!all)
            all = b;
        else
            all->Encapsulate(b);
    }
    return all;
}

// The comparisons are strict, so boxes exactly `room` apart count as clear: with a room of 12, one
// box ending at x = 10 and another starting at x = 22 do not overlap.
bool OverlapOnGround(const eng::Bounds& a, const eng::Bounds& b, float room) {
    const eng::Vec3 aMin = a.Min(), aMax = a.Max(), bMin = b.Min(), bMax = b.Max();
    return aMin.x < bMax.x + room && bMin.x < aMax.x + room && aMin.z < bMax.z + room &&
           bMin.z < aMax.z + room;
}

}  // namespace

eng::Bounds MenuShowcasePlacement::ViewReach(const CameraMenuPosition& pose, float fieldOfView,
                                             float aspect, float farPlane) {
    const eng::Quat rotation = eng::EulerToQuat(pose.rotation);
    const eng::Vec3 eye = pose.position;
    const float tanV = std::tan(fieldOfView * 0.5f * eng::kDeg2Rad);
    const float tanH = tanV * aspect;
    eng::Bounds reach{eye, eng::Vec3(0.0f)};
    eng::Vec3 farCorners[4];
    bool open = false;
    int corner = 0;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            const eng::Vec3 edge = glm::normalize(rotation * eng::Vec3(sx * tanH, sy * tanV, 1.0f));
            farCorners[corner++] = eye + edge * farPlane;
            for (float height : {kLowestPoint, kHighestPoint}) {
                // Where the edge of the view passes that height, when it does within the far
                // plane and in front of the camera.
                const float at = std::fabs(edge.y) > 1e-5f ? (height - eye.y) / edge.y : -1.0f;
                // From an eye at height 33, an edge with y = -0.5 passes height 24 at distance 18
                // and height -12 at distance 90, and both points join the box if the far plane is
                // at least 90 away. A height at or above the eye that the edge misses is simply
                // ignored.
                if (at > 0.0f && at <= farPlane)
                    reach.Encapsulate(eye + edge * at);
                else if (height < eye.y)
                    open = true;
            }
        }
    }
    // An edge that never comes down to the ground leaves the view open to the far plane.
    if (open) {
        for (const eng::Vec3& far : farCorners)
            reach.Encapsulate(far);
    }
    return reach;
}

eng::Vec3 MenuShowcasePlacement::ClearingMove(const eng::Bounds& region, const eng::Bounds& board,
                                              float room) {
    if (!OverlapOnGround(region, board, room))
        return eng::Vec3(0.0f);
    const eng::Vec3 rMin = region.Min(), rMax = region.Max(), bMin = board.Min(),
                    bMax = board.Max();
    // In this order on a tie, so the same board always gives the same place.
    const eng::Vec3 moves[] = {
        {0.0f, 0.0f, bMax.z - rMin.z + room},
        {0.0f, 0.0f, -(rMax.z - bMin.z + room)},
        {bMax.x - rMin.x + room, 0.0f, 0.0f},
        {-(rMax.x - bMin.x + room), 0.0f, 0.0f},
    };
    // Take a region from -10 to 10 on both axes, a board from 5 to 40 in x and -30 to 30 in z, and
    // a room of 12. The moves are 52, 52, 62 and 17 long, so the last wins and the region ends at
    // x = -7, 12 short of the board.
    const eng::Vec3* best = &moves[0];
    for (const eng::Vec3& move : moves) {
        if (glm::length(move) < glm::length(*best))
            best = &move;
    }
    return *best;
}

// Only the first call records anything, since a later one could find object and spots already
// shifted and take that for home. The spots are copied because KeepClear overwrites the originals;
// a spot added to the list afterwards has no home pose and is left where it is.
void MenuShowcasePlacement::TakeHome() {
    if (homeTaken_)
        return;
    homeTaken_ = true;
    home_ = transform().Position();
    if (spots)
        homeSpots_ = *spots;
}

eng::Bounds MenuShowcasePlacement::MenuRegion() const {
    eng::Bounds region{home_, eng::Vec3(0.0f)};
    if (auto island = DrawnBounds(gameObject(), true))
        region = *island;
    const eng::Camera* camera = eng::Camera::Main();
    const float fieldOfView = camera ? camera->fieldOfView : 60.0f;
    // Narrower screens are measured as if they were 2.4 wide, so a 16:9 screen (about 1.78) gets
    // the same region as the widest one planned for, and a still wider screen uses its own aspect.
    const float aspect = std::max(camera ? camera->Aspect() : 0.0f, kWidestAspect);
    const float farPlane = camera ? camera->farClipPlane : 1000.0f;
    for (const CameraMenuPosition& pose : homeSpots_) {
        // The game's own spot frames the board itself.
        if (pose.spot != CameraSpots::Game)
            region.Encapsulate(ViewReach(pose, fieldOfView, aspect, farPlane));
    }
    return region;
}

void MenuShowcasePlacement::KeepClear() {
    TakeHome();
    // The object must be home before MenuRegion reads the world bounds of its renderers, because
    // the views in that region are built from home poses too.
    transform().SetPosition(home_);
    offset_ = eng::Vec3(0.0f);
    if (eng::SceneObject* shown = board_.Get(board)) {
        if (auto drawn = DrawnBounds(*shown, false))
            offset_ = ClearingMove(MenuRegion(), *drawn, margin);
    }
    transform().SetPosition(home_ + offset_);
    if (!spots)
        return;
    for (CameraMenuPosition& pose : *spots) {
        if (pose.spot == CameraSpots::Game)
            continue;
        for (const CameraMenuPosition& homePose : homeSpots_) {
            // Poses are matched by spot and not by index, so the list may be reordered. Only the
            // position changes: island and camera shift equally, so the rotation still frames the
            // island as before.
            if (homePose.spot == pose.spot) {
                pose.position = homePose.position + offset_;
                break;
            }
        }
    }
}

void MenuShowcasePlacement::OnEnable() {
    KeepClear();
}

}  // namespace Utils
