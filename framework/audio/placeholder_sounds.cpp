/*
 * Computes mono clips sample by sample and gathers them in one library. Each generator sizes a
 * buffer from a length in time, fills it by formula and turns it into a clip; Effect wraps clips
 * in a record, and MakeGameAudioLibrary holds the figures for each sound. Nothing is kept between
 * calls and the noise has a fixed seed, so each call makes the same samples anew.
 */
#include "framework/audio/placeholder_sounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace Vornhelm::Audio {

namespace {

using Enums::AudioClipType;
using Enums::GameAmbianceType;
using Enums::GameMusicType;

// Half of this rate, 11025 Hz, is the highest pitch a clip can hold. The highest one used here is
// the octave of CountEnd, 3136 Hz.
constexpr int kRate = 22050;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A plucked tone: a sine with a touch of its octave, a quick attack and an exponential decay.
AudioClipPtr Tone(const std::string& name, float frequency, float seconds, float decay,
                  float gain = 0.5f) {
    auto count = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        float t = float(i) / kRate;
        // The level climbs from zero over 5 ms, about 110 samples, so the tone does not start with
        // a click.
        float attack = std::fmin(1.0f, t / 0.005f);
        // The decay is a rate per second: Button, with 40 over 0.08 s, ends at exp(-3.2), about 4%
        // of its level.
        float envelope = attack * std::exp(-t * decay);
        float wave = std::sin(kTau * frequency * t) + 0.3f * std::sin(kTau * 2.0f * frequency * t);
        // The two sines can add up to 1 + 0.3, so dividing by 1.3 keeps every sample within the
        // gain.
        samples[i] = gain * envelope * wave / 1.3f;
    }
    return eng::AudioClip::FromSamples(name, 1, kRate, samples);
}

// A falling or rising sweep, for whooshes and failures.
AudioClipPtr Sweep(const std::string& name, float from, float to, float seconds, float gain) {
    auto count = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> samples(count);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        float u = float(i) / float(count);
        float frequency = from + (to - from) * u;
        // The phase is summed step by step because the frequency changes. Using sin(kTau *
        // frequency * t) instead would sweep twice as far: 300 to 900 Hz would end at 1500.
        phase += kTau * frequency / kRate;
        // Half a sine: silent at the start, loudest in the middle and back to nearly nothing at
        // the end.
        float envelope = std::sin(std::numbers::pi_v<float> * u);
        samples[i] = gain * envelope * std::sin(phase);
    }
    return eng::AudioClip::FromSamples(name, 1, kRate, samples);
}

// Soft noise shaped into slow swells (a distant sea), from a fixed seed.
AudioClipPtr Wash(const std::string& name, float seconds, float swell, float gain) {
    auto count = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> samples(count);
    std::uint32_t state = 0x2545F491u;
    float low = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        // Unsigned overflow wraps at 32 bits by definition, and the generator relies on it.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and are spread over -1 up to just under 1.
        float noise = float(state >> 8) / float(1u << 24) * 2.0f - 1.0f;
        // A simple low-pass: each sample moves 2% of the way towards the noise, which leaves
        // mostly the range below about 70 Hz. The factor 4 further down makes up for some of the
        // lost level.
        low += 0.02f * (noise - low);
        float t = float(i) / kRate;
        // Whole swells over the clip, so that the loop point is seamless.
        float envelope = 0.6f + 0.4f * std::sin(kTau * swell * t / seconds);
        samples[i] = gain * envelope * low * 4.0f;
    }
    return eng::AudioClip::FromSamples(name, 1, kRate, samples);
}

// Four bars of gentle arpeggiated chords; the root sets the track's colour.
AudioClipPtr ChordLoop(const std::string& name, float root, float tempo) {
    // One row per bar, as ratios to the root. With a root of 220 Hz the last bar plays 165, about
    // 208 and about 247 Hz.
    static constexpr float kChords[4][3] = {{1.0f, 1.25f, 1.5f},
                                            {0.8909f, 1.1225f, 1.3348f},
                                            {0.8409f, 1.0f, 1.2599f},
                                            {0.75f, 0.9439f, 1.1225f}};
    float beat = 60.0f / tempo;
    int beats = 16;
    // At 96 beats a minute a beat lasts 0.625 s, so the 16 beats give 10 s or 220500 samples.
    auto count = static_cast<std::size_t>(beats * beat * kRate);
    std::vector<float> samples(count, 0.0f);
    for (int b = 0; b < beats; ++b) {
        const float* chord = kChords[b / 4];
        // The note index runs on across bars, since 4 is no multiple of 3: the bars start on chord
        // notes 0, 1, 2 and 0.
        float frequency = root * chord[b % 3];
        auto start = static_cast<std::size_t>(b * beat * kRate);
        auto length = static_cast<std::size_t>(beat * 2.0f * kRate);
        for (std::size_t i = 0; i < length; ++i) {
            // The last note starts one beat before the end but rings for two; wrapping puts its
            // tail at the start, where the loop picks it up.
            std::size_t at = (start + i) % count;
            float t = float(i) / kRate;
            float envelope = std::fmin(1.0f, t / 0.02f) * std::exp(-t * 2.5f);
            // Added, not assigned, because neighbouring notes overlap. Two notes and a pad
            // together stay within 0.18 + 0.18 + 0.08 = 0.44, well short of clipping.
            samples[at] += 0.18f * envelope * std::sin(kTau * frequency * t);
        }
        // A low pad note under each bar.
        if (b % 4 == 0) {
            auto padLength = static_cast<std::size_t>(beat * 4.0f * kRate);
            for (std::size_t i = 0; i < padLength; ++i) {
                std::size_t at = (start + i) % count;
                float u = float(i) / float(padLength);
                float t = float(i) / kRate;
                samples[at] += 0.08f * std::sin(std::numbers::pi_v<float> * u) *
                               std::sin(kTau * root * chord[0] * 0.5f * t);
            }
        }
    }
    return eng::AudioClip::FromSamples(name, 1, kRate, samples);
}

