// The OpenAL Soft output: one AL source per voice, one AL buffer per clip.
#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/base/lifetime.h"
#include "engine/base/log.h"

namespace eng {

namespace {

// A clip's samples on the device. Buffers can outlive the device (clips are shared); then
// the device has already released them and there is nothing left to delete.
class AlBuffer final : public AudioBufferData {
public:
    AlBuffer(const AudioClip& clip, LifeHandle device) : device_(std::move(device)) {
        alGetError();
        alGenBuffers(1, &id_);
        if (alGetError() != AL_NO_ERROR) {
            id_ = 0;
            return;
        }
        ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        auto samples = clip.Samples();
        alBufferData(id_, format, samples.data(), ALsizei(samples.size() * sizeof(std::int16_t)),
                     clip.SampleRate());
        if (alGetError() != AL_NO_ERROR) {
            log::Warning("Sound '{0}' could not be handed to the sound device", clip.Name());
        }
    }
    ~AlBuffer() override {
        if (id_ != 0 && device_.Alive())
            alDeleteBuffers(1, &id_);
    }
    ALuint Id() const { return id_; }
    bool ForDevice(const void* device) const { return device_.Key() == device && device_.Alive(); }

private:
    ALuint id_ = 0;
    LifeHandle device_;
};

class AlVoice final : public AudioVoice {
public:
    AlVoice(ALuint source, LifeHandle device) : source_(source), device_(std::move(device)) {}
    ~AlVoice() override {
        if (device_.Alive()) {
            alSourceStop(source_);
            alSourcei(source_, AL_BUFFER, 0);
            alDeleteSources(1, &source_);
        }
    }

    void Start(const AudioClip& clip, float gain, float pitch, bool loop) override {
        if (!device_.Alive())
            return;
        auto& data = clip.DeviceData();
        auto* buffer = dynamic_cast<AlBuffer*>(data.get());
        if (!buffer || !buffer->ForDevice(device_.Key())) {
            data = std::make_unique<AlBuffer>(clip, device_);
            buffer = static_cast<AlBuffer*>(data.get());
        }
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, ALint(buffer->Id()));
        // Every engine sound is 2D: fixed at the listener, no distance falloff.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
        SetGain(gain);
        SetPitch(pitch);
        SetLoop(loop);
        alSourcePlay(source_);
    }
    void Stop() override {
        if (device_.Alive())
            alSourceStop(source_);
    }
    void SetGain(float gain) override {
        if (device_.Alive())
            alSourcef(source_, AL_GAIN, gain < 0.0f ? 0.0f : gain);
    }
    void SetPitch(float pitch) override {
        // OpenAL refuses a pitch of zero or less; keep the last valid one.
        if (device_.Alive() && pitch > 0.0f)
            alSourcef(source_, AL_PITCH, pitch);
    }
    void SetLoop(bool loop) override {
        if (device_.Alive())
            alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    void SetPaused(bool paused) override {
        if (!device_.Alive())
            return;
        ALint state = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING)
            alSourcePause(source_);
        if (!paused && state == AL_PAUSED)
            alSourcePlay(source_);
    }

private:
    ALuint source_;
    LifeHandle device_;
};

class AlDevice final : public AudioDevice {
public:
    AlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        name_ = name ? name : "OpenAL";
    }
    ~AlDevice() override {
        // Voices and buffers still held by the game see the device gone and skip AL calls.
        alive_.End();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::unique_ptr<AudioVoice> CreateVoice() override {
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            if (!warnedSources_) {
                log::Warning("The sound device has no more voices; extra sounds stay silent");
                warnedSources_ = true;
            }
            return MakeSilentVoice();
        }
        return std::make_unique<AlVoice>(source, alive_.Handle());
    }
    bool Silent() const override { return false; }
    std::string Name() const override { return name_; }
    void SetMasterGain(float gain) override { alListenerf(AL_GAIN, gain < 0.0f ? 0.0f : gain); }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    Lifetime alive_{this};
    bool warnedSources_ = false;
};

// Points stderr at /dev/null while alive.
class QuietStderr {
public:
    explicit QuietStderr(bool on) {
        if (!on)
            return;
        std::fflush(stderr);
        saved_ = dup(2);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ < 0 || null < 0) {
            if (null >= 0)
                close(null);
            return;
        }
        dup2(null, 2);
        close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    ALCdevice* device = nullptr;
    {
        // Sound libraries print pages of their own when there is no card; our one line says
        // it (set MARROWFEN_LOG_LEVEL=debug to see theirs).
        QuietStderr quiet(log::MinimumLevel() > LogLevel::Debug);
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        log::Warning("No sound device found; the game runs silent");
        return MakeSilentAudioDevice();
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        log::Warning("The sound device could not be started; the game runs silent");
        return MakeSilentAudioDevice();
    }
    auto result = std::make_unique<AlDevice>(device, context);
    log::Info("Sound device: {0}", result->Name());
    return result;
}

}  // namespace eng
