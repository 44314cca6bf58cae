// The audio manager: the effect pool with its per-kind and overall limits, clip variants and
// pitch, the idle sweep, music and ambience changes with their fades, and volumes and muting
// that follow the options.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/options/global_options.h"
#include "options_fixture.h"
#include "support/harness.h"

namespace {

using Vornhelm::Audio::AudioAmbience;
using Vornhelm::Audio::AudioClipPtr;
using Vornhelm::Audio::AudioMusic;
using Vornhelm::Audio::AudioSFX;
using Vornhelm::Audio::GameAudioManager;
using Vornhelm::Audio::Enums::AudioClipType;
using Vornhelm::Audio::Enums::GameAmbianceType;
using Vornhelm::Audio::Enums::GameMusicType;
using Vornhelm::Options::GlobalOptions;
using Vornhelm::Options::Enums::OptionsType;

// The 1000 in the length matches the 1000 handed to FromSamples, so one sample stands for one
// millisecond: 0.5 seconds gives 500 samples, all zero. The low rate keeps even the 30-second
// clips at 30000 floats.
AudioClipPtr Clip(const std::string& name, double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 1000.0), 0.0f);
    return eng::AudioClip::FromSamples(name, 1, 1000, samples);
}

// Gives each test a scene with a music source, an ambience source and the manager between them.
// The three pointers stay null until Build runs, so a test calls Build first. They are borrowed
// from scene objects, and nothing here deletes them.
class AudioTest : public ::testing::Test {
protected:
    // With withRecords off the manager starts with empty lists, as the game's does before
    // its sounds are made.
    void Build(bool withRecords = true) {
        // The root stays switched off while it is filled, so the manager comes to life only at the
        // SetActive(true) below, when its sources and records are in place.
        eng::SceneObject& root = h.scene().Create("Audio");
        root.SetActive(false);
        music = &h.scene().Create("Music", &root).AddComponent<eng::AudioSource>();
        music->SetLoop(true);
        ambience = &h.scene().Create("Ambience", &root).AddComponent<eng::AudioSource>();
        ambience->SetLoop(true);
        manager = &root.AddComponent<GameAudioManager>();
        manager->gameMusicAudioSource = music;
        manager->ambienceMusicAudioSource = ambience;
        // The record volumes differ so that a test can tell the record's share from the option's.
        // With the music volume at 0.7, Track1 settles at 0.5 * 0.7 = 0.35 and Track2 at 0.7.
        manager->musicAudioSources = {{track1, GameMusicType::Track1, 0.5f},
                                      {track2, GameMusicType::Track2, 1.0f}};
        manager->ambienceAudioSources = {{shore, GameAmbianceType::Default, 0.8f},
                                         {birds, GameAmbianceType::OceanBirds, 1.0f}};
        // Button sets no maxCount, so it runs under the record's default limit, which the tests
        // below expect to be five.
        AudioSFX button;
        button.type = AudioClipType::Button;
        button.audioClips = {click};
        button.volume = 0.5f;
        button.pitch = 1.2f;
        AudioSFX woosh;
        woosh.type = AudioClipType::Woosh;
        woosh.audioClips = {wooshA, wooshB};
        // Higher than the 25 channels of the pool, so for this kind the pool runs out before the
        // limit is reached.
        woosh.maxCount = 30;
        // A record without clips. Together with Reward, which has no record at all, it covers both
        // ways for a kind to have nothing to play.
        AudioSFX empty;
        empty.type = AudioClipType::Grass;
        manager->sfxAudioSources = {button, woosh, empty};
        // The records are kept aside so that a test can hand them in later through SetRecords. A
        // moved-from vector has no promised contents, hence the clear() calls after the moves.
        if (!withRecords) {
            musicRecords = std::move(manager->musicAudioSources);
            ambienceRecords = std::move(manager->ambienceAudioSources);
            sfxRecords = std::move(manager->sfxAudioSources);
            manager->musicAudioSources.clear();
            manager->ambienceAudioSources.clear();
            manager->sfxAudioSources.clear();
        }
        root.SetActive(true);
    }

