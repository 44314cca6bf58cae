#include "engine/debug/debug_lines.h"

#ifndef NDEBUG

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/overlay_2d.h"

namespace eng::debug {

namespace {

constexpr float kHalfWidth = 1.0f;  // pixels

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
};

// The process's debug lines: those of one frame of one engine, projected through the main
// camera when the renderer asks for the 2D layers.
class LineLayer final : public Overlay2DSource {
public:
    LineLayer() { Overlay2DRegistry::Add(this); }

    void Add(const Line& line) {
        KeepOnlyThisFrame();
        lines_.push_back(line);
    }

    std::size_t Count() {
        KeepOnlyThisFrame();
        return lines_.size();
    }

    void Collect2D(Int2 targetSize, std::vector<Layer2D>& out) override {
        list_.Clear();
        KeepOnlyThisFrame();
        const Camera* camera = Camera::Main();
        if (!camera || lines_.empty() || targetSize.x <= 0 || targetSize.y <= 0)
            return;
        list_.size = Vec2(targetSize);
        Int2 cameraSize = camera->TargetSize();
        Vec2 toTarget =
            cameraSize.x > 0 && cameraSize.y > 0 ? Vec2(targetSize) / Vec2(cameraSize) : Vec2(1.0f);
        list_.SetState(nullptr);
        for (const Line& line : lines_)
            AddLine(*camera, line, toTarget);
        if (!list_.Empty())
            out.push_back({kDebugLineLayer, &list_, nullptr});
    }

private:
    void KeepOnlyThisFrame() {
        const Engine* engine = Engine::Current();
        std::int64_t frame = Time::FrameCount();
        if (engine != engine_ || frame != frame_) {
            lines_.clear();
            engine_ = engine;
            frame_ = frame;
        }
    }

    // A quad a couple of pixels wide between the ends' screen points; the part behind the
    // near plane is cut off.
    void AddLine(const Camera& camera, const Line& line, Vec2 toTarget) {
        float nearPlane = camera.nearClipPlane;
        Vec3 a = camera.WorldToScreenPoint(line.from);
        Vec3 b = camera.WorldToScreenPoint(line.to);
        if (a.z < nearPlane && b.z < nearPlane)
            return;
        if (a.z < nearPlane || b.z < nearPlane) {
            // Depth is affine along the segment, so the cut is where it reaches the plane.
            float t = (nearPlane - a.z) / (b.z - a.z);
            Vec3 cut = camera.WorldToScreenPoint(line.from + t * (line.to - line.from));
            (a.z < nearPlane ? a : b) = cut;
        }
        Vec2 p = Vec2(a) * toTarget;
        Vec2 q = Vec2(b) * toTarget;
        Vec2 along = q - p;
        float length = std::sqrt(along.x * along.x + along.y * along.y);
        if (length < 1e-4f)
            return;
        Vec2 side = Vec2(-along.y, along.x) * (kHalfWidth / length);
        list_.AddQuad({p - side, Vec2(0.0f), line.color}, {q - side, Vec2(0.0f), line.color},
                      {q + side, Vec2(0.0f), line.color}, {p + side, Vec2(0.0f), line.color});
    }

    std::vector<Line> lines_;
    DrawList2D list_;
    const Engine* engine_ = nullptr;
    std::int64_t frame_ = -1;
};

LineLayer& Layer() {
    static LineLayer layer;
    return layer;
}

}  // namespace

void DrawLine(const Vec3& from, const Vec3& to, const Color& color) {
    Layer().Add({from, to, color});
}

std::size_t LineCount() {
    return Layer().Count();
}

}  // namespace eng::debug

#endif
