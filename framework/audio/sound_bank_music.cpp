// The music and the ambiences. Tracks are composed here from a chord progression: a soft pad
// holds each chord, a bass walks the roots, and a plucked melody moves over a pentatonic
// scale, landing on chord tones on the beat. Everything is written into a wrapping buffer, so
// the tails of the last bar ring on into the first and the loop has no seam.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "framework/audio/sound_bank.h"
#include "framework/audio/sound_bank_synth.h"

namespace Vornhelm::Audio::SoundBank {

using Enums::GameAmbianceType;
using Enums::GameMusicType;
using namespace Synth;

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Four chord tones in semitones above the key, the first the root.
using Chord = std::array<int, 4>;

struct Song {
    std::string name;
    float bpm = 80.0f;
    int key = 60;
    std::vector<Chord> progression;
    int bars = 16;
    bool cheerful = false;
    std::uint32_t seed = 1;
};

constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

// The pentatonic note nearest to one of the chord's tones, as a scale index.
int ScaleIndexNear(int semitone) {
    int best = 0, bestDistance = 1000;
    for (int i = -10; i < 25; ++i) {
        int octave = (i >= 0 ? i / 5 : (i - 4) / 5);
        int s = kPentatonic[((i % 5) + 5) % 5] + 12 * octave;
        int d = std::abs(s - semitone);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

int ScaleSemitone(int index) {
    int octave = index >= 0 ? index / 5 : (index - 4) / 5;
    return kPentatonic[((index % 5) + 5) % 5] + 12 * octave;
}

void Pad(Buffer& b, NoteCache& cache, const Song& song, double barStart, double bar,
         const Chord& chord) {
    float gain = song.cheerful ? 0.045f : 0.07f;
    for (int i = 1; i < 4; ++i) {
        float note = float(song.key + chord[std::size_t(i)]);
        for (float detune : {1.0f, 1.004f}) {
            cache.Add(b, {.start = barStart,
                          .length = bar,
                          .freq = Midi(note) * detune,
                          .gain = gain,
                          .attack = 0.6f,
                          .release = 1.1f,
                          .decay = 0.0f,
                          .wave = Wave::Organ,
                          .vibrato = 0.0015f,
                          .vibratoRate = 4.5f});
        }
    }
}

void Bass(Buffer& b, NoteCache& cache, const Song& song, double barStart, double beat,
          const Chord& chord) {
    float root = Midi(float(song.key + chord[0] - 24));
    if (song.cheerful) {
        const double hits[] = {0.0, 1.5, 2.0, 3.0};
        for (double h : hits) {
            float f = h == 3.0 ? Midi(float(song.key + chord[2] - 24)) : root;
            cache.Add(b, {.start = barStart + h * beat,
                          .length = beat * 0.45,
                          .freq = f,
                          .gain = 0.22f,
                          .attack = 0.005f,
                          .release = 0.08f,
                          .decay = 3.0f,
                          .wave = Wave::Soft});
        }
    } else {
        for (double h : {0.0, 2.0}) {
            cache.Add(b, {.start = barStart + h * beat,
                          .length = beat * 1.8,
                          .freq = root,
                          .gain = 0.2f,
                          .attack = 0.02f,
                          .release = 0.3f,
                          .decay = 0.8f,
                          .wave = Wave::Sine});
        }
    }
}

// Eighth-note arpeggio up and down the chord, for the game's track.
void Arpeggio(Buffer& b, const Song& song, double barStart, double beat, const Chord& chord,
              std::uint32_t seed) {
    const int order[] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int i = 0; i < 8; ++i) {
        int tone = chord[std::size_t(order[i])] + (order[i] == 0 ? 12 : 0);
        AddPluck(b, {.start = barStart + 0.5 * beat * i,
                     .length = 0.9,
                     .freq = Midi(float(song.key + 12 + tone)),
                     .gain = 0.09f,
                     .brightness = 0.35f,
                     .seed = seed + std::uint32_t(i)});
    }
}

void Percussion(Buffer& b, NoteCache& cache, double barStart, double beat, std::uint32_t seed) {
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0) {
            cache.Add(b, {.start = barStart + beat * i,
                          .length = 0.09,
                          .freq = 95.0f,
                          .freqEnd = 48.0f,
                          .gain = 0.2f,
                          .attack = 0.002f,
                          .release = 0.06f,
                          .decay = 14.0f});
        }
        AddNoise(b, {.start = barStart + beat * (i + 0.5),
                     .length = 0.05,
                     .gain = 0.05f,
                     .lowCut = 6000.0f,
                     .highCut = 12000.0f,
                     .attack = 0.003f,
                     .decay = 60.0f,
                     .seed = seed + std::uint32_t(i)});
    }
}

