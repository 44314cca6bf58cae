/*
 * Renders tones, plucked strings and noise and mixes them into a sample buffer. Each voice is
 * computed sample by sample and added through a cursor, so voices overlap by summing and the
 * buffer decides what happens beyond its ends. The note cache sits in front of the tone and pluck
 * renderers and reuses a finished rendering when only the start time differs. Levelling, limiting
 * and fading act on whatever has been mixed so far, so they belong after the last voice and before
 * the clip is made.
 */
#include "framework/audio/sound_bank_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace Vornhelm::Audio::Synth {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
// In Hz. Half of kRate is 22050, and a partial above that would fold back as a false lower tone,
// so the checks against this limit drop partials early.
constexpr float kNyquistGuard = 18000.0f;

// The share of the remaining distance a one-pole filter covers per sample: 1000 Hz gives 1 -
// e^-0.142, about 0.13. The clamp keeps the result strictly between 0 and 1.
float OnePole(float cutoff) {
    float c = std::clamp(cutoff, 10.0f, 20000.0f);
    return 1.0f - std::exp(float(-kTau) * c / float(kRate));
}

// index brought into 0..size - 1, counting round from either end.
std::int64_t Wrapped(std::int64_t index, std::int64_t size) {
    // The remainder keeps the sign of the index, so with size 100, -1 stays -1 and needs the size
    // added to become 99. Size must not be zero; both callers check that first.
    index %= size;
    return index < 0 ? index + size : index;
}

// A phase in cycles moved on by step, kept in 0..1.
double Advance(double phase, double step) {
    phase += step;
    return phase - std::floor(phase);
}

}  // namespace

namespace detail {
// Filled during static initialisation, so a static object in another source file should not call
// SineCycle while it is being built. The extra last entry lets SineCycle interpolate past index
// 4095 without a wrap test.
const std::array<float, kSineTableSize + 1> kSineTable = [] {
    std::array<float, kSineTableSize + 1> table{};
    for (int i = 0; i <= kSineTableSize; ++i)
        table[std::size_t(i)] = float(std::sin(kTau * double(i) / kSineTableSize));
    return table;
}();
}  // namespace detail

Buffer::Buffer(double seconds, bool wrap)
    : samples_(std::size_t(std::max(0.0, seconds) * kRate + 0.5), 0.0f), wrap_(wrap) {}

void Buffer::Add(std::int64_t index, float value) {
    auto n = std::int64_t(samples_.size());
    // Must come before Wrapped, which would divide by zero on an empty buffer.
    if (n == 0)
        return;
    if (wrap_) {
        index = Wrapped(index, n);
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[std::size_t(index)] += value;
}

// Keeps a raw pointer to the samples, so the buffer must outlive the cursor and not be resized
// meanwhile. The start is wrapped once here; after that Add only has to catch the step past the
// end. Without wrap, a negative start stays as it is and samples are dropped until the index
// reaches 0.
Buffer::Cursor::Cursor(Buffer& buffer, std::int64_t start)
    : data_(buffer.samples_.data()),
      size_(std::int64_t(buffer.samples_.size())),
      index_(start),
      wrap_(buffer.wrap_) {
    if (wrap_ && size_ > 0)
        index_ = Wrapped(index_, size_);
}

float Buffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples_)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float Buffer::Rms() const {
    // Summed in double, since a long buffer adds many tiny squares to a large total.
    double sum = 0.0;
    for (float s : samples_)
        sum += double(s) * double(s);
    return samples_.empty() ? 0.0f : float(std::sqrt(sum / double(samples_.size())));
}

void Buffer::NormalizeRms(float rms) {
    ScaleFrom(Rms(), rms);
}

void Buffer::Normalize(float peak) {
    ScaleFrom(Peak(), peak);
}

void Buffer::ScaleFrom(float current, float wanted) {
    // Near silence the factor would be huge or infinite, so the samples are left alone.
    if (current < 1e-9f)
        return;
    float k = wanted / current;
    for (float& s : samples_)
        s *= k;
}

