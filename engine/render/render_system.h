#pragma once
// The one render system: an engine module that keeps the enabled cameras, renderers,
// lights and post volumes, turns each camera's view into a RenderFrame and hands it to
// the backend once per frame (GL in a window; none headless, where nothing is drawn but
// frames can still be built and checked). Render components find it through Get(), which
// adds it to the running engine on first use.

#include <memory>
#include <vector>

#include "engine/core/engine_module.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_settings.h"

namespace eng {

class Camera;
class Renderer;
class Light;
class PostVolume;
class RenderTexture;

class RenderSystem final : public EngineModule {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderSystem() override;

    // The running engine's render system (added to it when missing); nullptr without an
    // engine.
    static RenderSystem* Get();
    // The backend of the running render system, nullptr headless.
    static RenderBackend* Backend();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* backend() const { return backend_.get(); }
    RenderSettings& settings() { return settings_; }

    // Registration, done by the components as they are enabled and disabled.
    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(Light* l);
    void Remove(Light* l);
    void Add(PostVolume* v);
    void Remove(PostVolume* v);

    // Enabled cameras in drawing order (by depth, then enable order).
    std::vector<Camera*> Cameras() const;
    const std::vector<Renderer*>& Renderers() const { return renderers_; }
    // The sun: the settings' sun when enabled, else the first enabled directional light.
    Light* Sun() const;

    // Everything the camera would draw into a target of this size (in pixels).
    RenderFrame BuildFrame(const Camera& camera, Int2 targetSize);
    // Renders one camera now into its target texture (or the screen).
    void RenderCamera(Camera& camera);

    // EngineModule: draws every enabled camera, then the 2D layers.
    void Render() override;

    // Frames drawn by Render() so far (headless counts too).
    std::int64_t FrameCount() const { return frames_; }

private:
    PostSettings ResolvePost() const;

    std::unique_ptr<RenderBackend> backend_;
    RenderSettings settings_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<PostVolume*> volumes_;
    std::int64_t frames_ = 0;
};

}  // namespace eng