    std::vector<AudioMusic> musicRecords;
    std::vector<AudioAmbience> ambienceRecords;
    std::vector<AudioSFX> sfxRecords;

    // Counts the channels in use: a channel at rest has its object switched off, and each true
    // adds one to the sum.
    int Active() const {
        int n = 0;
        for (eng::AudioSource* s : manager->AudioSources())
            n += s->gameObject().ActiveSelf();
        return n;
    }

    test::Harness h;
    test::OptionsStore prefs;
    // Thirty seconds outlast the simulated time of the longest test, so no track reaches its end
    // while volumes and clips are being checked.
    AudioClipPtr track1 = Clip("Track1", 30.0);
    AudioClipPtr track2 = Clip("Track2", 30.0);
    AudioClipPtr shore = Clip("Shore", 30.0);
    AudioClipPtr birds = Clip("Birds", 30.0);
    // Half a second is short enough for a step of 0.6 seconds to carry an effect past its end.
    AudioClipPtr click = Clip("Click", 0.5);
    AudioClipPtr wooshA = Clip("WooshA", 0.5);
    AudioClipPtr wooshB = Clip("WooshB", 0.5);
    eng::AudioSource* music = nullptr;
    eng::AudioSource* ambience = nullptr;
    GameAudioManager* manager = nullptr;
};

// No frame is stepped here: the whole pool must exist as soon as Build has switched the manager
// on.
TEST_F(AudioTest, TwentyFiveChannelsWaitSwitchedOff) {
    Build();
    ASSERT_EQ(manager->AudioSources().size(), 25u);
    for (eng::AudioSource* s : manager->AudioSources()) {
        EXPECT_EQ(s->gameObject().Name(), "audioSource");
        EXPECT_EQ(s->gameObject().Parent(), &manager->gameObject());
    }
    EXPECT_EQ(Active(), 0);
}

TEST_F(AudioTest, AKindSoundsAtMostItsLimitAtOnce) {
    Build();
    std::vector<eng::AudioSource*> got;
    // Six of the 25 channels would be free for this, so a refusal of the sixth call comes from the
    // kind's own limit and not from the pool.
    for (int i = 0; i < 6; ++i)
        got.push_back(GameAudioManager::PlaySfx(AudioClipType::Button));
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(got[i], nullptr) << i;
    EXPECT_EQ(got[5], nullptr);
    // Five different pointers show that a channel still sounding is not handed out again.
    EXPECT_EQ(std::set<eng::AudioSource*>(got.begin(), got.begin() + 5).size(), 5u);
    // Once they have ended and been swept, the kind plays again.
    h.AdvanceSeconds(0.6);
    EXPECT_EQ(Active(), 0);
    EXPECT_NE(GameAudioManager::PlaySfx(AudioClipType::Button), nullptr);
}

TEST_F(AudioTest, TheTwentySixthSoundFindsNoChannelWhateverItsKind) {
    Build();
    // No frame passes between the calls, so nothing ends or is swept and the 25 sounds fill the
    // pool. Button then fails with none of its own sounds playing, and the clip overload fails as
    // well.
    for (int i = 0; i < 25; ++i)
        ASSERT_NE(GameAudioManager::PlaySfx(AudioClipType::Woosh), nullptr) << i;
    EXPECT_EQ(GameAudioManager::PlaySfx(AudioClipType::Button), nullptr);
    EXPECT_EQ(GameAudioManager::PlaySfx(click, 1.0f, 1.0f), nullptr);
}