AudioSFX Effect(AudioClipType type, std::vector<AudioClipPtr> clips, float volume = 1.0f,
                int maxCount = 5) {
    AudioSFX sfx;
    sfx.type = type;
    sfx.audioClips = std::move(clips);
    sfx.volume = volume;
    sfx.maxCount = maxCount;
    return sfx;
}

}  // namespace

AudioLibrary MakeGameAudioLibrary() {
    AudioLibrary library;
    library.sfx.push_back(Effect(AudioClipType::Button, {Tone("Button", 880.0f, 0.08f, 40.0f)}));
    library.sfx.push_back(Effect(AudioClipType::Click, {Tone("Click", 1320.0f, 0.05f, 60.0f)}));
    library.sfx.push_back(
        Effect(AudioClipType::ClickAlternative, {Tone("ClickAlternative", 990.0f, 0.05f, 60.0f)}));
    library.sfx.push_back(Effect(AudioClipType::Message, {Tone("Message", 660.0f, 0.3f, 8.0f)}));
    library.sfx.push_back(Effect(AudioClipType::Grass, {Wash("Grass", 0.25f, 1.0f, 0.4f)}));
    library.sfx.push_back(
        Effect(AudioClipType::Woosh, {Sweep("Woosh1", 300.0f, 900.0f, 0.25f, 0.25f),
                                      Sweep("Woosh2", 350.0f, 1000.0f, 0.25f, 0.25f)}));
    library.sfx.push_back(
        Effect(AudioClipType::MergeImpact, {Tone("MergeImpact", 110.0f, 0.3f, 12.0f, 0.7f)}));
    library.sfx.push_back(Effect(AudioClipType::MergeDust, {Wash("MergeDust", 0.3f, 1.0f, 0.5f)}));
    library.sfx.push_back(
        Effect(AudioClipType::PlaceFail, {Sweep("PlaceFail", 330.0f, 160.0f, 0.2f, 0.4f)}));
    library.sfx.push_back(Effect(AudioClipType::Reward, {Tone("Reward", 1046.5f, 0.5f, 5.0f)}));
    // The three merge tones rise through a major chord: C, E and G.
    library.sfx.push_back(Effect(AudioClipType::Merge1, {Tone("Merge1", 523.25f, 0.35f, 8.0f)}));
    library.sfx.push_back(Effect(AudioClipType::Merge2, {Tone("Merge2", 659.25f, 0.35f, 8.0f)}));
    library.sfx.push_back(Effect(AudioClipType::Merge3, {Tone("Merge3", 783.99f, 0.35f, 8.0f)}));
    library.sfx.push_back(
        Effect(AudioClipType::Destroy, {Sweep("Destroy", 500.0f, 120.0f, 0.3f, 0.4f)}));
    library.sfx.push_back(
        Effect(AudioClipType::CountLoop, {Tone("CountLoop", 1174.7f, 1.88f, 1.5f, 0.2f)}));
    library.sfx.push_back(Effect(AudioClipType::CountEnd, {Tone("CountEnd", 1568.0f, 0.4f, 6.0f)}));

    library.music.push_back({ChordLoop("Track1", 261.63f, 84.0f), GameMusicType::Track1, 0.8f});
    library.music.push_back({ChordLoop("Track2", 220.0f, 96.0f), GameMusicType::Track2, 0.8f});

    // Two swells per clip: one every 3 s here, and one every 4 s in the 8 s clip below.
    library.ambience.push_back(
        {Wash("Default", 6.0f, 2.0f, 0.2f), GameAmbianceType::Default, 0.6f});
    library.ambience.push_back(
        {Wash("OceanBirds", 8.0f, 2.0f, 0.25f), GameAmbianceType::OceanBirds, 0.6f});
    return library;
}

}  // namespace Vornhelm::Audio
