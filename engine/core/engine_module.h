#pragma once
// A part of the engine that plugs into the frame loop: input, interface events, rendering,
// audio. Each hook runs once per frame at its place in the frame order (see engine.h);
// modules run in the order they were added.

namespace eng {

class EngineModule {
public:
    virtual ~EngineModule() = default;

    // After the clocks advance and platform events are read: input snapshot, pointer events.
    virtual void EarlyUpdate() {}
    // After every component's LateUpdate, before deferred destruction: layout, audio sync.
    virtual void PostLateUpdate() {}
    // After deferred destruction: draw the frame (the platform presents it afterwards).
    virtual void Render() {}
    // After the end-of-frame routines, before the frame-rate limiter.
    virtual void EndOfFrame() {}
};

}  // namespace eng