// The tune over one bar: a rhythm picked from a few, each note a step or two from the last,
// the notes on the beat pulled to the nearest chord tone.
void Melody(Buffer& b, const Song& song, double barStart, double beat, const Chord& chord,
            Dice& dice, int& index, bool sparse) {
    static const std::vector<std::vector<double>> kCalm = {
        {0.0, 1.5, 2.0, 3.0}, {0.0, 2.0, 2.5}, {0.5, 1.0, 2.0, 3.5}, {0.0, 3.0}};
    static const std::vector<std::vector<double>> kCheerful = {{0.0, 0.5, 1.0, 2.0, 2.5, 3.0},
                                                               {0.0, 1.0, 1.5, 2.0, 3.0, 3.5},
                                                               {0.0, 0.75, 1.5, 2.0, 3.0},
                                                               {0.0, 0.5, 1.0, 1.5, 2.0}};
    const auto& patterns = song.cheerful ? kCheerful : kCalm;
    const auto& rhythm = patterns[std::size_t(dice.Range(0, int(patterns.size()) - 1))];
    for (std::size_t n = 0; n < rhythm.size(); ++n) {
        if (sparse && n % 2 == 1)
            continue;
        double at = rhythm[n];
        if (std::fmod(at, 1.0) == 0.0) {
            int tone = chord[std::size_t(dice.Range(0, 3))];
            int target = ScaleIndexNear(tone + 12);
            // Stay near the last note: the chord tone in the octave closest to it.
            while (target - index > 3)
                target -= 5;
            while (index - target > 3)
                target += 5;
            index = target;
        } else {
            index += dice.Range(-2, 2);
        }
        index = std::clamp(index, 2, 12);
        double next = n + 1 < rhythm.size() ? rhythm[n + 1] : 4.0;
        float note = float(song.key + 12 + ScaleSemitone(index));
        AddPluck(b, {.start = barStart + at * beat,
                     .length = std::max(0.6, (next - at) * beat + 0.5),
                     .freq = Midi(note),
                     .gain = song.cheerful ? 0.2f : 0.24f,
                     .brightness = song.cheerful ? 0.55f : 0.42f,
                     .seed = song.seed * 131u + std::uint32_t(index)});
        if (song.cheerful) {
            // A soft bell doubling an octave up gives the lead a little sparkle.
            AddNote(b, {.start = barStart + at * beat,
                        .length = 0.15,
                        .freq = Midi(note + 12.0f),
                        .gain = 0.035f,
                        .attack = 0.002f,
                        .release = 0.25f,
                        .decay = 6.0f,
                        .wave = Wave::Bell});
        }
    }
}

AudioClipPtr Compose(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const double bar = beat * 4.0;
    Buffer b(bar * song.bars, true);
    Dice dice(song.seed);
    NoteCache cache;
    int index = 7;
    const int cycle = int(song.progression.size());
    const int cycles = song.bars / cycle;
    for (int i = 0; i < song.bars; ++i) {
        const Chord& chord = song.progression[std::size_t(i % cycle)];
        double start = bar * i;
        int round = i / cycle;
        Pad(b, cache, song, start, bar, chord);
        Bass(b, cache, song, start, beat, chord);
        if (song.cheerful) {
            Arpeggio(b, song, start, beat, chord, song.seed + std::uint32_t(i * 8));
            if (round > 0)
                Percussion(b, cache, start, beat, song.seed + std::uint32_t(i * 4));
        }
        // The first round states the chords, the last one breathes before the loop.
        bool first = round == 0, last = round == cycles - 1;
        if (!first || song.cheerful)
            Melody(b, song, start, beat, chord, dice, index, last || (first && song.cheerful));
    }
    b.SoftLimit(0.8f);
    b.Normalize(0.7f);
    return b.ToClip(song.name);
}

