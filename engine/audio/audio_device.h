#pragma once
// The sound device seam: a device makes voices, and each audio source drives one voice.
// The OpenAL device plays for real; the silent device (headless runs, or no sound card)
// accepts everything and plays nothing, so game code never checks which one it has.

#include <memory>
#include <string>

namespace eng {

class AudioClip;

class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    // Plays the clip from its start.
    virtual void Start(const AudioClip& clip, float gain, float pitch, bool loop) = 0;
    virtual void Stop() = 0;
    virtual void SetGain(float gain) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void SetPaused(bool paused) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    // True when nothing reaches a speaker.
    virtual bool Silent() const = 0;
    virtual std::string Name() const = 0;
    virtual void SetMasterGain(float gain) = 0;
};

// A device that plays nothing.
std::unique_ptr<AudioDevice> MakeSilentAudioDevice();
// A voice that plays nothing: the silent device's, and what a device hands out when it has
// no voice left (the sound is dropped, the game goes on).
std::unique_ptr<AudioVoice> MakeSilentVoice();
// The system's default OpenAL output; when there is none, says so in one log line and
// gives the silent device.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace eng
