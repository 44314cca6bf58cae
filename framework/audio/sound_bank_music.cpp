// The music and the ambiences. A track is composed from sections, each a chord progression
// with what plays over it: a soft pad holds each chord, a bass walks the roots, a harp or
// plucked arpeggio moves under the tune, soft drums keep time, and a plucked melody moves over
// a pentatonic scale, landing on chord tones on the beat. A tune comes back in every section
// that plays it, fitted to the chords there, so the track has something to recognise.
// Everything is written into a wrapping buffer, so the tails of the last bar ring on into the
// first and the loop has no seam.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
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
// Where every track sits: about -19 dBFS on average, peaks below -1.4 dBFS.
constexpr float kMusicRms = 0.11f;
constexpr float kMusicPeak = 0.85f;

// Four chord tones in semitones above the key, the first the root.
using Chord = std::array<int, 4>;

// How much of a part plays in a section.
enum class Amount { None, Light, Full };

// A stretch of a song: its chords (one a bar, repeated), and what plays over them.
struct Section {
    std::vector<Chord> chords;
    int bars = 8;
    // Sections with the same tune play the same melody, fitted to their chords.
    int tune = 0;
    Amount melody = Amount::Full;
    Amount arpeggio = Amount::None;
    Amount drums = Amount::None;
    // A bell doubling the melody an octave up.
    bool sparkle = false;
    // The pad a little fuller, to lift a section.
    float padGain = 1.0f;
};

// How a tune moves: the game's in quick steps, the calm ones in long notes.
enum class TuneStyle { Lively, Flowing };

struct TuneSpec {
    TuneStyle style = TuneStyle::Flowing;
    // Scale steps above the usual register.
    int lift = 0;
};

struct Song {
    std::string name;
    float bpm = 80.0f;
    int key = 60;
    bool cheerful = false;
    std::uint32_t seed = 1;
    std::vector<TuneSpec> tunes;
    std::vector<Section> sections;
};

constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

int ScaleSemitone(int index) {
    int octave = index >= 0 ? index / 5 : (index - 4) / 5;
    return kPentatonic[((index % 5) + 5) % 5] + 12 * octave;
}