Song Calm(std::string name, int key, std::uint32_t seed) {
    Song s;
    s.name = std::move(name);
    s.bpm = 72.0f;
    s.key = key;
    // I maj7, vi 7, IV maj7, V sus.
    s.progression = {{0, 4, 7, 11}, {9, 12, 16, 19}, {5, 9, 12, 16}, {7, 12, 14, 19}};
    s.bars = 16;
    s.seed = seed;
    return s;
}

Song Cheerful(std::string name, int key, std::uint32_t seed) {
    Song s;
    s.name = std::move(name);
    s.bpm = 104.0f;
    s.key = key;
    s.cheerful = true;
    // I, V, vi, IV, then I, iii, IV, V.
    s.progression = {{0, 4, 7, 12}, {7, 11, 14, 19}, {9, 12, 16, 21}, {5, 9, 12, 17},
                     {0, 4, 7, 12}, {4, 7, 11, 16},  {5, 9, 12, 17},  {7, 11, 14, 17}};
    s.bars = 24;
    s.seed = seed;
    return s;
}

AudioClipPtr Fanfare() {
    Buffer b(4.0);
    const float steps[] = {0, 4, 7, 12, 7, 12, 16};
    for (int i = 0; i < 7; ++i) {
        AddNote(b, {.start = 0.15 * i,
                    .length = i == 6 ? 1.6 : 0.18,
                    .freq = Midi(67.0f + steps[i]),
                    .gain = 0.3f,
                    .attack = 0.01f,
                    .release = 0.4f,
                    .decay = 1.5f,
                    .wave = Wave::Soft,
                    .vibrato = 0.003f});
    }
    for (float s : {0.0f, 4.0f, 7.0f})
        AddNote(b, {.start = 0.9,
                    .length = 2.0,
                    .freq = Midi(55.0f + s),
                    .gain = 0.15f,
                    .attack = 0.2f,
                    .release = 0.8f,
                    .wave = Wave::Organ});
    b.FadeEdges(0.005, 0.3);
    b.Normalize(0.7f);
    return b.ToClip("Special");
}

// A bed of noise that breathes: its brightness and loudness follow slow swells with a whole
// number of cycles over the loop, and it is filtered over two turns of the loop so that the
// filter is already settled where the loop starts again.
void NoiseBed(Buffer& b, float gain, float lowCut, float cutMin, float cutMax,
              const std::function<float(double)>& swell, std::uint32_t seed) {
    const std::size_t n = b.Size();
    std::vector<float> white(n);
    Dice dice(seed);
    for (float& w : white)
        w = dice.Unit() * 2.0f - 1.0f;
    float hp = 0.0f, lp1 = 0.0f, lp2 = 0.0f;
    const float hpA = 1.0f - std::exp(float(-kTau) * lowCut / kRate);
    // The swell is read every few samples and followed in straight lines between.
    constexpr std::size_t kBlock = 32;
    for (std::size_t pass = 0; pass < 2; ++pass) {
        for (std::size_t block = 0; block < n; block += kBlock) {
            const std::size_t end = std::min(n, block + kBlock);
            const float from = swell(double(block) / double(n));
            const float to = swell(double(end) / double(n));
            const float cut = cutMin + (cutMax - cutMin) * 0.5f * (from + to);
            const float a = 1.0f - std::exp(float(-kTau) * cut / kRate);
            for (std::size_t i = block; i < end; ++i) {
                float s = from + (to - from) * float(i - block) / float(end - block);
                hp += hpA * (white[i] - hp);
                float band = white[i] - hp;
                lp1 += a * (band - lp1);
                lp2 += a * (lp1 - lp2);
                if (pass == 1)
                    b.Add(std::int64_t(i), gain * s * lp2 * 3.0f);
            }
        }
    }
}

AudioClipPtr Breeze() {
    Buffer b(20.0, true);
    NoiseBed(
        b, 0.5f, 80.0f, 250.0f, 900.0f,
        [](double u) {
            return float(0.55 + 0.25 * std::sin(kTau * 2.0 * u) +
                         0.15 * std::sin(kTau * 5.0 * u + 1.0));
        },
        500);
    Dice d(501);
    for (int i = 0; i < 9; ++i) {
        AddNoise(b, {.start = 20.0 * i / 9.0 + d.Unit(),
                     .length = 0.5 + d.Unit() * 0.5,
                     .gain = 0.08f,
                     .lowCut = 2500.0f,
                     .highCut = 7000.0f,
                     .attack = 0.15f,
                     .decay = 3.0f,
                     .grain = 40.0f,
                     .seed = 510u + std::uint32_t(i)});
    }
    // A songbird now and then, far off.
    for (int i = 0; i < 3; ++i) {
        double at = 3.0 + 6.5 * i + d.Unit();
        for (int k = 0; k < 3; ++k) {
            float f = 3200.0f + 600.0f * d.Unit();
            AddNote(b, {.start = at + 0.12 * k,
                        .length = 0.06,
                        .freq = f,
                        .freqEnd = f * 1.3f,
                        .gain = 0.03f,
                        .attack = 0.005f,
                        .release = 0.03f});
        }
    }
    b.Normalize(0.45f);
    return b.ToClip("Default");
}

