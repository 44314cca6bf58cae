#pragma once
// The one audio system: an engine module holding the sound device (silent headless or when
// the machine has none), the master volume, and the enabled audio sources, whose delayed
// starts it runs once per frame. Sources find it through Get(), which adds it to the
// running engine on first use.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/engine_module.h"

namespace eng {

class AudioSource;

class AudioSystem final : public EngineModule {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device = nullptr);
    ~AudioSystem() override;

    // The running engine's audio system (added when missing); nullptr without an engine.
    static AudioSystem* Get();

    // Replaces the device; sources get new voices on their next play.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() { return *device_; }
    bool Silent() const { return device_->Silent(); }

    // Every source's volume is multiplied by this (0..1).
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    // Pauses every voice while true; sources keep their state.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);

    void Add(AudioSource* s);
    void Remove(AudioSource* s);
    const std::vector<AudioSource*>& Sources() const { return sources_; }
    // Plays started since the system was made (delayed plays count when called).
    std::int64_t PlayCount() const { return plays_; }
    void CountPlay() { ++plays_; }

    // Starts delayed sounds that are due and lets finished ones go.
    void EarlyUpdate() override;
    void PostLateUpdate() override { EarlyUpdate(); }

private:
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
    std::int64_t plays_ = 0;
    std::uint64_t deviceGeneration_ = 1;
    friend class AudioSource;
};

}  // namespace eng
