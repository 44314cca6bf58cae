#pragma once
// A sound in memory: 16-bit PCM, mono or stereo, at its own sample rate. Clips come from WAV
// bytes or from samples a program generated. The sound device uploads a clip the first time
// it is played.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

class AudioBufferData {
public:
    virtual ~AudioBufferData() = default;
};

class AudioClip {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Decodes a RIFF WAVE file (integer PCM of 8, 16, 24 or 32 bits, or 32-bit float; one
    // or two channels). Anything else logs why and gives nullptr.
    static std::shared_ptr<AudioClip> FromWav(std::string name,
                                              std::span<const std::uint8_t> bytes);
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // Samples in -1..1, interleaved when stereo; values outside are clipped.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                  std::span<const float> samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // Samples per channel.
    std::int64_t Frames() const {
        return channels_ > 0 ? std::int64_t(samples_.size()) / channels_ : 0;
    }
    double Length() const { return sampleRate_ > 0 ? double(Frames()) / sampleRate_ : 0.0; }
    std::span<const std::int16_t> Samples() const { return samples_; }

    // The device's copy of the samples.
    std::unique_ptr<AudioBufferData>& DeviceData() const { return deviceData_; }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
    mutable std::unique_ptr<AudioBufferData> deviceData_;
};

}  // namespace eng