// Both ramps start from zero at the outermost sample. Each is cut to the buffer's length, and
// where they overlap their gains multiply. The times must not be negative, because they are
// converted to unsigned counts.
void Buffer::FadeEdges(double in, double out) {
    auto n = samples_.size();
    auto fadeIn = std::min(n, std::size_t(in * kRate));
    auto fadeOut = std::min(n, std::size_t(out * kRate));
    for (std::size_t i = 0; i < fadeIn; ++i)
        samples_[i] *= float(i) / float(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        samples_[n - 1 - i] *= float(i) / float(fadeOut);
}

void Buffer::SoftLimit(float knee) {
    for (float& s : samples_) {
        float a = std::fabs(s);
        if (a > knee) {
            float over = a - knee;
            float room = 1.0f - knee;
            // The curve leaves the knee with slope 1, so there is no corner, and levels off
            // towards 1. With a knee of 0.8, a sample of 1.2 becomes 0.8 + 0.2 * tanh(2), about
            // 0.99.
            a = knee + room * std::tanh(over / room);
            s = std::copysign(a, s);
        }
    }
}

std::shared_ptr<eng::AudioClip> Buffer::ToClip(std::string name) const {
    return eng::AudioClip::FromSamples(std::move(name), 1, kRate, samples_);
}

// Twelve semitones double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// An xorshift step. A nonzero state never turns into zero, while zero would repeat forever; the +
// 1 in the constructor gives seed 0 a state of 1.
std::uint32_t Dice::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Dice::Unit() {
    // Only the top 24 bits are used, as many as a float holds exactly, so the result cannot round
    // up to 1.
    return float(Next() >> 8) / float(1u << 24);
}

// Both ends are included: Range(1, 6) adds 0..5 to 1. An empty or single-value range returns lo
// without drawing, so the sequence does not move on.
int Dice::Range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    return lo + int(Next() % std::uint32_t(hi - lo + 1));
}

// Keeps a running phase instead of computing it from the time, so glides and vibrato bend the
// pitch without jumps. A note without length or with a frequency of zero or less adds nothing.
void AddNote(Buffer& out, const Note& note) {
    const double total = note.length + note.release;
    const auto count = std::int64_t(total * kRate);
    if (count <= 0 || note.freq <= 0.0f)
        return;
    Buffer::Cursor cursor(out, std::int64_t(note.start * kRate));
    static constexpr float kBellRatio[] = {1.0f, 2.0f, 2.76f, 5.4f, 8.93f};
    static constexpr float kBellGain[] = {1.0f, 0.45f, 0.35f, 0.16f, 0.08f};
    // Everything that changes along the note is stepped by a constant factor per sample, so
    // the loop below needs no transcendental call.
    const auto holdSamples = std::int64_t(note.length * kRate);
    const float glideRatio =
        note.freqEnd > 0.0f && holdSamples > 0 ? note.freqEnd / note.freq : 1.0f;
    // The factor that, applied once per held sample, arrives at freqEnd as the hold ends. From 440
    // to 880 Hz over one second it is 2^(1/44100), so the pitch moves evenly in semitones; the
    // release then stays at the final pitch.
    const double glideStep =
        glideRatio == 1.0f ? 1.0 : std::pow(double(glideRatio), 1.0 / double(holdSamples));
    const double decayStep = note.decay > 0.0f ? std::exp(-double(note.decay) / kRate) : 1.0;
    // The partials of wood and bell fade on their own clocks.
    const float fastStep = std::exp(-45.0f / float(kRate));
    // Time to fall to 1/e: about 22 ms for fast, 11 ms for faster and 0.4 s for bell.
    const float fasterStep = std::exp(-90.0f / float(kRate));
    const float bellStep = std::exp(-2.5f / float(kRate));
    const auto attackSamples = std::int64_t(double(note.attack) * kRate);
    const auto releaseSamples = count - holdSamples;
    const double vibratoRate = double(note.vibratoRate) / kRate;

    double freq = note.freq;
    double phase = 0.0, vibratoPhase = 0.0;
    // Partials that are no whole multiple of the tone keep their own phase: taken from the
    // tone's wrapped phase they would jump once a cycle.
    double partial[5] = {};
    double decay = 1.0;
    float fast = 1.0f, faster = 1.0f, bell = 1.0f;
    for (std::int64_t i = 0; i < count; ++i) {
        // Vibrato changes this copy only; applied to freq itself, the swings would pile up on the
        // glide.
        double f = freq;
        if (note.vibrato > 0.0f) {
            f *= 1.0 + double(note.vibrato) * double(SineCycle(float(vibratoPhase)));
            vibratoPhase += vibratoRate;
            if (vibratoPhase >= 1.0)
                vibratoPhase -= 1.0;
        }
        if (i < holdSamples)
            freq *= glideStep;
        const double step = f / kRate;
        // Kept below 1 so that the float copy given to SineCycle does not lose precision as the
        // note runs on.
        phase += step;
        if (phase >= 1.0)
            phase -= 1.0;

        float env = float(decay);
        // A quarter turn of sine rises from 0 to 1, reaching 0.71 halfway. With no attack the test
        // fails at once, which also avoids dividing by zero.
        if (i < attackSamples)
            env *= SineCycle(0.25f * float(i) / float(attackSamples));
        if (i > holdSamples && releaseSamples > 0) {
            float r = float(i - holdSamples) / float(releaseSamples);
            // The squared ramp falls quickly at first and lands softly: halfway through the
            // release 0.25 is left.
            env *= (1.0f - r) * (1.0f - r);
        }
        // Runs on through the release too, where it multiplies the release ramp.
        decay *= decayStep;

        const float p = float(phase);
        float s = 0.0f;
        switch (note.wave) {
            case Wave::Sine:
                s = SineCycle(p);
                break;
            case Wave::Triangle: {
                // Its first four harmonics: the shape without the buzz of aliased ones.
                constexpr float kScale = float(8.0 / (std::numbers::pi * std::numbers::pi));
                // Odd harmonics at 1/n² with alternating signs build the triangle. At the crest
                // all four add up to about 1.17, which kScale brings to 0.95.
                s = SineCycle(p);
                if (f * 3.0 < kNyquistGuard)
                    s -= SineCycle(3.0f * p) / 9.0f;
                if (f * 5.0 < kNyquistGuard)
                    s += SineCycle(5.0f * p) / 25.0f;
                if (f * 7.0 < kNyquistGuard)
                    s -= SineCycle(7.0f * p) / 49.0f;
                s *= kScale;
                break;
            }
            case Wave::Soft:
                s = (SineCycle(p) + SineCycle(3.0f * p) / 5.0f +
                     (f * 5.0 < kNyquistGuard ? SineCycle(5.0f * p) / 12.0f : 0.0f)) /
                    1.25f;
                break;
            case Wave::Organ:
                s = (SineCycle(p) + 0.4f * SineCycle(2.0f * p) + 0.18f * SineCycle(3.0f * p)) /
                    1.5f;
                break;
            case Wave::Bell: {
                float sum = 0.0f, fade = 1.0f;
                for (int k = 0; k < 5; ++k) {
                    // The ratios rise, so once one partial is too high the rest are as well.
                    if (f * kBellRatio[k] > kNyquistGuard)
                        break;
                    partial[k] = Advance(partial[k], step * kBellRatio[k]);
                    sum += kBellGain[k] * fade * SineCycle(float(partial[k]));
                    // Partial k ends up scaled by bell to the power k: the lowest does not fade
                    // here, and the fifth fades four times as fast as the second.
                    fade *= bell;
                }
                s = sum / 1.6f;
                bell *= bellStep;
                break;
            }
            case Wave::Wood:
                partial[0] = Advance(partial[0], step * 3.93);
                // Advanced even while the partial is muted below, so it keeps its phase if the
                // pitch moves back under the limit.
                partial[1] = Advance(partial[1], step * 9.8);
                s = SineCycle(p) + 0.5f * fast * SineCycle(float(partial[0])) +
                    (f * 9.8 < kNyquistGuard ? 0.2f * faster * SineCycle(float(partial[1])) : 0.0f);
                s /= 1.4f;
                fast *= fastStep;
                faster *= fasterStep;
                break;
        }
        cursor.Add(note.gain * env * s);
    }
}

