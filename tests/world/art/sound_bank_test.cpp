// The synthesised sounds: every kind has variants of the expected length that are audible,
// never clip and start and end without a click; loops join without a seam; item sounds rise
// with the tier; the same call always gives the same samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/audio/sound_bank.h"

namespace {

using namespace Vornhelm::Audio;
using Enums::AudioClipType;
using Enums::GameAmbianceType;
using Enums::GameMusicType;

float Peak(const eng::AudioClip& c) {
    int peak = 0;
    for (auto s : c.Samples())
        peak = std::max(peak, std::abs(int(s)));
    return float(peak) / 32767.0f;
}

float Rms(const eng::AudioClip& c) {
    double sum = 0;
    for (auto s : c.Samples())
        sum += double(s) * double(s);
    return float(std::sqrt(sum / double(std::max<std::size_t>(c.Samples().size(), 1))) / 32767.0);
}

void ExpectClean(const eng::AudioClip& c, float minRms) {
    EXPECT_EQ(c.Channels(), 1) << c.Name();
    EXPECT_EQ(c.SampleRate(), SoundBank::kSampleRate) << c.Name();
    float peak = Peak(c);
    EXPECT_LT(peak, 0.97f) << c.Name() << " clips";
    EXPECT_GT(peak, 0.2f) << c.Name() << " is too quiet";
    EXPECT_GT(Rms(c), minRms) << c.Name() << " is nearly silent";
}

struct Expected {
    AudioClipType type;
    double minSeconds, maxSeconds;
};
const Expected kEffects[] = {
    {AudioClipType::Button, 0.03, 0.15},
    {AudioClipType::Click, 0.03, 0.2},
    {AudioClipType::ClickAlternative, 0.05, 0.25},
    {AudioClipType::Message, 0.3, 1.0},
    {AudioClipType::Grass, 0.15, 0.6},
    {AudioClipType::Woosh, 0.2, 0.6},
    {AudioClipType::MergeImpact, 0.2, 0.6},
    {AudioClipType::MergeDust, 0.3, 1.0},
    {AudioClipType::PlaceFail, 0.15, 0.5},
    {AudioClipType::Reward, 0.8, 2.0},
    {AudioClipType::Merge1, 0.4, 1.2},
    {AudioClipType::Merge2, 0.4, 1.2},
    {AudioClipType::Merge3, 0.4, 1.2},
    {AudioClipType::Destroy, 0.3, 0.8},
    {AudioClipType::CountLoop, 1.875, 1.885},
    {AudioClipType::CountEnd, 0.8, 2.0},
};

TEST(SoundBank, EveryEffectKindHasCleanVariantsOfTheExpectedLength) {
    static_assert(std::size(kEffects) == std::size_t(Enums::kAudioClipTypeCount));
    for (const Expected& e : kEffects) {
        SCOPED_TRACE(std::string(Enums::ToString(e.type)));
        auto clips = SoundBank::EffectClips(e.type);
        ASSERT_GE(clips.size(), 2u);
        for (const auto& clip : clips) {
            ASSERT_TRUE(clip);
            EXPECT_GE(clip->Length(), e.minSeconds);
            EXPECT_LE(clip->Length(), e.maxSeconds);
            ExpectClean(*clip, 0.01f);
            // No click: the first and last samples are near silence.
            auto s = clip->Samples();
            EXPECT_LT(std::abs(int(s.front())), 600);
            EXPECT_LT(std::abs(int(s.back())), 600);
        }
        // Variants are not copies of each other.
        EXPECT_FALSE(std::equal(clips[0]->Samples().begin(), clips[0]->Samples().end(),
                                clips[1]->Samples().begin(), clips[1]->Samples().end()));
    }
}

TEST(SoundBank, RecordsCoverEveryKindInOrderWithBalancedVolumes) {
    auto records = SoundBank::EffectRecords();
    ASSERT_EQ(records.size(), std::size_t(Enums::kAudioClipTypeCount));
    for (int i = 0; i < Enums::kAudioClipTypeCount; ++i) {
        EXPECT_EQ(int(records[std::size_t(i)].type), i);
        EXPECT_FALSE(records[std::size_t(i)].audioClips.empty());
        EXPECT_GT(records[std::size_t(i)].volume, 0.3f);
        EXPECT_LE(records[std::size_t(i)].volume, 1.0f);
    }
}

TEST(SoundBank, MergeChimesClimb) {
    // The three merge chimes rise: compare their pitch by zero crossings over the start.
    auto crossings = [](const eng::AudioClip& c) {
        auto s = c.Samples();
        std::size_t n = std::min<std::size_t>(s.size(), SoundBank::kSampleRate / 10), count = 0;
        for (std::size_t i = 1; i < n; ++i)
            count += (s[i - 1] < 0) != (s[i] < 0);
        return count;
    };
    auto m1 = SoundBank::EffectClips(AudioClipType::Merge1)[0];
    auto m2 = SoundBank::EffectClips(AudioClipType::Merge2)[0];
    auto m3 = SoundBank::EffectClips(AudioClipType::Merge3)[0];
    EXPECT_LT(crossings(*m1), crossings(*m2));
    EXPECT_LT(crossings(*m2), crossings(*m3));
}

// A loop is seamless when the jump from its last sample back to its first is no bigger than
// the usual step between neighbouring samples.
void ExpectSeamless(const eng::AudioClip& c) {
    auto s = c.Samples();
    ASSERT_GT(s.size(), 1000u);
    double step = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        step = std::max(step, double(std::abs(int(s[i]) - int(s[i - 1]))));
    double seam = std::abs(int(s.front()) - int(s.back()));
    EXPECT_LE(seam, step) << c.Name();
}

TEST(SoundBank, MusicTracksAreLongCleanSeamlessLoopsOfOneLoudness) {
    auto records = SoundBank::MusicRecords();
    ASSERT_EQ(records.size(), 5u);
    float quietest = 1.0f, loudest = 0.0f;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(records[std::size_t(i)].type, GameMusicType(i));
        const auto& clip = records[std::size_t(i)].audioClip;
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->Name());
        // The in-game tracks play for a whole game: long enough not to wear thin.
        EXPECT_GE(clip->Length(), 30.0);
        EXPECT_LE(clip->Length(), 120.0);
        ExpectClean(*clip, 0.04f);
        ExpectSeamless(*clip);
        quietest = std::min(quietest, Rms(*clip));
        loudest = std::max(loudest, Rms(*clip));
    }
    // No track jumps out when the music changes: within 1 dB of each other.
    EXPECT_LT(20.0f * std::log10(loudest / quietest), 1.0f);
    EXPECT_GE(records[std::size_t(GameMusicType::Track2)].audioClip->Length(), 80.0);
}

