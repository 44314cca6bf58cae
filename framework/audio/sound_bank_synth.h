#pragma once
// The little synthesiser the game's sounds are made with: a sample buffer (optionally
// wrapping, so that a loop's tails fall back onto its start and the loop is seamless), tones
// with envelopes and glides, plucked strings and filtered noise. Mono, 44.1 kHz.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Vornhelm::Audio::Synth {

inline constexpr int kRate = 44100;

class Buffer {
public:
    // `seconds` long; with `wrap`, anything written past the end lands at the start.
    explicit Buffer(double seconds, bool wrap = false);

    std::size_t Size() const { return samples_.size(); }
    double Seconds() const { return double(samples_.size()) / kRate; }
    bool Wraps() const { return wrap_; }
    void Add(std::int64_t index, float value);

    // Adds samples one after another from a start index, wrapping (or dropping what falls
    // outside) as Add does, without a division per sample.
    class Cursor {
    public:
        Cursor(Buffer& buffer, std::int64_t start);
        void Add(float value) {
            if (index_ >= 0 && index_ < size_)
                data_[index_] += value;
            if (++index_ == size_ && wrap_)
                index_ = 0;
        }

    private:
        float* data_;
        std::int64_t size_;
        std::int64_t index_;
        bool wrap_;
    };
    const std::vector<float>& Samples() const { return samples_; }
    std::vector<float>& Samples() { return samples_; }

    float Peak() const;
    float Rms() const;
    // Scales every sample so that the loudest reaches `peak` (a silent buffer stays silent).
    void Normalize(float peak);
    // Scales every sample so that the whole has this root-mean-square level.
    void NormalizeRms(float rms);
    // Short fades at both ends so that a one-shot never starts or stops with a click.
    void FadeEdges(double in, double out);
    // Gentle saturation of peaks above the knee, for a denser mix without clipping.
    void SoftLimit(float knee);
    std::shared_ptr<eng::AudioClip> ToClip(std::string name) const;

private:
    // Scales every sample by wanted / current (nothing when current is silence).
    void ScaleFrom(float current, float wanted);

    std::vector<float> samples_;
    bool wrap_;
};

enum class Wave {
    Sine,
    // Band-limited: a hollow, soft tone.
    Triangle,
    // A rounded square: a few odd harmonics, warm rather than buzzy.
    Soft,
    // Struck-metal partials that fade faster the higher they are: chimes and bells.
    Bell,
    // Sine with its octave and fifth above, for pads.
    Organ,
    // Wood: a sine with a quickly fading inharmonic partial (marimba-like).
    Wood,
};

struct Note {
    double start = 0.0;
    double length = 0.5;
    float freq = 440.0f;
    // Glides to this frequency over the note (0: no glide).
    float freqEnd = 0.0f;
    float gain = 0.5f;
    float attack = 0.005f;
    float release = 0.08f;
    // Exponential fade per second while the note holds (0: none).
    float decay = 0.0f;
    Wave wave = Wave::Sine;
    // Vibrato depth (share of the frequency) and rate (Hz).
    float vibrato = 0.0f;
    float vibratoRate = 5.0f;

    bool operator==(const Note&) const = default;
};
void AddNote(Buffer& out, const Note& note);

// A plucked string (Karplus-Strong): `brightness` 0..1 sets how long the overtones ring.
struct Pluck {
    double start = 0.0;
    double length = 1.0;
    float freq = 440.0f;
    float gain = 0.4f;
    float brightness = 0.5f;
    std::uint32_t seed = 1;

    bool operator==(const Pluck&) const = default;
};
void AddPluck(Buffer& out, const Pluck& pluck);

// Renders each distinct note or pluck once and mixes copies of it wherever it comes back:
// the chords and tunes of a looping song cost little after their first round.
class NoteCache {
public:
    void Add(Buffer& out, const Note& note);
    void Add(Buffer& out, const Pluck& pluck);

private:
    template <typename Sound>
    struct Rendered {
        Sound sound;
        std::vector<float> samples;
    };
    template <typename Sound>
    static const std::vector<float>& Find(std::vector<Rendered<Sound>>& cache, Sound key,
                                          double seconds);
    static void Mix(Buffer& out, double start, const std::vector<float>& samples);

    std::vector<Rendered<Note>> notes_;
    std::vector<Rendered<Pluck>> plucks_;
};

// Noise through a band from lowCut to highCut (the high edge may sweep to highCutEnd), with
// an attack and an exponential decay; `grain` > 0 chops it into that many bursts per second.
struct Noise {
    double start = 0.0;
    double length = 0.3;
    float gain = 0.4f;
    float lowCut = 100.0f;
    float highCut = 4000.0f;
    float highCutEnd = 0.0f;
    float attack = 0.01f;
    float decay = 8.0f;
    float grain = 0.0f;
    std::uint32_t seed = 1;
};
void AddNoise(Buffer& out, const Noise& noise);

// The band every noise voice is shaped by: a one-pole high-pass, then two low-pass poles.
// Each step takes the poles' coefficients (1 - e^(-2 pi f / rate)), so a sweep can move them.
class NoiseBand {
public:
    float Step(float white, float highPass, float lowPass) {
        high_ += highPass * (white - high_);
        const float band = white - high_;
        low1_ += lowPass * (band - low1_);
        low2_ += lowPass * (low1_ - low2_);
        return low2_;
    }

private:
    float high_ = 0.0f;
    float low1_ = 0.0f;
    float low2_ = 0.0f;
};

namespace detail {
inline constexpr int kSineTableSize = 4096;
// One turn of a sine, with the first value repeated at the end.
extern const std::array<float, kSineTableSize + 1> kSineTable;
}  // namespace detail

// sin(2 pi x) for any x, from a table: cheap enough for every voice of every sample.
inline float SineCycle(float x) {
    const float u = x * float(detail::kSineTableSize);
    auto whole = std::int64_t(u);
    if (u < float(whole))
        --whole;
    const float frac = u - float(whole);
    const auto i = std::size_t(whole & (detail::kSineTableSize - 1));
    return detail::kSineTable[i] + frac * (detail::kSineTable[i + 1] - detail::kSineTable[i]);
}

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
float Midi(float note);

// A deterministic random source for composing (the same sounds on every run).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    std::uint32_t Next();
    // Uniform in [0, 1).
    float Unit();
    // Uniform in [-1, 1): a sample of white noise.
    float Signed() { return Unit() * 2.0f - 1.0f; }
    int Range(int lo, int hi);

private:
    std::uint32_t state_;
};

}  // namespace Vornhelm::Audio::Synth
