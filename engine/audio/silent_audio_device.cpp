/*
 * Provides audio that makes no sound: playback calls on its device and voices have empty bodies,
 * so callers can run their usual audio code unchanged.
 */
#include "engine/audio/audio_device.h"

namespace eng {

namespace {

class SilentVoice final : public AudioVoice {
public:
    void Start(const AudioClip&, float, float, bool) override {}
    void Stop() override {}
    void SetGain(float) override {}
    void SetPitch(float) override {}
    void SetLoop(bool) override {}
    void SetPaused(bool) override {}
};

class SilentDevice final : public AudioDevice {
public:
    // Relies on the header's declaration of MakeSilentVoice, whose body comes later in this file.
    std::unique_ptr<AudioVoice> CreateVoice() override { return MakeSilentVoice(); }
    bool Silent() const override { return true; }
    std::string Name() const override { return "silent"; }
    void SetMasterGain(float) override {}
};

}  // namespace

std::unique_ptr<AudioVoice> MakeSilentVoice() {
    return std::make_unique<SilentVoice>();
}

std::unique_ptr<AudioDevice> MakeSilentAudioDevice() {
    return std::make_unique<SilentDevice>();
}

}  // namespace eng