TEST(SoundBank, AmbiencesAreCleanSeamlessLoops) {
    for (auto type : {GameAmbianceType::Default, GameAmbianceType::OceanBirds}) {
        auto clip = SoundBank::AmbienceClip(type);
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->Name());
        EXPECT_GE(clip->Length(), 15.0);
        ExpectClean(*clip, 0.03f);
        ExpectSeamless(*clip);
    }
}

TEST(SoundBank, ItemSoundsExistForEveryTierAndVillageChimesRise) {
    std::size_t last = 0;
    for (int t = 0; t < 10; ++t) {
        auto clip = SoundBank::VillageInteractClip(t);
        ASSERT_TRUE(clip);
        ExpectClean(*clip, 0.01f);
        // Count crossings where the wooden tone has settled, past the rustle of the plants.
        auto s = clip->Samples();
        std::size_t from = SoundBank::kSampleRate / 8, to = SoundBank::kSampleRate / 4;
        std::size_t count = 0;
        for (std::size_t i = from + 1; i < to; ++i)
            count += (s[i - 1] < 0) != (s[i] < 0);
        EXPECT_GT(count, last) << "tier " << t;
        last = count;
    }
    for (int t = 0; t < 5; ++t) {
        auto clip = SoundBank::ObstacleInteractClip(t);
        ASSERT_TRUE(clip);
        ExpectClean(*clip, 0.01f);
        EXPECT_LT(clip->Length(), 0.6);
    }
    auto flip = SoundBank::CardFlipClip();
    ASSERT_TRUE(flip);
    ExpectClean(*flip, 0.01f);
    EXPECT_LT(flip->Length(), 0.4);
}

TEST(SoundBank, TheSameCallGivesTheSameSound) {
    auto a = SoundBank::EffectClips(AudioClipType::Destroy);
    auto b = SoundBank::EffectClips(AudioClipType::Destroy);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(std::equal(a[i]->Samples().begin(), a[i]->Samples().end(),
                               b[i]->Samples().begin(), b[i]->Samples().end()));
    }
}

}  // namespace