// The pentatonic note nearest to one of the chord's tones, as a scale index.
int ScaleIndexNear(int semitone) {
    int best = 0, bestDistance = 1000;
    for (int i = -10; i < 25; ++i) {
        int d = std::abs(ScaleSemitone(i) - semitone);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void Pad(Buffer& b, NoteCache& cache, const Song& song, double barStart, double bar,
         const Chord& chord, float lift) {
    float gain = (song.cheerful ? 0.045f : 0.07f) * lift;
    for (int i = 1; i < 4; ++i) {
        float note = float(song.key + chord[std::size_t(i)]);
        for (float detune : {1.0f, 1.004f}) {
            cache.Add(b, Note{.start = barStart,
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
            cache.Add(b, Note{.start = barStart + h * beat,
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
            cache.Add(b, Note{.start = barStart + h * beat,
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

// Up and down the chord: eighths when full, quarters when light. A plucked harp in the calm
// tracks, brighter in the game's.
void Arpeggio(Buffer& b, NoteCache& cache, const Song& song, double barStart, double beat,
              const Chord& chord, Amount amount) {
    if (amount == Amount::None)
        return;
    const int order[] = {0, 1, 2, 3, 2, 1, 2, 3};
    const int step = amount == Amount::Full ? 1 : 2;
    for (int i = 0; i < 8; i += step) {
        int tone = chord[std::size_t(order[i])] + (order[i] == 0 ? 12 : 0);
        int note = song.key + 12 + tone;
        cache.Add(b, Pluck{.start = barStart + 0.5 * beat * i,
                           .length = song.cheerful ? 0.9 : 1.6,
                           .freq = Midi(float(note)),
                           .gain = song.cheerful ? 0.09f : 0.06f,
                           .brightness = song.cheerful ? 0.35f : 0.25f,
                           .seed = song.seed + std::uint32_t(note)});
    }
}

// A soft kick on one and three, a snap on two and four, hats between; light drums keep only
// the hats. The last bar of a section ends in a little run of hats.
void Drums(Buffer& b, NoteCache& cache, double barStart, double beat, Amount amount, bool lastBar,
           std::uint32_t seed) {
    if (amount == Amount::None)
        return;
    const bool full = amount == Amount::Full;
    for (int i = 0; i < 4; ++i) {
        if (full && i % 2 == 0) {
            cache.Add(b, Note{.start = barStart + beat * i,
                              .length = 0.09,
                              .freq = 95.0f,
                              .freqEnd = 48.0f,
                              .gain = 0.2f,
                              .attack = 0.002f,
                              .release = 0.06f,
                              .decay = 14.0f});
        }
        if (full && i % 2 == 1) {
            AddNoise(b, {.start = barStart + beat * i,
                         .length = 0.08,
                         .gain = 0.045f,
                         .lowCut = 1200.0f,
                         .highCut = 5000.0f,
                         .attack = 0.002f,
                         .decay = 40.0f,
                         .seed = seed + 20u + std::uint32_t(i)});
        }
        const bool run = full && lastBar && i == 3;
        for (double half : run ? std::vector<double>{0.25, 0.5, 0.75} : std::vector<double>{0.5}) {
            AddNoise(b, {.start = barStart + beat * (i + half),
                         .length = 0.05,
                         .gain = run ? 0.035f : 0.05f,
                         .lowCut = 6000.0f,
                         .highCut = 12000.0f,
                         .attack = 0.003f,
                         .decay = 60.0f,
                         .seed = seed + std::uint32_t(i * 4) + std::uint32_t(half * 4.0)});
        }
    }
}

// One note of a tune: its bar (0..3), where it falls in the bar and how long it lasts (in
// beats), and its step on the pentatonic scale.
struct TuneNote {
    int bar = 0;
    double at = 0.0;
    double length = 1.0;
    int index = 7;
};
// Four bars: a phrase, a second one, the first again, and an answer that comes to rest.
using Tune = std::vector<TuneNote>;

bool OnBeat(double at) {
    return std::fmod(at, 1.0) == 0.0;
}

// The step nearest to index whose note is one of the chord's tones (any octave).
int NearestChordTone(int index, const Chord& chord) {
    for (int d : {0, 1, -1, 2, -2, 3, -3}) {
        int semitone = ((ScaleSemitone(index + d) % 12) + 12) % 12;
        for (int tone : chord) {
            if ((tone % 12 + 12) % 12 == semitone)
                return index + d;
        }
    }
    return index;
}

// The step nearest to index on the chord's root, where a phrase comes to rest.
int NearestRoot(int index, const Chord& chord) {
    return NearestChordTone(index, {chord[0], chord[0], chord[0], chord[0]});
}

Tune MakeTune(const TuneSpec& spec, const std::vector<Chord>& chords, Dice& dice) {
    static const std::vector<std::vector<double>> kFlowing = {
        {0.0, 1.5, 2.0, 3.0}, {0.0, 2.0, 2.5}, {0.5, 1.0, 2.0, 3.5}, {0.0, 3.0}};
    static const std::vector<std::vector<double>> kLively = {{0.0, 0.5, 1.0, 2.0, 2.5, 3.0},
                                                             {0.0, 1.0, 1.5, 2.0, 3.0, 3.5},
                                                             {0.0, 0.75, 1.5, 2.0, 3.0},
                                                             {0.0, 0.5, 1.0, 1.5, 2.0}};
    const auto& patterns = spec.style == TuneStyle::Lively ? kLively : kFlowing;
    const int low = 2 + spec.lift, high = 12 + spec.lift;
    int index = 7 + spec.lift;
    Tune tune;
    std::vector<double> first;
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = chords[std::size_t(bar) % chords.size()];
        std::vector<double> rhythm;
        if (bar == 2) {
            rhythm = first;
        } else if (bar == 3) {
            rhythm = spec.style == TuneStyle::Lively ? std::vector<double>{0.0, 0.5, 1.0, 2.0}
                                                     : std::vector<double>{0.0, 1.0};
        } else {
            rhythm = patterns[std::size_t(dice.Range(0, int(patterns.size()) - 1))];
        }
        if (bar == 0)
            first = rhythm;
        for (std::size_t n = 0; n < rhythm.size(); ++n) {
            const double at = rhythm[n];
            const double next = n + 1 < rhythm.size() ? rhythm[n + 1] : 4.0;
            if (bar == 2) {
                // The first phrase again, fitted to this bar's chord.
                const TuneNote& echo = tune[n];
                index = OnBeat(at) ? NearestChordTone(echo.index, chord) : echo.index;
            } else if (OnBeat(at)) {
                int target = ScaleIndexNear(chord[std::size_t(dice.Range(0, 3))] + 12);
                // The chord tone in the octave closest to the last note.
                while (target - index > 3)
                    target -= 5;
                while (index - target > 3)
                    target += 5;
                index = target;
            } else {
                index += dice.Range(-2, 2);
            }
            index = std::clamp(index, low, high);
            if (bar == 3 && n + 1 == rhythm.size())
                index = NearestRoot(index, chord);
            tune.push_back({bar, at, next - at, index});
        }
    }
    return tune;
}

void Melody(Buffer& b, NoteCache& cache, const Song& song, const Section& section, const Tune& tune,
            double barStart, double beat, int barInSection) {
    if (section.melody == Amount::None)
        return;
    const Chord& chord = section.chords[std::size_t(barInSection) % section.chords.size()];
    const bool closing = barInSection == section.bars - 1;
    for (const TuneNote& t : tune) {
        if (t.bar != barInSection % 4)
            continue;
        // Light: only the notes on the strong beats, each ringing into the next.
        if (section.melody == Amount::Light && !(t.at == 0.0 || t.at == 2.0))
            continue;
        int index = OnBeat(t.at) ? NearestChordTone(t.index, chord) : t.index;
        if (closing && t.at + t.length >= 4.0)
            index = NearestRoot(index, chord);
        const double length = section.melody == Amount::Light ? 2.0 : t.length;
        const int note = song.key + 12 + ScaleSemitone(index);
        cache.Add(b, Pluck{.start = barStart + t.at * beat,
                           .length = std::max(0.6, length * beat + 0.5),
                           .freq = Midi(float(note)),
                           .gain = song.cheerful ? 0.2f : 0.24f,
                           .brightness = song.cheerful ? 0.55f : 0.42f,
                           .seed = song.seed * 131u + std::uint32_t(note)});
        if (section.sparkle) {
            cache.Add(b, Note{.start = barStart + t.at * beat,
                              .length = 0.15,
                              .freq = Midi(float(note + 12)),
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
    int bars = 0;
    for (const Section& section : song.sections)
        bars += section.bars;
    Buffer b(bar * bars, true);
    Dice dice(song.seed);
    NoteCache cache;
    // Each tune is made over the chords of the first section that plays it.
    std::vector<Tune> tunes(song.tunes.size());
    for (std::size_t t = 0; t < song.tunes.size(); ++t) {
        for (const Section& section : song.sections) {
            if (section.tune == int(t)) {
                tunes[t] = MakeTune(song.tunes[t], section.chords, dice);
                break;
            }
        }
    }
    int at = 0;
    for (const Section& section : song.sections) {
        for (int i = 0; i < section.bars; ++i, ++at) {
            const Chord& chord = section.chords[std::size_t(i) % section.chords.size()];
            const double start = bar * at;
            Pad(b, cache, song, start, bar, chord, section.padGain);
            Bass(b, cache, song, start, beat, chord);
            Arpeggio(b, cache, song, start, beat, chord, section.arpeggio);
            Drums(b, cache, start, beat, section.drums, i == section.bars - 1,
                  song.seed + std::uint32_t(at * 16));
            if (std::size_t(section.tune) < tunes.size())
                Melody(b, cache, song, section, tunes[std::size_t(section.tune)], start, beat, i);
        }
    }
    // Every track as loud as the others whatever its texture (sustained chords against
    // plucks and drums), its few peaks rounded off.
    b.NormalizeRms(kMusicRms);
    b.SoftLimit(0.75f);
    if (b.Peak() > kMusicPeak)
        b.Normalize(kMusicPeak);
    return b.ToClip(song.name);
}

// The menus' music: slow, with long notes over soft chords; the chords alone first, then
// the tune with a harp under it, then the tune breathing out before the loop comes round.
Song Calm(std::string name, int key, std::uint32_t seed) {
    // I maj7, vi 7, IV maj7, V sus.
    const std::vector<Chord> chords = {
        {0, 4, 7, 11}, {9, 12, 16, 19}, {5, 9, 12, 16}, {7, 12, 14, 19}};
    Song s;
    s.name = std::move(name);
    s.bpm = 72.0f;
    s.key = key;
    s.seed = seed;
    s.tunes = {{TuneStyle::Flowing, 0}};
    s.sections = {
        {.chords = chords, .bars = 4, .melody = Amount::None},
        {.chords = chords, .bars = 8, .melody = Amount::Full, .arpeggio = Amount::Light},
        {.chords = chords, .bars = 4, .melody = Amount::Light},
    };
    return s;
}

// The game's music: light and cheerful, long enough not to wear thin over a game. A verse
// that builds up, a bridge on other chords with a calmer, higher tune and lighter drums, the
// verse again, and a lighter close that leads back to the start.
Song Cheerful(std::string name, int key, float bpm, std::uint32_t seed) {
    // I, V, vi, IV, then I, iii, IV, V.
    const std::vector<Chord> verse = {{0, 4, 7, 12},  {7, 11, 14, 19}, {9, 12, 16, 21},
                                      {5, 9, 12, 17}, {0, 4, 7, 12},   {4, 7, 11, 16},
                                      {5, 9, 12, 17}, {7, 11, 14, 17}};
    const std::vector<Chord> verseEnd(verse.begin() + 4, verse.end());
    // vi, IV, I, V, then vi, IV, ii, V7.
    const std::vector<Chord> bridge = {{9, 12, 16, 21}, {5, 9, 12, 17},  {0, 4, 7, 12},
                                       {7, 11, 14, 19}, {9, 12, 16, 21}, {5, 9, 12, 17},
                                       {2, 5, 9, 14},   {7, 11, 14, 17}};
    Song s;
    s.name = std::move(name);
    s.bpm = bpm;
    s.key = key;
    s.cheerful = true;
    s.seed = seed;
    s.tunes = {{TuneStyle::Lively, 0}, {TuneStyle::Flowing, 2}};
    s.sections = {
        {.chords = verse, .bars = 4, .melody = Amount::None, .arpeggio = Amount::Full},
        {.chords = verseEnd,
         .bars = 4,
         .melody = Amount::Light,
         .arpeggio = Amount::Full,
         .drums = Amount::Light},
        {.chords = verse,
         .melody = Amount::Full,
         .arpeggio = Amount::Full,
         .drums = Amount::Full,
         .sparkle = true},
        {.chords = bridge,
         .tune = 1,
         .melody = Amount::Full,
         .arpeggio = Amount::Light,
         .drums = Amount::Light,
         .padGain = 1.4f},
        {.chords = verse,
         .melody = Amount::Full,
         .arpeggio = Amount::Full,
         .drums = Amount::Full,
         .sparkle = true},
        {.chords = verse,
         .melody = Amount::Light,
         .arpeggio = Amount::Full,
         .drums = Amount::Light},
    };
    return s;
}

// A festive loop for special moments: the game's verse and bridge, quicker, with everything
// playing.
Song Festive() {
    Song s = Cheerful("Special", 69, 112.0f, 53);
    Section verse = s.sections[2];
    Section bridge = s.sections[3];
    bridge.arpeggio = Amount::Full;
    bridge.drums = Amount::Full;
    s.sections = {verse, bridge};
    return s;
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
        w = dice.Signed();
    NoiseBand filter;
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
                const float shaped = filter.Step(white[i], hpA, a);
                if (pass == 1)
                    b.Add(std::int64_t(i), gain * s * shaped * 3.0f);
            }
        }
    }
}

// A songbird's call: `count` chirps of `call`, `spacing` seconds apart, each at a pitch of its
// own drawn from call.freq up to call.freq + spread and gliding up to `rise` times that.
void Chirps(Buffer& b, Dice& dice, double at, int count, double spacing, float spread, float rise,
            const Note& call) {
    for (int k = 0; k < count; ++k) {
        Note chirp = call;
        chirp.start = at + spacing * k;
        chirp.freq = call.freq + spread * dice.Unit();
        chirp.freqEnd = chirp.freq * rise;
        AddNote(b, chirp);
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
        Chirps(
            b, d, at, 3, 0.12, 600.0f, 1.3f,
            {.length = 0.06, .freq = 3200.0f, .gain = 0.03f, .attack = 0.005f, .release = 0.03f});
    }
    b.Normalize(0.45f);
    return b.ToClip("Default");
}

AudioClipPtr OceanBirds() {
    const double length = 24.0;
    Buffer b(length, true);
    // Waves of uneven size at uneven times, as the sea has them: each washes in quickly and
    // draws back slowly, the next one often coming in before the last has gone. Their tails
    // run on over the loop's end into its start.
    struct Surge {
        double start, length;
        float strength;
    };
    static constexpr Surge kSurges[] = {{0.0, 5.1, 1.0f},
                                        {5.1, 6.9, 0.7f},
                                        {12.0, 4.3, 0.85f},
                                        {16.3, 3.2, 0.45f},
                                        {19.5, 4.5, 0.9f}};
    auto wave = [length](double u) {
        const double t = u * length;
        double sum = 0.3;
        for (const Surge& surge : kSurges) {
            for (double shift : {-length, 0.0, length}) {
                double x = (t - surge.start - shift) / surge.length;
                if (x < 0.0 || x > 2.5)
                    continue;
                double rise = x < 0.22 ? std::sin(x / 0.22 * std::numbers::pi * 0.5)
                                       : std::exp(-(x - 0.22) * 3.0);
                sum += 0.7 * surge.strength * rise;
            }
        }
        return float(std::min(sum, 1.2));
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
                        .gain = 0.06f,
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
        Chirps(
            b, d, at, chirps, 0.09, 900.0f, 1.25f,
            {.length = 0.05, .freq = 3400.0f, .gain = 0.025f, .attack = 0.004f, .release = 0.025f});
    }
    b.Normalize(0.5f);
    return b.ToClip("OceanBirds");
}

// One looping record for each kind, its clip made and its volume set.
template <typename Record, typename Kind, typename MakeClip>
std::vector<Record> LoopRecords(std::initializer_list<Kind> kinds, MakeClip clip, float volume) {
    std::vector<Record> records;
    for (Kind type : kinds) {
        Record r;
        r.type = type;
        r.audioClip = clip(type);
        r.volume = volume;
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace

AudioClipPtr MusicClip(GameMusicType type) {
    switch (type) {
        case GameMusicType::Track1:
            return Compose(Calm("Track1", 65, 11));
        case GameMusicType::Track2:
            return Compose(Cheerful("Track2", 67, 100.0f, 23));
        case GameMusicType::Track3:
            return Compose(Calm("Track3", 62, 37));
        case GameMusicType::Track4:
            return Compose(Cheerful("Track4", 64, 96.0f, 41));
        case GameMusicType::Special:
            return Compose(Festive());
    }
    return nullptr;
}

std::vector<AudioMusic> MusicRecords() {
    return LoopRecords<AudioMusic>(
        {GameMusicType::Track1, GameMusicType::Track2, GameMusicType::Track3, GameMusicType::Track4,
         GameMusicType::Special},
        MusicClip, 0.8f);
}

AudioClipPtr AmbienceClip(GameAmbianceType type) {
    return type == GameAmbianceType::OceanBirds ? OceanBirds() : Breeze();
}

std::vector<AudioAmbience> AmbienceRecords() {
    return LoopRecords<AudioAmbience>({GameAmbianceType::Default, GameAmbianceType::OceanBirds},
                                      AmbienceClip, 0.6f);
}

}  // namespace Vornhelm::Audio::SoundBank