// Searches with the start set to zero, so the same sound at another time matches, while a
// difference in any other field makes a new entry. The returned reference lasts only until the
// next insertion, which may move the entries; both Add methods mix from it at once.
template <typename Sound>
const std::vector<float>& NoteCache::Find(std::vector<Rendered<Sound>>& cache, Sound key,
                                          double seconds) {
    key.start = 0.0;
    for (const Rendered<Sound>& r : cache) {
        if (r.sound == key)
            return r.samples;
    }
    Buffer alone(seconds);
    // Decided at compile time, because each renderer accepts only its own type.
    if constexpr (std::is_same_v<Sound, Note>)
        AddNote(alone, key);
    else
        AddPluck(alone, key);
    cache.push_back({key, std::move(alone.Samples())});
    return cache.back().samples;
}

void NoteCache::Mix(Buffer& out, double start, const std::vector<float>& samples) {
    // Cuts the start to a whole sample just as the renderers do, so a cached copy lands where a
    // direct rendering would.
    Buffer::Cursor cursor(out, std::int64_t(start * kRate));
    for (float v : samples)
        cursor.Add(v);
}

void NoteCache::Add(Buffer& out, const Note& note) {
    Mix(out, note.start, Find(notes_, note, note.length + note.release));
}

void NoteCache::Add(Buffer& out, const Pluck& pluck) {
    Mix(out, pluck.start, Find(plucks_, pluck, pluck.length));
}

