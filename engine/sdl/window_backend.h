#pragma once
// Gives an engine running on the SDL platform its real devices: the OpenGL renderer for the
// window's context and the system's sound output. Without GL or a sound card it logs once
// and the engine runs on without pictures or silent.

namespace eng {

class Engine;

// Does nothing (returns false) when the engine's platform is not the SDL window.
bool AttachWindowBackend(Engine& engine);

}  // namespace eng
