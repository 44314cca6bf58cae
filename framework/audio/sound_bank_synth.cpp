#include "framework/audio/sound_bank_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vornhelm::Audio::Synth {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr float kNyquistGuard = 18000.0f;

float OnePole(float cutoff) {
    float c = std::clamp(cutoff, 10.0f, 20000.0f);
    return 1.0f - std::exp(float(-kTau) * c / float(kRate));
}

}  // namespace

Buffer::Buffer(double seconds, bool wrap)
    : samples_(std::size_t(std::max(0.0, seconds) * kRate + 0.5), 0.0f), wrap_(wrap) {}

void Buffer::Add(std::int64_t index, float value) {
    auto n = std::int64_t(samples_.size());
    if (n == 0)
        return;
    if (wrap_) {
        index %= n;
        if (index < 0)
            index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[std::size_t(index)] += value;
}

float Buffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples_)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

void Buffer::Normalize(float peak) {
    float current = Peak();
    if (current < 1e-9f)
        return;
    float k = peak / current;
    for (float& s : samples_)
        s *= k;
}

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
            a = knee + room * std::tanh(over / room);
            s = std::copysign(a, s);
        }
    }
}

std::shared_ptr<eng::AudioClip> Buffer::ToClip(std::string name) const {
    return eng::AudioClip::FromSamples(std::move(name), 1, kRate, samples_);
}

float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

std::uint32_t Dice::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Dice::Unit() {
    return float(Next() >> 8) / float(1u << 24);
}

int Dice::Range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    return lo + int(Next() % std::uint32_t(hi - lo + 1));
}

void AddNote(Buffer& out, const Note& note) {
    const double total = note.length + note.release;
    const auto count = std::int64_t(total * kRate);
    const auto first = std::int64_t(note.start * kRate);
    const float glideRatio =
        note.freqEnd > 0.0f && note.freq > 0.0f ? note.freqEnd / note.freq : 1.0f;
    static constexpr float kBellRatio[] = {1.0f, 2.0f, 2.76f, 5.4f, 8.93f};
    static constexpr float kBellGain[] = {1.0f, 0.45f, 0.35f, 0.16f, 0.08f};
    double phase = 0.0;
    for (std::int64_t i = 0; i < count; ++i) {
        double t = double(i) / kRate;
        float u = note.length > 0.0 ? float(std::min(1.0, t / note.length)) : 1.0f;
        float f = glideRatio == 1.0f ? note.freq : note.freq * std::pow(glideRatio, u);
        if (note.vibrato > 0.0f)
            f *= 1.0f + note.vibrato * float(std::sin(kTau * note.vibratoRate * t));
        phase += kTau * f / kRate;
        float env = 1.0f;
        if (t < note.attack)
            env = float(std::sin(0.5 * std::numbers::pi * t / note.attack));
        if (note.decay > 0.0f)
            env *= std::exp(-note.decay * float(t));
        if (t > note.length) {
            float r = note.release > 0.0f ? float((t - note.length) / note.release) : 1.0f;
            env *= std::max(0.0f, 1.0f - r) * std::max(0.0f, 1.0f - r);
        }
        float ph = float(phase);
        float s = 0.0f;
        switch (note.wave) {
            case Wave::Sine:
                s = std::sin(ph);
                break;
            case Wave::Triangle:
                s = float(2.0 / std::numbers::pi) * std::asin(std::sin(ph));
                break;
            case Wave::Soft:
                s = (std::sin(ph) + std::sin(3.0f * ph) / 5.0f +
                     (f * 5.0f < kNyquistGuard ? std::sin(5.0f * ph) / 12.0f : 0.0f)) /
                    1.25f;
                break;
            case Wave::Organ:
                s = (std::sin(ph) + 0.4f * std::sin(2.0f * ph) + 0.18f * std::sin(3.0f * ph)) /
                    1.5f;
                break;
            case Wave::Bell: {
                float sum = 0.0f;
                for (int k = 0; k < 5; ++k) {
                    if (f * kBellRatio[k] > kNyquistGuard)
                        break;
                    sum += kBellGain[k] * std::exp(-float(t) * 2.5f * float(k)) *
                           std::sin(ph * kBellRatio[k]);
                }
                s = sum / 1.6f;
                break;
            }
            case Wave::Wood:
                s = std::sin(ph) + 0.5f * std::exp(-float(t) * 45.0f) * std::sin(ph * 3.93f) +
                    (f * 9.8f < kNyquistGuard
                         ? 0.2f * std::exp(-float(t) * 90.0f) * std::sin(ph * 9.8f)
                         : 0.0f);
                s /= 1.4f;
                break;
        }
        out.Add(first + i, note.gain * env * s);
    }
}