AudioClipPtr OceanBirds() {
    const double length = 24.0;
    Buffer b(length, true);
    // Four waves over the loop: each washes in quickly and draws back slowly.
    auto wave = [](double u) {
        double phase = std::fmod(u * 4.0, 1.0);
        double rise = phase < 0.25 ? std::sin(phase / 0.25 * std::numbers::pi * 0.5)
                                   : std::exp(-(phase - 0.25) * 3.2);
        return float(0.3 + 0.7 * rise);
    };
    NoiseBed(b, 0.55f, 60.0f, 300.0f, 1400.0f, wave, 600);
    NoiseBed(
        b, 0.12f, 3000.0f, 5000.0f, 9000.0f, [&](double u) { return wave(u) * wave(u); }, 601);
    Dice d(602);
    // Gulls calling, each a falling then rising cry.
    for (int i = 0; i < 3; ++i) {
        double at = 2.0 + 8.0 * i + d.Unit() * 2.0;
        for (int k = 0; k < 2 + i % 2; ++k) {
            float f = 1250.0f + 250.0f * d.Unit();
            AddNote(b, {.start = at + 0.32 * k,
                        .length = 0.22,
                        .freq = f,
                        .freqEnd = f * 0.72f,
                        .gain = 0.05f,
                        .attack = 0.03f,
                        .release = 0.08f,
                        .wave = Wave::Triangle,
                        .vibrato = 0.02f,
                        .vibratoRate = 28.0f});
        }
    }
    // Songbirds in the island's trees.
    for (int i = 0; i < 5; ++i) {
        double at = 1.0 + 4.7 * i + d.Unit();
        int chirps = 2 + d.Range(0, 3);
        for (int k = 0; k < chirps; ++k) {
            float f = 3400.0f + 900.0f * d.Unit();
            AddNote(b, {.start = at + 0.09 * k,
                        .length = 0.05,
                        .freq = f,
                        .freqEnd = f * 1.25f,
                        .gain = 0.025f,
                        .attack = 0.004f,
                        .release = 0.025f});
        }
    }
    b.Normalize(0.5f);
    return b.ToClip("OceanBirds");
}

}  // namespace

AudioClipPtr MusicClip(GameMusicType type) {
    switch (type) {
        case GameMusicType::Track1:
            return Compose(Calm("Track1", 65, 11));
        case GameMusicType::Track2:
            return Compose(Cheerful("Track2", 67, 23));
        case GameMusicType::Track3:
            return Compose(Calm("Track3", 62, 37));
        case GameMusicType::Track4:
            return Compose(Cheerful("Track4", 64, 41));
        case GameMusicType::Special:
            return Fanfare();
    }
    return nullptr;
}

std::vector<AudioMusic> MusicRecords() {
    std::vector<AudioMusic> records;
    for (auto type : {GameMusicType::Track1, GameMusicType::Track2, GameMusicType::Track3,
                      GameMusicType::Track4, GameMusicType::Special}) {
        AudioMusic r;
        r.type = type;
        r.audioClip = MusicClip(type);
        r.volume = 0.8f;
        records.push_back(std::move(r));
    }
    return records;
}

AudioClipPtr AmbienceClip(GameAmbianceType type) {
    return type == GameAmbianceType::OceanBirds ? OceanBirds() : Breeze();
}

std::vector<AudioAmbience> AmbienceRecords() {
    std::vector<AudioAmbience> records;
    for (auto type : {GameAmbianceType::Default, GameAmbianceType::OceanBirds}) {
        AudioAmbience r;
        r.type = type;
        r.audioClip = AmbienceClip(type);
        r.volume = 0.6f;
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace Vornhelm::Audio::SoundBank