TEST_F(AudioTest, VariantsAndPitchVaryButVolumeFollowsTheRecord) {
    Build();
    // A value other than the default of 0.7, so the volumes below can only come from the changed
    // option.
    GlobalOptions::SetFloat(OptionsType::EffectsVolume, 0.4f, false);
    std::set<eng::AudioClip*> clips;
    // Forty draws make a missed variant practically impossible: if both are equally likely, the
    // chance of seeing just one is 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        eng::AudioSource* woosh = GameAudioManager::PlaySfx(AudioClipType::Woosh, 0.9f);
        ASSERT_NE(woosh, nullptr);
        clips.insert(woosh->Clip().get());
        EXPECT_FLOAT_EQ(woosh->Volume(), 0.4f);
        // Stopping the sound and stepping a frame lets the sweep take the channel back. Without
        // it, forty plays would run out of the 25 channels.
        woosh->Stop();
        h.StepFrames(1);
    }
    EXPECT_EQ(clips.size(), 2u);

    for (int i = 0; i < 20; ++i) {
        eng::AudioSource* button = GameAudioManager::PlaySfx(AudioClipType::Button, 0.1f);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Clip(), click);
        EXPECT_FLOAT_EQ(button->Volume(), 0.5f * 0.4f);
        // The second argument is the spread around the record's pitch: 1.2 with 0.1 gives 1.1 to
        // 1.3. The small margin allows for float rounding.
        EXPECT_GE(button->Pitch(), 1.1f - 1e-5f);
        EXPECT_LE(button->Pitch(), 1.3f + 1e-5f);
        button->Stop();
        h.StepFrames(1);
    }
}

TEST_F(AudioTest, AClipPlaysAtItsExactPitchAndTheEffectsVolume) {
    Build();
    // For a given clip the arguments are volume and pitch. The volume is multiplied by the option,
    // 0.5 * 0.7 = 0.35, while the pitch gets no random spread and can be compared exactly.
    eng::AudioSource* flip = GameAudioManager::PlaySfx(wooshA, 0.5f, 1.0f);
    ASSERT_NE(flip, nullptr);
    EXPECT_FLOAT_EQ(flip->Volume(), 0.7f * 0.5f);
    EXPECT_EQ(flip->Pitch(), 1.0f);
    EXPECT_FALSE(flip->Loop());
    EXPECT_EQ(GameAudioManager::PlaySfx(AudioClipPtr{}, 1.0f, 1.0f), nullptr);
}

TEST_F(AudioTest, KindsWithoutARecordOrWithoutClipsStaySilent) {
    Build();
    EXPECT_EQ(GameAudioManager::PlaySfx(AudioClipType::Reward), nullptr);
    EXPECT_EQ(GameAudioManager::PlaySfx(AudioClipType::Grass), nullptr);
    // A refused sound must not leave a channel switched on, or the pool would shrink with every
    // such call.
    EXPECT_EQ(Active(), 0);
}

TEST_F(AudioTest, ADelayedSoundKeepsItsChannelUntilItHasSounded) {
    Build();
    // A spread of 0.5 and a delay of 0.5 seconds. The pitch lies between 0.7 and 1.7, so the
    // half-second clip sounds for about 0.29 to 0.71 seconds. The checks at 0.4, 0.7 and 1.3
    // seconds therefore fall before, during and after the sound at any pitch drawn.
    eng::AudioSource* later = GameAudioManager::PlaySfx(AudioClipType::Button, 0.5f, 0.5f);
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->playOnAwake);
    h.AdvanceSeconds(0.4);
    EXPECT_TRUE(later->gameObject().ActiveSelf());
    // A source counts as playing while its delay still runs, which is what marks the channel as
    // taken.
    EXPECT_TRUE(later->IsPlaying());
    // A channel waiting for its delay is busy: the next sound takes another one.
    eng::AudioSource* next = GameAudioManager::PlaySfx(AudioClipType::Button);
    EXPECT_NE(next, later);
    h.AdvanceSeconds(0.3);
    EXPECT_TRUE(later->gameObject().ActiveSelf());
    EXPECT_GT(later->PlaybackTime(), 0.0f);
    h.AdvanceSeconds(0.6);
    EXPECT_FALSE(later->gameObject().ActiveSelf());
}