void AddPluck(Buffer& out, const Pluck& pluck) {
    if (pluck.freq <= 0.0f)
        return;
    auto period = std::max<std::int64_t>(2, std::int64_t(float(kRate) / pluck.freq - 0.5f));
    std::vector<float> line(std::size_t(period), 0.0f);
    Dice dice(pluck.seed);
    // The string starts as soft noise: the darker the pluck, the more it is smoothed.
    float smooth = 0.0f, a = 0.15f + 0.85f * std::clamp(pluck.brightness, 0.0f, 1.0f);
    for (float& v : line) {
        smooth += a * ((dice.Unit() * 2.0f - 1.0f) - smooth);
        v = smooth;
    }
    float mean = 0.0f;
    for (float v : line)
        mean += v;
    mean /= float(line.size());
    float peak = 1e-6f;
    for (float& v : line) {
        v -= mean;
        peak = std::max(peak, std::fabs(v));
    }
    for (float& v : line)
        v /= peak;
    const auto count = std::int64_t(pluck.length * kRate);
    const float loss = std::pow(0.001f, 1.0f / std::max(1.0f, float(pluck.length) * pluck.freq));
    const auto first = std::int64_t(pluck.start * kRate);
    const auto fadeOut = std::min<std::int64_t>(count, kRate / 20);
    std::size_t idx = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        std::size_t next = (idx + 1) % line.size();
        float y = line[idx];
        line[idx] = loss * 0.5f * (line[idx] + line[next]);
        idx = next;
        float env = std::min(1.0f, float(i) / (0.002f * kRate));
        if (i > count - fadeOut)
            env *= float(count - i) / float(fadeOut);
        out.Add(first + i, pluck.gain * env * y);
    }
}

void AddNoise(Buffer& out, const Noise& noise) {
    const auto count = std::int64_t(noise.length * kRate);
    const auto first = std::int64_t(noise.start * kRate);
    Dice dice(noise.seed);
    float hpState = 0.0f, lp1 = 0.0f, lp2 = 0.0f;
    const float hp = OnePole(noise.lowCut);
    const float fadeOut = std::min(0.02f, float(noise.length) * 0.5f);
    float grainGain = 1.0f;
    std::int64_t grainIndex = -1;
    Dice grains(noise.seed * 7u + 3u);
    for (std::int64_t i = 0; i < count; ++i) {
        float t = float(i) / kRate;
        float u = float(i) / float(std::max<std::int64_t>(count, 1));
        float cut = noise.highCutEnd > 0.0f
                        ? noise.highCut * std::pow(noise.highCutEnd / noise.highCut, u)
                        : noise.highCut;
        float lp = OnePole(cut);
        float white = dice.Unit() * 2.0f - 1.0f;
        hpState += hp * (white - hpState);
        float band = white - hpState;
        lp1 += lp * (band - lp1);
        lp2 += lp * (lp1 - lp2);
        float env = noise.attack > 0.0f ? std::min(1.0f, t / noise.attack) : 1.0f;
        env *= std::exp(-noise.decay * t);
        float left = float(noise.length) - t;
        if (left < fadeOut)
            env *= std::max(0.0f, left / fadeOut);
        if (noise.grain > 0.0f) {
            auto g = std::int64_t(t * noise.grain);
            if (g != grainIndex) {
                grainIndex = g;
                grainGain = 0.25f + 0.75f * grains.Unit();
            }
            float within = t * noise.grain - float(g);
            env *= grainGain * std::exp(-within * 4.0f);
        }
        out.Add(first + i, noise.gain * env * lp2 * 2.0f);
    }
}

}  // namespace Vornhelm::Audio::Synth
