// Audio sources on the headless engine: when they count as playing (delays, pitch, loops,
// stops), what deactivation does, and play counting.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/audio_tweens.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/tween/ease.h"
#include "support/harness.h"

namespace {

using namespace eng;

// A device that records what the sources asked of their voices.
struct Journal {
    // Start, stop, pause and resume land here in call order; gain, pitch and loop changes leave no
    // entry.
    std::vector<std::string> calls;
    // Last gain given to Start or SetGain. It stays at -1 until a voice gets one, which neither
    // the 0 nor the 0.8 expected below can be mistaken for.
    float gain = -1;
};

// Voices hold the journal by reference, so entries from several voices mix in call order and the
// journal must outlive them.
class RecordingVoice : public AudioVoice {
public:
    explicit RecordingVoice(Journal& j) : j_(j) {}
    void Start(const AudioClip& clip, float gain, float, bool loop) override {
        // The clip's name is part of the entry, which lets a test tell "start pop" from "start
        // chime".
        j_.calls.push_back("start " + clip.Name() + (loop ? " loop" : ""));
        j_.gain = gain;
    }
    void Stop() override { j_.calls.push_back("stop"); }
    void SetGain(float g) override { j_.gain = g; }
    void SetPitch(float) override {}
    void SetLoop(bool) override {}
    void SetPaused(bool p) override { j_.calls.push_back(p ? "pause" : "resume"); }

private:
    Journal& j_;
};

class RecordingDevice : public AudioDevice {
public:
    explicit RecordingDevice(Journal& j) : j_(j) {}
    std::unique_ptr<AudioVoice> CreateVoice() override {
        return std::make_unique<RecordingVoice>(j_);
    }
    bool Silent() const override { return true; }
    std::string Name() const override { return "recording"; }
    void SetMasterGain(float) override {}

private:
    Journal& j_;
};

// At a rate of 1000 one sample is one millisecond, so 0.5 s gives 500 samples. The constant value
// does not matter: these tests look at timing and calls, not at sound.
std::shared_ptr<AudioClip> Tone(const char* name, double seconds) {
    std::vector<float> s(std::size_t(seconds * 1000.0), 0.1f);
    return AudioClip::FromSamples(name, 1, 1000, s);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The system takes ownership of the device but writes to the fixture's journal, which is
        // how tests see voices they never hold.
        h.engine().AddModule<AudioSystem>(std::make_unique<RecordingDevice>(journal));
        source = &h.scene().Create("Channel").AddComponent<AudioSource>();
        source->SetClip(Tone("pop", 0.5));
    }
    // Outlives the engine: sources stop their voices while the scene is torn down.
    Journal journal;
    // Members are destroyed in reverse order of declaration, so this must stay below journal.
    test::Harness h;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AOneShotPlaysForItsLengthAtItsPitch) {
    struct Case {
        float pitch;
        int framesPlaying;  // 0.5 s at 60 Hz, shortened by pitch
    };
    // The cases share one source: each loop runs until the sound has ended, and the last one
    // leaves the pitch at 0.5, the value that must survive the refused zero further down.
    for (Case c : {Case{1.0f, 30}, Case{2.0f, 15}, Case{0.5f, 60}}) {
        source->SetPitch(c.pitch);
        source->Play();
        int frames = 0;
        // The longest case needs 60 frames; the cap of 200 turns a source that never ends into a
        // failed count instead of a hang.
        while (source->IsPlaying() && frames < 200) {
            h.StepFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesPlaying) << "pitch " << c.pitch;
    }
    int warnings = log::WarningCount();
    source->SetPitch(0.0f);
    EXPECT_EQ(source->Pitch(), 0.5f) << "a pitch of zero is refused";
    EXPECT_EQ(log::WarningCount(), warnings + 1);
}

TEST_F(AudioSourceTest, ADelayedPlayCountsAsPlayingFromTheCall) {
    source->PlayDelayed(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    // The play is counted when it is asked for, not when the voice starts.
    EXPECT_EQ(source->PlayCount(), 1);
    EXPECT_TRUE(journal.calls.empty()) << "nothing sounds before the delay";
    h.StepFrames(11);
    EXPECT_TRUE(journal.calls.empty());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);
    h.StepFrames(1);  // 0.2 s is 12 frames
    ASSERT_EQ(journal.calls.size(), 1u);
    EXPECT_EQ(journal.calls[0], "start pop");
    // 24 frames after the start at frame 12 make 36, still short of the end at 0.2 + 0.5 s, which
    // is frame 42. The next 0.1 s adds the last 6.
    h.AdvanceSeconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    h.AdvanceSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying()) << "delay plus length has passed";
}

