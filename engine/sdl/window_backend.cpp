/*
 * Connects the SDL platform's renderer and sound output to the engine. A render or audio system
 * that already exists is handed the new device, otherwise one is added with it, so modules set up
 * earlier are kept. The rumble timer is added last.
 */
#include "engine/sdl/window_backend.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/system_services.h"

namespace eng {

bool AttachWindowBackend(Engine& engine) {
    auto* sdl = dynamic_cast<SdlPlatform*>(&engine.platform());
    if (!sdl)
        return false;
    std::unique_ptr<RenderBackend> renderer = sdl->MakeRenderer();
    if (RenderSystem* rs = engine.GetModule<RenderSystem>()) {
        rs->SetBackend(std::move(renderer));
    } else {
        engine.AddModule<RenderSystem>(std::move(renderer));
    }
    std::unique_ptr<AudioDevice> sound = OpenAudioDevice();
    if (AudioSystem* audio = engine.GetModule<AudioSystem>()) {
        audio->SetDevice(std::move(sound));
    } else {
        engine.AddModule<AudioSystem>(std::move(sound));
    }
    services::InstallVibration(engine);
    return true;
}

}  // namespace eng
