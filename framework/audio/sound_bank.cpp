// The effect sounds. Each kind is a small recipe; its variants are the same recipe at a
// slightly different pitch, seed or voicing, so repeats never sound mechanical.
#include "framework/audio/sound_bank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "framework/audio/sound_bank_synth.h"

namespace Vornhelm::Audio::SoundBank {

using Enums::AudioClipType;
using namespace Synth;

namespace {

// The edges are faded before the level is set, so that the peak is taken from the samples that end
// up in the clip. The gains inside a recipe are therefore a balance between its parts; how loud
// the clip is comes from `peak` here and from EffectVolume later.
AudioClipPtr Finish(Buffer& b, const std::string& name, float peak) {
    b.FadeEdges(0.001, 0.01);
    b.Normalize(peak);
    return b.ToClip(name);
}

// Variants count from 0 in the code and from 1 in the names, so variant 0 ends in "_1".
std::string Named(AudioClipType type, int variant) {
    return std::string(Enums::ToString(type)) + "_" + std::to_string(variant + 1);
}

// A soft round tick for buttons.
AudioClipPtr Button(int v) {
    Buffer b(0.09);
    // Roughly a semitone up and a semitone down around the first variant. The index is not
    // checked: v must stay below 3, which VariantCount sees to.
    float k = std::array<float, 3>{1.0f, 1.06f, 0.95f}[std::size_t(v)];
    AddNote(b, {.length = 0.05,
                .freq = 1250.0f * k,
                .freqEnd = 880.0f * k,
                .gain = 0.6f,
                .attack = 0.001f,
                .release = 0.03f,
                .decay = 55.0f});
    // An overtone at twice the starting pitch of the note above. Its decay is faster, so it
    // colours the strike and is gone before the body.
    AddNote(b, {.length = 0.03,
                .freq = 2500.0f * k,
                .gain = 0.12f,
                .attack = 0.001f,
                .release = 0.01f,
                .decay = 120.0f});
    // Each variant has a noise seed of its own, 10 to 12 here. The other effect recipes begin at
    // other tens, so no two of them share a seed; keep to that when adding one.
    AddNoise(b, {.length = 0.012,
                 .gain = 0.25f,
                 .lowCut = 2000.0f,
                 .highCut = 9000.0f,
                 .attack = 0.0005f,
                 .decay = 300.0f,
                 .seed = std::uint32_t(10 + v)});
    return Finish(b, Named(AudioClipType::Button, v), 0.55f);
}

// A woody tap.
AudioClipPtr Click(int v) {
    Buffer b(0.12);
    // Every variant but the first gets the same factor, so a third one would differ from the
    // second in its noise alone.
    float k = v == 0 ? 1.0f : 1.08f;
    AddNote(b, {.length = 0.08,
                .freq = 780.0f * k,
                .gain = 0.6f,
                .attack = 0.001f,
                .release = 0.03f,
                .decay = 40.0f,
                .wave = Wave::Wood});
    AddNoise(b, {.length = 0.02,
                 .gain = 0.2f,
                 .lowCut = 1500.0f,
                 .highCut = 6000.0f,
                 .attack = 0.0005f,
                 .decay = 200.0f,
                 .seed = std::uint32_t(20 + v)});
    return Finish(b, Named(AudioClipType::Click, v), 0.55f);
}

// A rounded bloop that rises.
AudioClipPtr ClickAlternative(int v) {
    Buffer b(0.14);
    // About a whole tone higher for the second variant. The factor scales both ends of the slide,
    // so the rise spans the same interval: 480 to 920 Hz, or about 538 to 1030.
    float k = v == 0 ? 1.0f : 1.12f;
    AddNote(b, {.length = 0.09,
                .freq = 480.0f * k,
                .freqEnd = 920.0f * k,
                .gain = 0.6f,
                .attack = 0.004f,
                .release = 0.04f,
                .decay = 18.0f,
                .wave = Wave::Triangle});
    return Finish(b, Named(AudioClipType::ClickAlternative, v), 0.5f);
}

// Two soft chime notes for the message banner.
AudioClipPtr Message(int v) {
    Buffer b(0.75);
    // Note numbers, 12 to the octave. The two notes lie 7 apart, a fifth, and the second variant
    // moves both up by 2, a whole tone.
    float a = Midi(v == 0 ? 84.0f : 86.0f), c = Midi(v == 0 ? 91.0f : 93.0f);
    AddNote(b, {.length = 0.35,
                .freq = a,
                .gain = 0.45f,
                .attack = 0.003f,
                .release = 0.3f,
                .decay = 5.0f,
                .wave = Wave::Bell});
    // Enters while the first chime is still sounding, so the two blend instead of following each
    // other.
    AddNote(b, {.start = 0.11,
                .length = 0.4,
                .freq = c,
                .gain = 0.4f,
                .attack = 0.003f,
                .release = 0.2f,
                .decay = 5.0f,
                .wave = Wave::Bell});
    return Finish(b, Named(AudioClipType::Message, v), 0.6f);
}

// Grass brushed aside: a few rustles of high noise.
AudioClipPtr Grass(int v) {
    Buffer b(0.4);
    for (int i = 0; i < 3; ++i) {
        // The rustles overlap: for v = 0 they start at 0, 0.07 and 0.14 and last 0.16 each, with
        // gains of 0.5, 0.4 and 0.3. The second variant starts 0.02 later. Seeds take 3 * v
        // because each variant uses three: 40 to 42, then 43 to 45.
        AddNoise(b, {.start = 0.07 * i + 0.02 * v,
                     .length = 0.16,
                     .gain = 0.5f - 0.1f * float(i),
                     .lowCut = 1800.0f,
                     .highCut = 6500.0f,
                     .attack = 0.02f,
                     .decay = 14.0f,
                     .grain = 60.0f,
                     .seed = std::uint32_t(40 + 3 * v + i)});
    }
    return Finish(b, Named(AudioClipType::Grass, v), 0.45f);
}

// Air swept past: noise through a band that opens and closes.
AudioClipPtr Woosh(int v) {
    Buffer b(0.42);
    float k = std::array<float, 3>{1.0f, 1.15f, 0.88f}[std::size_t(v)];
    // The sound is made of two halves that meet at 0.2. This one opens its upper cut-off to 3200
    // and does not decay; the next starts at that same cut-off and gain, without an attack. Change
    // one side of the joint and the other has to follow, or a step is heard in the middle.
    AddNoise(b, {.length = 0.2,
                 .gain = 0.6f,
                 .lowCut = 250.0f * k,
                 .highCut = 600.0f * k,
                 .highCutEnd = 3200.0f * k,
                 .attack = 0.15f,
                 .decay = 0.0f,
                 .seed = std::uint32_t(50 + v)});
    AddNoise(b, {.start = 0.2,
                 .length = 0.2,
                 .gain = 0.6f,
                 .lowCut = 250.0f * k,
                 .highCut = 3200.0f * k,
                 .highCutEnd = 500.0f * k,
                 .attack = 0.0f,
                 .decay = 9.0f,
                 .seed = std::uint32_t(60 + v)});
    return Finish(b, Named(AudioClipType::Woosh, v), 0.6f);
}

// A soft, round landing: a thump that drops in pitch under a short puff.
AudioClipPtr MergeImpact(int v) {
    Buffer b(0.45);
    // Only the two notes are lowered, so the thump falls from 135 to about 47 Hz in the second
    // variant. The puff keeps its band and differs by its seed.
    float k = v == 0 ? 1.0f : 0.9f;
    AddNote(b, {.length = 0.25,
                .freq = 150.0f * k,
                .freqEnd = 52.0f * k,
                .gain = 0.9f,
                .attack = 0.002f,
                .release = 0.12f,
                .decay = 9.0f});
    AddNote(b, {.length = 0.06,
                .freq = 420.0f * k,
                .freqEnd = 200.0f * k,
                .gain = 0.25f,
                .attack = 0.001f,
                .release = 0.03f,
                .decay = 40.0f,
                .wave = Wave::Wood});
    AddNoise(b, {.length = 0.18,
                 .gain = 0.35f,
                 .lowCut = 80.0f,
                 .highCut = 1200.0f,
                 .highCutEnd = 300.0f,
                 .attack = 0.001f,
                 .decay = 18.0f,
                 .seed = std::uint32_t(70 + v)});
    return Finish(b, Named(AudioClipType::MergeImpact, v), 0.85f);
}

// Dust settling with a few glints in it.
AudioClipPtr MergeDust(int v) {
    Buffer b(0.7);
    AddNoise(b, {.length = 0.55,
                 .gain = 0.5f,
                 .lowCut = 300.0f,
                 .highCut = 2400.0f,
                 .highCutEnd = 900.0f,
                 .attack = 0.01f,
                 .decay = 6.0f,
                 .seed = std::uint32_t(80 + v)});
    // Dice with a fixed seed, so a variant has the same glints on every run.
    Dice d(90 + v);
    for (int i = 0; i < 4; ++i) {
        // Two draws per glint, start before pitch: a braced list is evaluated from left to right.
        // An extra draw, or a changed order, alters the glints that follow too.
        AddNote(b, {.start = 0.05 + 0.09 * i + 0.03 * d.Unit(),
                    .length = 0.08,
                    .freq = Midi(float(96 + d.Range(0, 7))),
                    .gain = 0.08f,
                    .attack = 0.002f,
                    .release = 0.12f,
                    .decay = 12.0f,
                    .wave = Wave::Bell});
    }
    return Finish(b, Named(AudioClipType::MergeDust, v), 0.5f);
}

// A gentle "no": two muffled notes stepping down.
AudioClipPtr PlaceFail(int v) {
    Buffer b(0.36);
    // The second variant sits about a semitone lower.
    float k = v == 0 ? 1.0f : 0.94f;
    AddNote(b, {.length = 0.08,
                .freq = 330.0f * k,
                .gain = 0.55f,
                .attack = 0.004f,
                .release = 0.05f,
                .decay = 12.0f,
                .wave = Wave::Triangle});
    // Steps down from 330 to 247 Hz, about a fourth, and sags a little further while it sounds. It
    // starts at 0.12, just as the first note fades.
    AddNote(b, {.start = 0.12,
                .length = 0.12,
                .freq = 247.0f * k,
                .freqEnd = 230.0f * k,
                .gain = 0.55f,
                .attack = 0.004f,
                .release = 0.08f,
                .decay = 10.0f,
                .wave = Wave::Triangle});
    return Finish(b, Named(AudioClipType::PlaceFail, v), 0.6f);
}

// A bright arpeggio of chimes with a shimmer over it.
AudioClipPtr Reward(int v) {
    Buffer b(1.5);
    const float root = v == 0 ? 72.0f : 74.0f;
    // Semitones above the root: a major chord carried on through the octave to the third above it.
    // For v = 0 the notes are 72, 76, 79, 84 and 88.
    const float steps[] = {0, 4, 7, 12, 16};
    for (int i = 0; i < 5; ++i) {
        AddNote(b, {.start = 0.07 * i,
                    .length = 0.5,
                    .freq = Midi(root + steps[i]),
                    .gain = 0.35f,
                    .attack = 0.003f,
                    .release = 0.6f,
                    .decay = 3.5f,
                    .wave = Wave::Bell});
    }
    // A low note an octave under the root, brought in at 0.3, just after the last chime has
    // started at 0.28.
    AddNote(b, {.start = 0.3,
                .length = 0.7,
                .freq = Midi(root - 12.0f),
                .gain = 0.25f,
                .attack = 0.02f,
                .release = 0.4f,
                .decay = 2.0f,
                .wave = Wave::Soft});
    AddNoise(b, {.start = 0.25,
                 .length = 0.9,
                 .gain = 0.05f,
                 .lowCut = 6000.0f,
                 .highCut = 12000.0f,
                 .attack = 0.1f,
                 .decay = 3.0f,
                 .grain = 30.0f,
                 .seed = std::uint32_t(100 + v)});
    return Finish(b, Named(AudioClipType::Reward, v), 0.75f);
}

// One of three chimes that climb as merges chain: a major triad from `root`. The three (C, D
// and G major) close as a cadence in the game music's key.
AudioClipPtr MergeChime(AudioClipType type, float root, int v) {
    Buffer b(0.95);
    const float steps[] = {0, 4, 7};
    for (int i = 0; i < 3; ++i) {
        // The variant moves the chimes by a whole octave, while the low note below stays where it
        // is in both. For Merge2 and v = 1 the chimes are 88, 92 and 95 over a low 62.
        AddNote(b, {.start = 0.045 * i,
                    .length = 0.3,
                    .freq = Midi(root + steps[i] + 12.0f * v),
                    .gain = 0.4f,
                    .attack = 0.002f,
                    .release = 0.45f,
                    .decay = 5.0f,
                    .wave = i == 0 ? Wave::Wood : Wave::Bell});
    }
    AddNote(b, {.start = 0.0,
                .length = 0.35,
                .freq = Midi(root - 12.0f),
                .gain = 0.2f,
                .attack = 0.004f,
                .release = 0.25f,
                .decay = 6.0f,
                .wave = Wave::Wood});
    return Finish(b, Named(type, v), 0.7f);
}

// Rubble: a low thud and a crunch of gritty noise grains.
AudioClipPtr Destroy(int v) {
    Buffer b(0.55);
    // The thud is the same in both variants; they differ in the grain and the seed of the noise
    // that follows.
    AddNote(b, {.length = 0.2,
                .freq = 110.0f,
                .freqEnd = 45.0f,
                .gain = 0.7f,
                .attack = 0.002f,
                .release = 0.1f,
                .decay = 10.0f});
    AddNoise(b, {.length = 0.45,
                 .gain = 0.7f,
                 .lowCut = 300.0f,
                 .highCut = 3500.0f,
                 .highCutEnd = 900.0f,
                 .attack = 0.002f,
                 .decay = 7.0f,
                 .grain = 38.0f + 6.0f * v,
                 .seed = std::uint32_t(110 + v)});
    return Finish(b, Named(AudioClipType::Destroy, v), 0.8f);
}

// The score counting up: quick soft blips climbing a scale, then stopping.
AudioClipPtr CountLoop(int v) {
    Buffer b(kCountLoopSeconds);
    const float scale[] = {0, 2, 4, 7, 9};
    // Sixteen blips a second. A blip's length and release come to 0.055, less than a step, so each
    // is over before the next begins.
    const double step = 0.0625;
    // Rounded down to whole steps, so the last blip also ends inside the clip.
    const int count = int(kCountLoopSeconds / step);
    for (int i = 0; i < count; ++i) {
        // Five scale notes per pass, each pass 6 semitones above the last, and back to the start
        // after three. For v = 0 the passes begin on 72, 78 and 84, and blip 15 is on 72 again.
        // The second variant is one semitone higher.
        float note = 72.0f + scale[i % 5] + 12.0f * float((i / 5) % 3) * 0.5f + float(v);
        AddNote(b, {.start = step * i,
                    .length = 0.03,
                    .freq = Midi(note),
                    .gain = 0.35f,
                    .attack = 0.001f,
                    .release = 0.025f,
                    .decay = 30.0f,
                    .wave = Wave::Wood});
    }
    return Finish(b, Named(AudioClipType::CountLoop, v), 0.5f);
}

// The count's landing: a chord with a sparkle on top.
AudioClipPtr CountEnd(int v) {
    Buffer b(1.4);
    const float root = v == 0 ? 72.0f : 74.0f;
    // All four notes start together, unlike the rolled chord in Reward.
    for (float s : {0.0f, 4.0f, 7.0f, 12.0f})
        AddNote(b, {.length = 0.6,
                    .freq = Midi(root + s),
                    .gain = 0.3f,
                    .attack = 0.004f,
                    .release = 0.6f,
                    .decay = 2.5f,
                    .wave = Wave::Bell});
    AddNote(b, {.length = 0.5,
                .freq = Midi(root - 12.0f),
                .gain = 0.35f,
                .attack = 0.004f,
                .release = 0.4f,
                .decay = 3.0f,
                .wave = Wave::Wood});
    // The sparkle begins two octaves above the root and climbs in steps of 3 semitones: 96, 99,
    // 102 and 105 for v = 0.
    for (int i = 0; i < 4; ++i)
        AddNote(b, {.start = 0.12 + 0.06 * i,
                    .length = 0.1,
                    .freq = Midi(root + 24.0f + i * 3.0f),
                    .gain = 0.12f,
                    .attack = 0.002f,
                    .release = 0.2f,
                    .decay = 10.0f,
                    .wave = Wave::Bell});
    return Finish(b, Named(AudioClipType::CountEnd, v), 0.75f);
}

// Has to agree with the recipes. Button and Woosh look their pitch up in arrays of three, so a
// higher count would read past the end. Several others tell only v = 0 from the rest, and a third
// variant of those would have the pitch of the second.
int VariantCount(AudioClipType type) {
    switch (type) {
        case AudioClipType::Button:
        case AudioClipType::Woosh:
            return 3;
        default:
            return 2;
    }
}

// Picks the recipe for a kind. The three merge kinds share one and differ in the root they pass:
// 72, 74 and 79. There is no default case, so a compiler that warns about unhandled enumerators
// can point out a new kind that has no recipe.
AudioClipPtr Effect(AudioClipType type, int v) {
    switch (type) {
        case AudioClipType::Button:
            return Button(v);
        case AudioClipType::Click:
            return Click(v);
        case AudioClipType::ClickAlternative:
            return ClickAlternative(v);
        case AudioClipType::Message:
            return Message(v);
        case AudioClipType::Grass:
            return Grass(v);
        case AudioClipType::Woosh:
            return Woosh(v);
        case AudioClipType::MergeImpact:
            return MergeImpact(v);
        case AudioClipType::MergeDust:
            return MergeDust(v);
        case AudioClipType::PlaceFail:
            return PlaceFail(v);
        case AudioClipType::Reward:
            return Reward(v);
        case AudioClipType::Merge1:
            return MergeChime(type, 72.0f, v);
        case AudioClipType::Merge2:
            return MergeChime(type, 74.0f, v);
        case AudioClipType::Merge3:
            return MergeChime(type, 79.0f, v);
        case AudioClipType::Destroy:
            return Destroy(v);
        case AudioClipType::CountLoop:
            return CountLoop(v);
        case AudioClipType::CountEnd:
            return CountEnd(v);
    }
    // Reached by a value without a case; EffectClips leaves the null out.
    return nullptr;
}

}  // namespace

// Makes the variants in order. The list holds no null and is empty for a kind without a recipe.
std::vector<AudioClipPtr> EffectClips(AudioClipType type) {
    std::vector<AudioClipPtr> clips;
    for (int v = 0; v < VariantCount(type); ++v) {
        if (auto clip = Effect(type, v))
            clips.push_back(std::move(clip));
    }
    return clips;
}

// The record's volume, applied on top of the peak given to Finish. A Button peaks at 0.55 x 0.7 =
// 0.385 and a MergeImpact at 0.85 x 0.9 = 0.765, before the effects volume of the options.
float EffectVolume(AudioClipType type) {
    switch (type) {
        case AudioClipType::Button:
        case AudioClipType::Click:
        case AudioClipType::ClickAlternative:
            return 0.7f;
        case AudioClipType::Grass:
        case AudioClipType::MergeDust:
            return 0.6f;
        case AudioClipType::CountLoop:
            return 0.6f;
        case AudioClipType::MergeImpact:
        case AudioClipType::Destroy:
            return 0.9f;
        default:
            return 0.8f;
    }
}

std::vector<AudioSFX> EffectRecords() {
    std::vector<AudioSFX> records;
    // Counts through the enum by value, so the kinds must run from 0 without gaps. The record at
    // index i is the one for kind i, and a kind without a recipe still gets a record, with no
    // clips.
    for (int i = 0; i < Enums::kAudioClipTypeCount; ++i) {
        AudioSFX r;
        r.type = AudioClipType(i);
        r.audioClips = EffectClips(r.type);
        r.volume = EffectVolume(r.type);
        records.push_back(std::move(r));
    }
    return records;
}

AudioClipPtr VillageInteractClip(int tier) {
    // A tier out of range plays as the nearest one. The step table has ten entries, so
    // kVillageItemTiers can be ten at most unless the table grows with it.
    tier = std::clamp(tier, 0, kVillageItemTiers - 1);
    // A pentatonic climb: the higher the tier, the higher and fuller the chime.
    static constexpr float kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    Buffer b(0.6);
    float note = 67.0f + kSteps[tier];
    AddNote(b, {.length = 0.2,
                .freq = Midi(note),
                .gain = 0.5f,
                .attack = 0.002f,
                .release = 0.3f,
                .decay = 7.0f,
                .wave = Wave::Wood});
    // The layers add up: a fifth above from tier 3, and the octave as well from tier 6. Tier 6
    // plays 81, 88 and 93, while tier 0 has the single note 67.
    if (tier >= 3) {
        AddNote(b, {.start = 0.05,
                    .length = 0.25,
                    .freq = Midi(note + 7.0f),
                    .gain = 0.25f,
                    .attack = 0.002f,
                    .release = 0.3f,
                    .decay = 6.0f,
                    .wave = Wave::Bell});
    }
    if (tier >= 6) {
        AddNote(b, {.start = 0.1,
                    .length = 0.25,
                    .freq = Midi(note + 12.0f),
                    .gain = 0.2f,
                    .attack = 0.002f,
                    .release = 0.3f,
                    .decay = 6.0f,
                    .wave = Wave::Bell});
    }
    if (tier <= 2) {
        // Leaves rustle on the plants.
        AddNoise(b, {.length = 0.15,
                     .gain = 0.2f,
                     .lowCut = 2000.0f,
                     .highCut = 7000.0f,
                     .attack = 0.01f,
                     .decay = 18.0f,
                     .grain = 50.0f,
                     .seed = std::uint32_t(200 + tier)});
    }
    // The name carries the clamped tier, counted from 0, unlike the effect variants.
    return Finish(b, "Village_" + std::to_string(tier), 0.6f);
}

AudioClipPtr ObstacleInteractClip(int tier) {
    tier = std::clamp(tier, 0, kObstacleItemTiers - 1);
    Buffer b(0.4);
    // Each tier is 12% of the first pitch lower: tier 2 has k = 0.76 and starts at about 471 Hz
    // instead of 620. The step is linear, so it suits a short list only: at tier 8 the upper noise
    // cut-off would be 3000 x 0.04 = 120, below the lower one of 400.
    float k = 1.0f - 0.12f * float(tier);
    AddNote(b, {.length = 0.06,
                .freq = 620.0f * k,
                .freqEnd = 380.0f * k,
                .gain = 0.45f,
                .attack = 0.001f,
                .release = 0.05f,
                .decay = 35.0f,
                .wave = Wave::Wood});
    AddNote(b, {.length = 0.12,
                .freq = 160.0f * k,
                .freqEnd = 90.0f * k,
                .gain = 0.45f,
                .attack = 0.002f,
                .release = 0.08f,
                .decay = 16.0f});
    AddNoise(b, {.length = 0.12,
                 .gain = 0.3f,
                 .lowCut = 400.0f,
                 .highCut = 3000.0f * k,
                 .attack = 0.001f,
                 .decay = 30.0f,
                 .grain = 70.0f,
                 .seed = std::uint32_t(300 + tier)});
    return Finish(b, "Obstacle_" + std::to_string(tier), 0.6f);
}

// A single take without variants. The noise band opens upwards from 2500 to 8000 while a quiet
// note rises in the same way, starting at 0.05.
AudioClipPtr CardFlipClip() {
    Buffer b(0.2);
    AddNoise(b, {.length = 0.12,
                 .gain = 0.6f,
                 .lowCut = 1200.0f,
                 .highCut = 2500.0f,
                 .highCutEnd = 8000.0f,
                 .attack = 0.03f,
                 .decay = 14.0f,
                 .seed = 400});
    AddNote(b, {.start = 0.05,
                .length = 0.04,
                .freq = 900.0f,
                .freqEnd = 1300.0f,
                .gain = 0.15f,
                .attack = 0.002f,
                .release = 0.03f,
                .decay = 30.0f,
                .wave = Wave::Triangle});
    return Finish(b, "CardFlip", 0.55f);
}

// Makes every sound in one go. GameSoundBank calls this on its worker thread, so nothing reached
// from here may touch the scene or other state of the main thread. An exception leaves no partial
// library behind: HandOver logs it and keeps the empty one.
SoundLibrary MakeLibrary() {
    SoundLibrary library;
    library.effects = EffectRecords();
    library.music = MusicRecords();
    library.ambience = AmbienceRecords();
    // Pushed in tier order, so the index in each list is the tier.
    for (int t = 0; t < kVillageItemTiers; ++t)
        library.villageItems.push_back(VillageInteractClip(t));
    for (int t = 0; t < kObstacleItemTiers; ++t)
        library.obstacleItems.push_back(ObstacleInteractClip(t));
    library.cardFlip = CardFlipClip();
    return library;
}

}  // namespace Vornhelm::Audio::SoundBank