TEST_F(AudioTest, StoppingByKindClipOrChannelSwitchesTheChannelOff) {
    Build();
    eng::AudioSource* a = GameAudioManager::PlaySfx(AudioClipType::Button);
    eng::AudioSource* b = GameAudioManager::PlaySfx(wooshB, 1.0f, 1.0f);
    eng::AudioSource* c = GameAudioManager::PlaySfx(AudioClipType::Button);
    // Button has one clip, so this call stops one of its two channels: the first goes off and the
    // third sound plays on.
    GameAudioManager::StopSfx(AudioClipType::Button);
    // One channel per clip of the kind.
    EXPECT_FALSE(a->gameObject().ActiveSelf());
    EXPECT_TRUE(c->gameObject().ActiveSelf());
    GameAudioManager::StopSfx(wooshB);
    EXPECT_FALSE(b->gameObject().ActiveSelf());
    GameAudioManager::StopSfx(c);
    EXPECT_FALSE(c->IsPlaying());
    // The music source is not one of the pool's channels, and the second call passes no channel at
    // all. Both only have to return without a crash. The cast selects the channel overload.
    GameAudioManager::StopSfx(music);
    GameAudioManager::StopSfx(static_cast<eng::AudioSource*>(nullptr));
}

TEST_F(AudioTest, TheFirstFrameFadesTheFirstTrackAndTheDefaultAmbienceIn) {
    Build();
    // Music and ambience start in the manager's first frame, not while Build runs.
    h.StepFrames(1);
    EXPECT_EQ(music->Clip(), track1);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(ambience->Clip(), shore);
    EXPECT_TRUE(ambience->Loop());
    EXPECT_LT(music->Volume(), 0.01f);
    // The fade takes two seconds, and the extra 0.05 carries the clock past its last step. The end
    // values are 0.35 for the music and 0.56 for the ambience.
    h.AdvanceSeconds(2.05);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f * 0.7f);
    EXPECT_FLOAT_EQ(ambience->Volume(), 0.8f * 0.7f);
}

TEST_F(AudioTest, RecordsThatArriveLateStartTheTrackAndAmbienceAskedForMeanwhile) {
    Build(false);
    h.StepFrames(1);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(GameAudioManager::PlaySfx(AudioClipType::Button), nullptr);
    // Asked for while nothing is there: the last ask counts.
    GameAudioManager::PlayAmbience(GameAmbianceType::OceanBirds, false);
    h.StepFrames(1);

    // Handing in the records starts both sources within the call; no frame is stepped before the
    // checks.
    manager->SetRecords(musicRecords, ambienceRecords, sfxRecords);
    EXPECT_EQ(music->Clip(), track1);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(ambience->Clip(), birds);
    EXPECT_TRUE(ambience->IsPlaying());
    // The current record is a pointer into the manager's own list, not a copy, so it is compared
    // by address.
    EXPECT_EQ(manager->CurrentMusic(), &manager->musicAudioSources[0]);
    EXPECT_NE(GameAudioManager::PlaySfx(AudioClipType::Button), nullptr);
    // Both fade in from silence, as at a launch.
    EXPECT_LT(music->Volume(), 0.01f);
    h.AdvanceSeconds(2.05);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f * 0.7f);
    EXPECT_FLOAT_EQ(ambience->Volume(), 1.0f * 0.7f);
}

TEST_F(AudioTest, TheTrackAlreadyPlayingGoesOnUndisturbed) {
    Build();
    h.AdvanceSeconds(2.1);
    // A marker that no record and option here would produce. It is set after the opening fade has
    // ended, so a changed value could only come from the request, and the play count would reveal
    // a restart.
    music->SetVolume(0.123f);
    int plays = music->PlayCount();
    GameAudioManager::PlayMusic(GameMusicType::Track1, false);
    EXPECT_EQ(music->PlayCount(), plays);
    EXPECT_FLOAT_EQ(music->Volume(), 0.123f);
}