TEST_F(AudioSourceTest, StopLoopAndMute) {
    source->SetLoop(true);
    source->Play();
    // Four times the clip's length, so the playback time must have wrapped back into the clip.
    h.AdvanceSeconds(2.0);
    EXPECT_TRUE(source->IsPlaying()) << "a loop plays on";
    EXPECT_GE(source->PlaybackTime(), 0.0f);
    EXPECT_LT(source->PlaybackTime(), 0.5f);
    source->SetVolume(0.8f);
    source->SetMute(true);
    EXPECT_TRUE(source->IsPlaying()) << "muted sounds keep playing";
    EXPECT_FLOAT_EQ(journal.gain, 0.0f);
    // Unmuting brings back 0.8, so muting may silence the voice but must not overwrite the stored
    // volume.
    source->SetMute(false);
    EXPECT_FLOAT_EQ(journal.gain, 0.8f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(journal.calls.back(), "stop");
    // Volume is clamped to 1 rather than refused.
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

TEST_F(AudioSourceTest, DeactivationStopsAndInactiveSourcesDoNotStart) {
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Neither call may start a voice or raise the play count, which stays at 1 from the play
    // before deactivation.
    source->Play();
    source->PlayDelayed(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 1);
    // Play on activation, each time.
    source->playOnAwake = true;
    // Activation alone starts the sound here, and it counts as a play like any other: 1 becomes 2.
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 2);
    // Without a clip there is nothing to play.
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // The system's count equals the source's because this scene has a single source; the play
    // without a clip added nothing to it.
    EXPECT_EQ(AudioSystem::Get()->PlayCount(), 2);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldSound) {
    source->Play();
    source->SetClip(Tone("chime", 1.0));
    EXPECT_FALSE(source->IsPlaying());
    // A new clip does not start by itself; it takes another Play.
    source->Play();
    EXPECT_EQ(journal.calls.back(), "start chime");
}

TEST_F(AudioSourceTest, PausingTheSystemPausesVoicesButKeepsState) {
    source->Play();
    AudioSystem::Get()->SetPaused(true);
    EXPECT_EQ(journal.calls.back(), "pause");
    // A paused sound still counts as playing, so code that waits for its end does not take a pause
    // for the end.
    EXPECT_TRUE(source->IsPlaying());
    AudioSystem::Get()->SetPaused(false);
    EXPECT_EQ(journal.calls.back(), "resume");
}

TEST(AudioSystemTest, SourcesWithoutADeviceRunSilent) {
    test::Harness h;
    auto& s = h.scene().Create("Music").AddComponent<AudioSource>();
    s.SetClip(Tone("tune", 0.1));
    s.Play();
    // The test adds no audio module of its own, yet Get() must give a system that keeps time: 0.1
    // s of clip ends after 6 frames.
    EXPECT_TRUE(AudioSystem::Get()->Silent());
    EXPECT_TRUE(s.IsPlaying());
    h.AdvanceSeconds(0.1);
    EXPECT_FALSE(s.IsPlaying());
}

}  // namespace

namespace {

using namespace eng;

TEST(AudioTweenTest, VolumeFadesAndStopsWithTheSource) {
    test::Harness h;
    auto& s = h.scene().Create("Music").AddComponent<AudioSource>();
    s.SetVolume(1.0f);
    Tween fade = tween::Volume(s, 0.0f, 1.0f).SetEase(Ease::Linear);
    h.AdvanceSeconds(0.5);
    // A linear fade moves 1/60, about 0.017, per frame, so the tolerance allows for one frame of
    // offset.
    EXPECT_NEAR(s.Volume(), 0.5f, 0.03f);
    h.scene().Destroy(s.gameObject());
    // The fade has almost half a second left here, so only the loss of its source can have ended
    // it.
    h.StepFrames(2);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