// Loops a short line of noise, replacing each sample as it is played by a slightly weaker average,
// so the tone grows duller as it dies away.
void AddPluck(Buffer& out, const Pluck& pluck) {
    if (pluck.freq <= 0.0f)
        return;
    // The line's length sets the pitch: 440 Hz gives 100.2 - 0.5, cut to 99 samples. At least two
    // are needed, as each sample is averaged with its neighbour.
    auto period = std::max<std::int64_t>(2, std::int64_t(float(kRate) / pluck.freq - 0.5f));
    std::vector<float> line(std::size_t(period), 0.0f);
    Dice dice(pluck.seed);
    // The string starts as soft noise: the darker the pluck, the more it is smoothed.
    float smooth = 0.0f, a = 0.15f + 0.85f * std::clamp(pluck.brightness, 0.0f, 1.0f);
    for (float& v : line) {
        smooth += a * (dice.Signed() - smooth);
        v = smooth;
    }
    // A constant offset would pass through the averaging untouched and linger under the tone, so
    // it is removed before the loop starts.
    float mean = 0.0f;
    for (float v : line)
        mean += v;
    mean /= float(line.size());
    // The small floor prevents a division by zero. Scaling to a peak of 1 makes the gain mean the
    // same for every seed and brightness.
    float peak = 1e-6f;
    for (float& v : line) {
        v -= mean;
        peak = std::max(peak, std::fabs(v));
    }
    for (float& v : line)
        v /= peak;
    const auto count = std::int64_t(pluck.length * kRate);
    // Loss per round of the line, chosen so that a thousandth is left after length * freq rounds.
    // One second at 440 Hz gives about 0.984; the averaging damps high overtones further.
    const float loss = std::pow(0.001f, 1.0f / std::max(1.0f, float(pluck.length) * pluck.freq));
    Buffer::Cursor cursor(out, std::int64_t(pluck.start * kRate));
    const auto fadeOut = std::min<std::int64_t>(count, kRate / 20);
    std::size_t idx = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        std::size_t next = (idx + 1) % line.size();
        float y = line[idx];
        line[idx] = loss * 0.5f * (line[idx] + line[next]);
        idx = next;
        // A 2 ms rise hides the abrupt start of the noise; the last 50 ms, or the whole of a
        // shorter pluck, fade to the end.
        float env = std::min(1.0f, float(i) / (0.002f * kRate));
        if (i > count - fadeOut)
            env *= float(count - i) / float(fadeOut);
        cursor.Add(pluck.gain * env * y);
    }
}

void AddNoise(Buffer& out, const Noise& noise) {
    const auto count = std::int64_t(noise.length * kRate);
    Buffer::Cursor cursor(out, std::int64_t(noise.start * kRate));
    Dice dice(noise.seed);
    NoiseBand filter;
    const float hp = OnePole(noise.lowCut);
    const float fadeOut = std::min(0.02f, float(noise.length) * 0.5f);
    float grainGain = 1.0f, lp = 0.0f;
    std::int64_t grainIndex = -1;
    // A separate source for the burst levels, so switching grain on leaves the noise sequence
    // itself unchanged.
    Dice grains(noise.seed * 7u + 3u);
    for (std::int64_t i = 0; i < count; ++i) {
        float t = float(i) / kRate;
        float u = float(i) / float(std::max<std::int64_t>(count, 1));
        // A sweeping band moves its edge every few samples, far faster than the ear follows.
        if ((i & 31) == 0) {
            // The edge moves by equal ratios: from 4000 to 1000 Hz it passes 2000 halfway. A sweep
            // needs a highCut above zero.
            float cut = noise.highCutEnd > 0.0f
                            ? noise.highCut * std::pow(noise.highCutEnd / noise.highCut, u)
                            : noise.highCut;
            lp = OnePole(cut);
        }
        const float shaped = filter.Step(dice.Signed(), hp, lp);
        float env = noise.attack > 0.0f ? std::min(1.0f, t / noise.attack) : 1.0f;
        env *= std::exp(-noise.decay * t);
        float left = float(noise.length) - t;
        if (left < fadeOut)
            env *= std::max(0.0f, left / fadeOut);
        if (noise.grain > 0.0f) {
            // With 10 bursts a second, t = 0.25 gives 2.5: burst 2, half over, at e^-2 or 0.14 of
            // its start. Each burst draws a level from 0.25 up to 1, and the initial index of -1
            // makes the first sample draw too.
            auto g = std::int64_t(t * noise.grain);
            if (g != grainIndex) {
                grainIndex = g;
                grainGain = 0.25f + 0.75f * grains.Unit();
            }
            float within = t * noise.grain - float(g);
            env *= grainGain * std::exp(-within * 4.0f);
        }
        cursor.Add(noise.gain * env * shaped * 2.0f);
    }
}

}  // namespace Vornhelm::Audio::Synth