TEST_F(AudioTest, AnotherTrackCutsInAndFadesUpOverTwoSeconds) {
    Build();
    h.AdvanceSeconds(2.1);
    GameAudioManager::PlayMusic(GameMusicType::Track2, false);
    EXPECT_EQ(music->Clip(), track2);
    // The old track is not faded out: the clip is swapped at once and the new one starts from
    // zero.
    EXPECT_EQ(music->Volume(), 0.0f);
    EXPECT_EQ(manager->CurrentMusic()->type, GameMusicType::Track2);
    h.AdvanceSeconds(1.0);
    // Exponential ease-in: still quiet half way.
    EXPECT_LT(music->Volume(), 0.05f);
    h.AdvanceSeconds(1.05);
    EXPECT_FLOAT_EQ(music->Volume(), 0.7f);

    // With true the fade is skipped, so the full volume of 0.35 is there as soon as the call
    // returns.
    GameAudioManager::PlayMusic(GameMusicType::Track1, true);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f * 0.7f);
    // A track without a record changes nothing.
    GameAudioManager::PlayMusic(GameMusicType::Special, false);
    EXPECT_EQ(music->Clip(), track1);
}

TEST_F(AudioTest, AnAmbienceChangeFadesOutThenIn) {
    Build();
    h.AdvanceSeconds(2.1);
    // Unlike music, ambience keeps its old clip until the two-second fade-out is over. The new
    // clip then takes another two seconds to rise, so the whole change lasts about four.
    GameAudioManager::PlayAmbience(GameAmbianceType::OceanBirds, false);
    EXPECT_EQ(ambience->Clip(), shore);
    h.AdvanceSeconds(1.0);
    EXPECT_EQ(ambience->Clip(), shore);
    EXPECT_LT(ambience->Volume(), 0.05f);
    h.AdvanceSeconds(1.05);
    EXPECT_EQ(ambience->Clip(), birds);
    EXPECT_TRUE(ambience->IsPlaying());
    h.AdvanceSeconds(2.05);
    EXPECT_FLOAT_EQ(ambience->Volume(), 0.7f);
    EXPECT_EQ(manager->GetCurrentAmbianceTrack(), GameAmbianceType::OceanBirds);
}

TEST_F(AudioTest, TheCurrentAmbienceIsNotAskedForAgainEvenWhenSilenced) {
    Build();
    h.AdvanceSeconds(2.1);
    // Stopping the music silences the ambience too, and its fade is over within 0.6 seconds.
    // Default stays the current ambience all the same, so asking for it again is taken as nothing
    // to do.
    manager->StopMusic(false);
    h.AdvanceSeconds(0.6);
    EXPECT_FALSE(ambience->IsPlaying());
    GameAudioManager::PlayAmbience(GameAmbianceType::Default, false);
    EXPECT_FALSE(ambience->IsPlaying());
}

TEST_F(AudioTest, AQuickSecondAmbienceChangeWins) {
    Build();
    h.AdvanceSeconds(2.1);
    GameAudioManager::PlayAmbience(GameAmbianceType::OceanBirds, false);
    h.AdvanceSeconds(0.5);
    // This request arrives in the middle of the first one's fade-out. Five seconds are more than
    // the four a full change needs, so if the first were still running, birds would be on by the
    // time of the check.
    GameAudioManager::PlayAmbience(GameAmbianceType::Default, true);
    h.AdvanceSeconds(5.0);
    EXPECT_EQ(ambience->Clip(), shore);
    EXPECT_EQ(manager->CurrentAmbience()->type, GameAmbianceType::Default);
}

