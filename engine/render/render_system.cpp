/*
 * Keeps lists of the enabled render components and turns them into frames. Render walks the
 * cameras in depth order, and for each one BuildFrame resolves the lighting and post settings,
 * culls the renderers, lets the remaining ones fill the frame through a FrameCollector and sorts
 * the result; the backend then draws it. The lists hold borrowed pointers, so a component must be
 * removed before it is destroyed. Without a backend, target textures are only marked as rendered.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/overlay_2d.h"
#include "engine/render/post_volume.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace eng {

namespace {

// Ignores null and duplicates, so enabling twice cannot draw an item twice. Appending keeps enable
// order, which later breaks ties between cameras, lights and volumes.
template <typename T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// Frustum planes (inward normals) from a view-projection matrix.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        // glm stores columns, so transposing makes t[i] a row of the matrix. A point is inside the
        // left plane when x >= -w in clip space, which is row 3 plus row 0; the other planes
        // follow the same pattern.
        Mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        // Scaling to a unit normal makes dot(n, point) + w a true distance.
        for (Vec4& p : planes)
            p /= glm::length(Vec3(p));
    }
    bool Touches(const Bounds& b) const {
        for (const Vec4& p : planes) {
            Vec3 n(p);
            // r is how far the box reaches along the normal. With normal (1, 0, 0) and extents (2,
            // 1, 1) it is 2, so a centre 3 outside the plane is rejected and one 1.5 outside is
            // kept. A box near a frustum corner may pass while being outside, which costs a draw
            // but loses nothing visible.
            float r = glm::dot(glm::abs(n), b.extents);
            if (glm::dot(n, b.center) + p.w < -r)
                return false;
        }
        return true;
    }
};

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() {
    Engine* e = Engine::Current();
    if (!e)
        return nullptr;
    if (auto* rs = e->GetModule<RenderSystem>())
        return rs;
    return &e->AddModule<RenderSystem>();
}

// Unlike Get, this never adds a render system to the engine.
RenderBackend* RenderSystem::Backend() {
    Engine* e = Engine::Current();
    RenderSystem* rs = e ? e->GetModule<RenderSystem>() : nullptr;
    return rs ? rs->backend_.get() : nullptr;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
}

void RenderSystem::Add(Camera* c) {
    AddOnce(cameras_, c);
}
void RenderSystem::Remove(Camera* c) {
    std::erase(cameras_, c);
}
void RenderSystem::Add(Renderer* r) {
    AddOnce(renderers_, r);
}
void RenderSystem::Remove(Renderer* r) {
    std::erase(renderers_, r);
}
void RenderSystem::Add(Light* l) {
    AddOnce(lights_, l);
}
void RenderSystem::Remove(Light* l) {
    std::erase(lights_, l);
    // The settings hold a raw pointer, so it is cleared along with the registration. Enabling the
    // light again does not restore it as the chosen sun.
    if (settings_.sun == l)
        settings_.sun = nullptr;
}
void RenderSystem::Add(PostVolume* v) {
    AddOnce(volumes_, v);
}
void RenderSystem::Remove(PostVolume* v) {
    std::erase(volumes_, v);
}

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> sorted = cameras_;
    // The sort has to be stable so that cameras of equal depth stay in enable order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return sorted;
}

Light* RenderSystem::Sun() const {
    if (settings_.sun && settings_.sun->IsActiveAndEnabled())
        return settings_.sun;
    for (Light* l : lights_) {
        if (l->type == LightType::Directional)
            return l;
    }
    return nullptr;
}

PostSettings RenderSystem::ResolvePost() const {
    const PostVolume* best = nullptr;
    for (const PostVolume* v : volumes_) {
        // The strict comparison lets the earliest enabled volume win a tie: priorities 0, 5, 5
        // pick the second.
        if (v->isGlobal && v->profile && (!best || v->priority > best->priority))
            best = v;
    }
    return PostSettings::From(best ? best->profile.get() : nullptr, settings_.crt);
}

// The order matters: the camera description feeds the frustum, and the sun must be filled in
// before the shadow test. Not const, because ResolveAmbient may fill its cache.
RenderFrame RenderSystem::BuildFrame(const Camera& camera, Int2 targetSize) {
    RenderFrame frame;
    frame.targetSize = targetSize;
    frame.camera = camera.Describe(targetSize);
    frame.time = Time::UnscaledElapsed();

    if (Light* sun = Sun()) {
        frame.sun.enabled = true;
        frame.sun.direction = sun->Direction();
        frame.sun.color = sun->color;
        frame.sun.intensity = sun->intensity;
        frame.sun.shadows = sun->shadows != LightShadows::None;
        frame.sun.shadowStrength = Clamp01(sun->shadowStrength);
        frame.sun.shadowDistance = sun->shadowDistance;
        frame.sun.shadowSoftness = sun->shadowSoftness;
    }
    frame.ambient = settings_.ResolveAmbient();
    frame.sky = settings_.ResolveSky();
    frame.fog = {settings_.fog, settings_.fogColor, settings_.fogStartDistance,
                 settings_.fogEndDistance};
    frame.post = ResolvePost();

    // Projection times view gives planes in world space, where the renderer bounds are tested.
    Frustum frustum(frame.camera.projection * frame.camera.view);
    Vec3 eye = frame.camera.position;
    float shadowReach = frame.sun.shadowDistance * 1.5f;
    FrameCollector collector(frame, eye, frame.camera.forward, camera.transform().Rotation());
    // A renderer may disable others from its Collect; walk a copy.
    std::vector<Renderer*> renderers = renderers_;
    for (Renderer* r : renderers) {
        // An earlier Collect may have removed this renderer, so it is looked up in the live list
        // before the pointer is used.
        if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end())
            continue;
        int layer = r->gameObject().Layer();
        // A layer outside 0..31 has no mask bit and skips the test, which also keeps the shift
        // valid. Layer 5 tests bit value 32.
        if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer)))
            continue;
        Bounds b = r->WorldBounds();
        collector.visible = frustum.Touches(b);
        // An object out of view can still throw a shadow into it, so casters are judged by
        // distance, less the radius of the box. With a shadow distance of 80 the reach is 120: a
        // box 125 away with radius 10 counts as 115 and casts.
        collector.casts = frame.sun.enabled && frame.sun.shadows && r->castShadows &&
                          glm::length(b.center - eye) - glm::length(b.extents) < shadowReach;
        if (!collector.visible && !collector.casts)
            continue;
        r->Collect(collector);
    }
    auto byQueueThenNear = [](const DrawItem& a, const DrawItem& b) {
        // The queue outranks depth, and an item without a material sorts as queue 0.
        int qa = a.material ? a.material->RenderQueue() : 0;
        int qb = b.material ? b.material->RenderQueue() : 0;
        if (qa != qb)
            return qa < qb;
        return a.depth < b.depth;
    };
    std::stable_sort(frame.opaque.begin(), frame.opaque.end(), byQueueThenNear);
    std::stable_sort(frame.transparent.begin(), frame.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         int qa = a.material ? a.material->RenderQueue() : 0;
                         int qb = b.material ? b.material->RenderQueue() : 0;
                         if (qa != qb)
                             return qa < qb;
                         // Farther items come first so that nearer ones blend over them, but only
                         // within one queue.
                         return a.depth > b.depth;
                     });
    std::stable_sort(
        frame.particles.begin(), frame.particles.end(),
        [](const ParticleBatch& a, const ParticleBatch& b) { return a.depth > b.depth; });
    return frame;
}

void RenderSystem::RenderCamera(Camera& camera) {
    RenderTexture* target = camera.TargetTexture().get();
    Int2 size = camera.TargetSize();
    if (!backend_) {
        // Headless: the target still counts as drawn, holding its clear colour.
        if (target)
            target->MarkRendered(camera.backgroundColor);
        return;
    }
    RenderFrame frame = BuildFrame(camera, size);
    // Screen-space canvases of this camera are part of its picture.
    for (const Layer2D& l : Overlay2DRegistry::CollectAll(size)) {
        // Layers that belong to no camera are left out here; Render assigns those.
        if (l.camera == &camera)
            frame.layers2D.push_back(l);
    }
    backend_->Render(frame, target);
}

void RenderSystem::Render() {
    // Counted before the backend check, so headless frames count too.
    ++frames_;
    if (!backend_) {
        for (Camera* c : Cameras()) {
            if (RenderTexture* t = c->TargetTexture().get())
                t->MarkRendered(c->backgroundColor);
        }
        return;
    }
    Int2 screen = Screen::Size();
    std::vector<Layer2D> layers = Overlay2DRegistry::CollectAll(screen);
    std::vector<Camera*> cameras = Cameras();
    // The last camera drawing to the screen carries the 2D layers that belong to no
    // camera; a screen-space layer goes with its own camera.
    Camera* lastScreen = nullptr;
    // The list is in drawing order, so the last match draws on top. With depths 0 (screen), 1
    // (texture) and 2 (screen), the third camera is chosen.
    for (Camera* c : cameras) {
        if (!c->TargetTexture())
            lastScreen = c;
    }
    for (Camera* c : cameras) {
        RenderTexture* target = c->TargetTexture().get();
        RenderFrame frame =
            BuildFrame(*c, target ? Int2(target->Width(), target->Height()) : screen);
        if (!target) {
            for (const Layer2D& l : layers) {
                if (l.camera == c || (!l.camera && c == lastScreen))
                    frame.layers2D.push_back(l);
            }
        }
        backend_->Render(frame, target);
    }
    // Also reached when every camera draws into a texture. All collected layers are passed, as no
    // screen camera has taken them.
    if (!lastScreen)
        backend_->Render2D(screen, layers, nullptr);
}

}  // namespace eng
