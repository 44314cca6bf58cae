/*
 * Lays out an interface tree, flattens it into one draw list and finds the graphics under a screen
 * point. Collect2D lays out again when the target size has changed, then BuildDrawList walks the
 * tree through Draw. Raycast walks the same tree in the same order through Hit, so what is drawn
 * later is reported nearer. Both walks pass group and mask state down by value, which keeps
 * siblings independent, and both stop at enabled nested canvases. The scale set by UpdateLayout
 * converts between screen pixels and canvas units.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

namespace {

// A disabled nested canvas does not count, so its subtree is drawn and hit as part of the canvas
// above it.
bool IsNestedCanvas(const SceneObject& object) {
    auto* c = object.GetComponent<Canvas>();
    return c && c->Enabled();
}

// Applies the object's own groups to what its parent passed down.
void ApplyGroups(const SceneObject& object, float* alpha, bool* blocks) {
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->Enabled())
            continue;
        // A group that ignores its parents replaces the inherited value: with 0.5 passed down and
        // 0.8 of its own the result is 0.8, otherwise 0.4.
        if (alpha)
            *alpha = g->ignoreParentGroups ? g->alpha : *alpha * g->alpha;
        if (blocks)
            *blocks = g->ignoreParentGroups ? g->blocksPointer : *blocks && g->blocksPointer;
    }
}

Mask* ActiveMask(const SceneObject& object) {
    auto* m = object.GetComponent<Mask>();
    return m && m->Enabled() ? m : nullptr;
}

InverseMask* ActiveInverseMask(const SceneObject& object) {
    auto* m = object.GetComponent<InverseMask>();
    return m && m->Enabled() ? m : nullptr;
}

// Replaces the mesh by its rect minus the hole (given in the same local space).
void CutHole(UiMesh& mesh, const Rect& own, Rect hole) {
    if (mesh.vertices.empty())
        return;
    // Only the first vertex's colour and the overall UV range survive, so the cut mesh is a plain
    // stretch of that range over the rect.
    Color color = mesh.vertices.front().color;
    Vec2 uvLo = mesh.vertices.front().uv, uvHi = uvLo;
    for (const auto& v : mesh.vertices) {
        uvLo = glm::min(uvLo, v.uv);
        uvHi = glm::max(uvHi, v.uv);
    }
    auto uvAt = [&](Vec2 p) {
        return uvLo + (p - own.Min()) / glm::max(own.Size(), Vec2(1e-6f)) * (uvHi - uvLo);
    };
    hole = hole.Intersect(own);
    mesh.vertices.clear();
    mesh.indices.clear();
    auto add = [&](Vec2 lo, Vec2 hi) {
        if (hi.x - lo.x <= 0.0f || hi.y - lo.y <= 0.0f)
            return;
        mesh.AddRect(Rect::MinMax(lo, hi), Rect::MinMax(uvAt(lo), uvAt(hi)), color);
    };
    if (hole.Empty()) {
        add(own.Min(), own.Max());
        return;
    }
    // The bottom and top strips span the full width and the side strips only the hole's height, so
    // nothing overlaps. A 100x50 rect at the origin with a 20x20 hole at (40, 10) leaves strips 10
    // and 20 high, then two 40 wide.
    add(own.Min(), {own.x + own.width, hole.y});
    add({own.x, hole.y + hole.height}, own.Max());
    add({own.x, hole.y}, {hole.x, hole.y + hole.height});
    add({hole.x + hole.width, hole.y}, {own.x + own.width, hole.y + hole.height});
}

}  // namespace

int Canvas::Order() const {
    return (renderMode == RenderMode::Overlay ? kOverlayLayer : kScreenSpaceLayer) + sortOrder;
}

void Canvas::Awake() {
    EnsureRect(gameObject()).SetRoot(true);
}

void Canvas::OnEnable() {
    Overlay2DRegistry::Add(this);
    if (UiSystem* ui = UiSystem::Current())
        ui->Register(this);
}

void Canvas::OnDisable() {
    Overlay2DRegistry::Remove(this);
    if (UiSystem* ui = UiSystem::Current())
        ui->Unregister(this);
}

void Canvas::UpdateLayout(Int2 screenSize) {
    screen_ = screenSize;
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    scale_ = scaler && scaler->Enabled() ? scaler->ComputeScale(screenSize) : 1.0f;
    // A 1920x1080 screen at a scale of 1.5 gives 1280x720 canvas units.
    size_ = Vec2(screenSize) / scale_;
    RectTransform& rt = EnsureRect(gameObject());
    rt.SetRoot(true);
    // The canvas's bottom-left corner sits at screen pixel (0, 0).
    transform().SetLocalPosition(Vec3(Vec2(screenSize) * 0.5f, 0.0f));
    transform().SetLocalRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(Vec3(scale_, scale_, 1.0f));
    // Each setter re-places the whole tree; skip them when nothing changed.
    if (rt.Pivot() != Vec2(0.5f))
        rt.SetPivot(Vec2(0.5f));
    if (rt.SizeDelta() != size_)
        rt.SetSizeDelta(size_);
    RebuildLayout(gameObject());
    rt.ApplyTree();
}

Rect Canvas::UnitsRectOf(const SceneObject& object) const {
    RectTransform* rt = RectOf(object);
    if (!rt)
        return Rect();
    auto corners = rt->WorldCorners();
    Vec2 lo(corners[0]), hi(corners[0]);
    // Takes the upright bounding box of the corners, so a rotated mask clips to that box and not
    // to its own outline.
    for (const Vec3& c : corners) {
        lo = glm::min(lo, Vec2(c));
        hi = glm::max(hi, Vec2(c));
    }
    return Rect::MinMax(lo / scale_, hi / scale_);
}

const DrawList2D& Canvas::BuildDrawList() {
    list_.Clear();
    list_.size = size_;
    Draw(gameObject(), 1.0f, Clip{});
    return list_;
}

void Canvas::Draw(SceneObject& object, float alpha, Clip clip) {
    if (!object.ActiveInHierarchy())
        return;
    ApplyGroups(object, &alpha, nullptr);
    Mask* mask = ActiveMask(object);
    InverseMask* inverse = ActiveInverseMask(object);
    // At zero alpha only this object's graphics are skipped. The children are still visited,
    // because a group below that ignores its parents can be visible again.
    if (alpha > 0.0f) {
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->IsActiveAndEnabled() || (mask && !mask->showMaskGraphic))
                continue;
            scratch_.Clear();
            g->Populate(scratch_);
            const Transform& t = object.transform();
            if (Rect hole; inverse && inverse->HoleScreenRect(hole)) {
                // The hole comes in screen pixels, which are world units here, while the mesh is
                // in local space. A rotated or mirrored object can swap the two corners, hence the
                // min and max below.
                float z = t.Position().z;
                Vec3 lo = t.InverseTransformPoint({hole.x, hole.y, z});
                Vec3 hi = t.InverseTransformPoint({hole.x + hole.width, hole.y + hole.height, z});
                CutHole(scratch_, g->rectTransform().GetRect(),
                        Rect::MinMax(glm::min(Vec2(lo), Vec2(hi)), glm::max(Vec2(lo), Vec2(hi))));
            }
            if (scratch_.indices.empty())
                continue;
            Mat4 m = t.LocalToWorldMatrix();
            for (Vertex2D& v : scratch_.vertices) {
                Vec4 w = m * Vec4(v.pos, 0.0f, 1.0f);
                // The matrix yields screen pixels; the draw list is measured in canvas units.
                v.pos = Vec2(w) / scale_;
                v.color.a *= alpha;
            }
            list_.SetState(scratch_.texture, g->GetMaterial().get(), clip.on ? &clip.rect : nullptr,
                           scratch_.alphaOnly);
            list_.AddTriangles(scratch_.vertices, scratch_.indices);
        }
    }
    // The clip is narrowed after the object's own graphics are drawn, so a mask limits its
    // descendants but not itself. Nested masks intersect.
    if (mask) {
        Rect r = UnitsRectOf(object);
        clip = Clip{true, clip.on ? clip.rect.Intersect(r) : r};
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.Child(i);
        if (!IsNestedCanvas(*child))
            Draw(*child, alpha, clip);
    }
}

void Canvas::Raycast(Vec2 screen, std::vector<RaycastHit>& out) const {
    // Hits are sorted apart from out, which may already hold those of other canvases.
    std::vector<RaycastHit> hits;
    int depth = 0;
    Hit(gameObject(), screen, true, Clip{}, depth, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.depth > b.depth; });
    out.insert(out.end(), hits.begin(), hits.end());
}

void Canvas::Hit(SceneObject& object, Vec2 screen, bool blocks, Clip clip, int& depth,
                 std::vector<RaycastHit>& out) const {
    if (!object.ActiveInHierarchy())
        return;
    ApplyGroups(object, nullptr, &blocks);
    InverseMask* inverse = ActiveInverseMask(object);
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled())
            continue;
        // Graphics that cannot be hit are counted too, so depth follows the place in the hierarchy
        // walk whatever the raycast settings are.
        ++depth;
        if (!blocks || !g->raycastTarget)
            continue;
        // The clip is in canvas units and the pointer in pixels, so the clip is scaled up before
        // the test.
        if (clip.on) {
            Rect px(clip.rect.x * scale_, clip.rect.y * scale_, clip.rect.width * scale_,
                    clip.rect.height * scale_);
            if (!px.Contains(screen))
                continue;
        }
        RectTransform& rt = g->rectTransform();
        Vec2 local;
        if (!rt.ScreenPointToLocal(screen, local) || !rt.GetRect().Contains(local))
            continue;
        if (!g->IsRaycastLocationValid(local))
            continue;
        // Inside the hole the pointer passes through to whatever lies behind.
        if (Rect hole; inverse && inverse->HoleScreenRect(hole) && hole.Contains(screen))
            continue;
        out.push_back({&object, g, screen, Order(), depth});
    }
    if (ActiveMask(object)) {
        Rect r = UnitsRectOf(object);
        clip = Clip{true, clip.on ? clip.rect.Intersect(r) : r};
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.Child(i);
        if (!IsNestedCanvas(*child))
            Hit(*child, screen, blocks, clip, depth, out);
    }
}

void Canvas::Collect2D(Int2 targetSize, std::vector<Layer2D>& out) {
    // Changes to the tree at an unchanged size do not cause a layout here.
    if (targetSize != screen_)
        UpdateLayout(targetSize);
    BuildDrawList();
    // The layer points at this canvas's own list, which the next BuildDrawList clears and refills.
    if (!list_.Empty())
        out.push_back({Order(), &list_, WorldCamera()});
}

}  // namespace eng::ui