TEST_F(AudioTest, TheEffectsVolumeReachesRecordSoundsButNotGivenClips) {
    Build();
    eng::AudioSource* byKind = GameAudioManager::PlaySfx(AudioClipType::Button);
    eng::AudioSource* byClip = GameAudioManager::PlaySfx(Clip("Flip", 0.5), 1.0f, 1.0f);
    // The option changes while both sounds play. The record sound is recomputed to 0.5 * 0.2 =
    // 0.1; the clip sound keeps the 0.7 it started with.
    GlobalOptions::SetFloat(OptionsType::EffectsVolume, 0.2f, false);
    EXPECT_FLOAT_EQ(byKind->Volume(), 0.5f * 0.2f);
    EXPECT_FLOAT_EQ(byClip->Volume(), 0.7f);
}

TEST_F(AudioTest, TheMusicVolumeDrivesMusicAndAmbience) {
    Build();
    // The opening fades have to be over first, so that the volumes read below come from the option
    // and not from a fade in progress.
    h.AdvanceSeconds(2.1);
    GlobalOptions::SetFloat(OptionsType::MusicVolume, 0.3f, false);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f * 0.3f);
    EXPECT_FLOAT_EQ(ambience->Volume(), 0.8f * 0.3f);
}

TEST_F(AudioTest, MuteSilencesEveryChannelAndSoundsStillCount) {
    Build();
    h.StepFrames(1);
    GlobalOptions::SetBool(OptionsType::MuteAllAudio, true, false);
    EXPECT_TRUE(music->Mute());
    EXPECT_TRUE(ambience->Mute());
    // Idle channels are muted as well, so a sound that takes one later is silent from its start.
    for (eng::AudioSource* s : manager->AudioSources())
        EXPECT_TRUE(s->Mute());
    // Muted sounds still hold channels and count towards the kind's limit, so the sixth is refused
    // just as it is with sound on.
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(GameAudioManager::PlaySfx(AudioClipType::Button), nullptr);
    EXPECT_EQ(GameAudioManager::PlaySfx(AudioClipType::Button), nullptr);
}

TEST_F(AudioTest, AResetBringsTheDefaultVolumesAndMuteBack) {
    Build();
    h.AdvanceSeconds(2.1);
    GlobalOptions::SetFloat(OptionsType::MusicVolume, 0.1f, false);
    GlobalOptions::SetBool(OptionsType::MuteAllAudio, true, false);
    // Track1 stood at 0.5 * 0.1 = 0.05 and muted. The reset must reach the live sources, not just
    // the stored options, and brings it back to 0.35.
    GlobalOptions::ResetToDefaults(false);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f * 0.7f);
    EXPECT_FALSE(music->Mute());
    EXPECT_FALSE(manager->AudioSources().front()->Mute());
}

// Starts with the mute option already stored, so it covers reading the option at launch rather
// than reacting to a change.
class MutedLaunchTest : public AudioTest {
protected:
    // Stored before the manager starts: its first frame reads it.
    MutedLaunchTest() { prefs.store().SetInt("HasMuteAllAudio", 1); }
};

TEST_F(MutedLaunchTest, EverythingIsMutedBeforeTheFirstTrackStarts) {
    Build();
    h.StepFrames(1);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Mute());
    EXPECT_TRUE(ambience->Mute());
    for (eng::AudioSource* s : manager->AudioSources())
        EXPECT_TRUE(s->Mute());
}

TEST_F(AudioTest, ASecondManagerTakesItselfAway) {
    Build();
    eng::SceneObject& other = h.scene().Create("OtherAudio");
    // Only the component goes: the object stays and can still be asked for its parts. Having no
    // children shows that the second manager left no channels behind, and the first remains the
    // instance.
    other.AddComponent<GameAudioManager>();
    EXPECT_EQ(GameAudioManager::Instance(), manager);
    EXPECT_EQ(other.GetComponent<GameAudioManager>(), nullptr);
    EXPECT_EQ(other.ChildCount(), 0);
}

}  // namespace
