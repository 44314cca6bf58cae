// The game's sounds in the whole game, headless: the audio manager's records and the clips
// the items and the reward panel keep are the sound bank's; what a turn plays is read clip by
// clip from the effect channels' play counters (the silent device counts every play); and one
// short real-time run through OpenAL Soft's wave-file output shows the mix carries them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "board/templates/board_templates.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_up_selection.h"
#include "flow/screens/game_modes.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "flow/views/game_running_view.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/audio/game_sound_bank.h"
#include "framework/audio/sound_bank.h"
#include "framework/databases/game_resource_database.h"
#include "framework/options/global_options.h"
#include "game_world.h"

namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using States::GameRunningGameState;
using Vornhelm::Audio::GameAudioManager;
using Vornhelm::Audio::Enums::AudioClipType;
using Vornhelm::Audio::Enums::GameAmbianceType;
using Vornhelm::Audio::Enums::GameMusicType;
namespace SoundBank = Vornhelm::Audio::SoundBank;

// The names of the clips the effect channels start, in order. Read after every frame: a
// channel that starts a sound is busy, so it starts at most one a frame.
class SoundJournal {
public:
    // Counts what starts from now on.
    explicit SoundJournal(test::GameWorld& world) : world_(world) {
        for (eng::AudioSource* channel : GameAudioManager::Instance()->AudioSources())
            seen_[channel] = channel->PlayCount();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world_.h.StepFrames(1);
            Read();
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(std::ceil(s * 60.0))); }
    // Frames until done; past maxFrames with real-time pauses, for work on worker threads.
    void Until(const std::function<bool()>& done, int maxFrames = 900) {
        world_.h.StepUntil(
            [&] {
                Read();
                return done();
            },
            maxFrames);
    }

    const std::vector<std::string>& Started() const { return started_; }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(started_.begin(), started_.end(), name));
    }
    // The names that begin with prefix, in order.
    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& name : started_) {
            if (name.rfind(prefix, 0) == 0)
                found.push_back(name);
        }
        return found;
    }
    void Clear() { started_.clear(); }

private:
    void Read() {
        for (eng::AudioSource* channel : GameAudioManager::Instance()->AudioSources()) {
            int& before = seen_[channel];
            if (channel->PlayCount() != before && channel->Clip())
                started_.push_back(channel->Clip()->Name());
            before = channel->PlayCount();
        }
    }

    test::GameWorld& world_;
    std::map<const eng::AudioSource*, int> seen_;
    std::vector<std::string> started_;
};

class GameSoundTest : public ::testing::Test {
protected:
    // The tutorial would hold the first card; these tests are about what the turns sound like.
    GameSoundTest() { Vornhelm::Options::GlobalOptions::SetTutorial(true); }

    GameRunningGameState& Running() { return *world.app().GetState<GameRunningGameState>(); }
    Grid::GameGrid& Board() { return *world.app().gridManager; }
    UI::Screens::GameRunningView& View() { return *Running().View(); }
    Vornhelm::Databases::GameResourceDatabase& Database() { return *world.app().database; }
    GameAudioManager& Audio() { return *GameAudioManager::Instance(); }

    // A Classic 5 by 5 game whose board is then cleared and laid out by the test, items set
    // down without their animation, with nothing sounding any more.
    void EnterGame() {
        world.Launch();
        ASSERT_TRUE(world.In<States::GameMainMenuState>());
        auto* running = world.app().ChangeApplicationState<GameRunningGameState>();
        ASSERT_NE(running, nullptr);
        ASSERT_TRUE(running->StartGameWithConfig(UI::Screens::ModePreset(1)));
        SoundJournal settle(world);
        settle.Until([this] { return !Board().CheckingMerges() && !Running().isSavingThumbnail; });
        settle.Seconds(2.5);
        Board().ClearGrid();
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y)
                Board().CreateTile({x, y, 0});
        }
        Board().GridGenerateBorders();
        // Merges and taps must not fill the meter: its reward panel is a test of its own.
        View().powerUpMeter->Initialize(100000.0f, 0.0f);
        settle.Seconds(0.5);
    }

    Grid::Tier::GameTierItem* Put(int x, int y, GameItemType type, int tier) {
        const auto& list =
            type == GameItemType::Village ? Database().tierItems : Database().obstacleItems;
        Grid::Tier::GameTierItem* item = list[static_cast<std::size_t>(tier)].Instantiate();
        Board().GetTileFromPosition({x, y, 0})->SetItem(item, false);
        return item;
    }

    eng::Vec2 OnScreen(int x, int y) {
        eng::Vec3 at = Board().GetTileFromPosition({x, y, 0})->transform().Position();
        eng::Vec3 p = world.app().LastMainCamera()->WorldToScreenPoint(at);
        return {p.x, p.y};
    }

    void DragFirstCardTo(SoundJournal& journal, eng::Vec2 target) {
        auto* first = View().itemsQueue->firstNextItem;
        eng::Vec3 c = eng::ui::RectOf(first->moveTransform->gameObject())->WorldCenter();
        eng::Vec2 start(c.x, c.y);
        world.input().InjectMouseMove(start);
        journal.Frames(1);
        world.input().InjectMouseButton(eng::MouseButton::Left, true);
        journal.Frames(1);
        for (int i = 1; i <= 8; ++i) {
            world.input().InjectMouseMove(start + (target - start) * (float(i) / 8.0f));
            journal.Frames(1);
        }
        world.input().InjectMouseButton(eng::MouseButton::Left, false);
        journal.Frames(1);
    }

    // A click that does not move: a tap on the board.
    void Tap(SoundJournal& journal, eng::Vec2 point) {
        world.input().InjectMouseMove(point);
        journal.Frames(1);
        world.input().InjectMouseButton(eng::MouseButton::Left, true);
        journal.Frames(1);
        world.input().InjectMouseButton(eng::MouseButton::Left, false);
        journal.Frames(1);
    }

    test::GameWorld world;
};

const Vornhelm::Audio::AudioSFX* Record(const GameAudioManager& audio, AudioClipType type) {
    for (const auto& record : audio.sfxAudioSources) {
        if (record.type == type)
            return &record;
    }
    return nullptr;
}

TEST_F(GameSoundTest, TheScenePlaysTheSoundBankEverywhere) {
    world.Launch();
    GameAudioManager& audio = Audio();
    ASSERT_TRUE(world.app().soundBank->IsReady());

    for (int i = 0; i < Vornhelm::Audio::Enums::kAudioClipTypeCount; ++i) {
        const auto type = static_cast<AudioClipType>(i);
        SCOPED_TRACE(std::string(Vornhelm::Audio::Enums::ToString(type)));
        const auto* record = Record(audio, type);
        ASSERT_NE(record, nullptr);
        const auto bank = SoundBank::EffectClips(type);
        ASSERT_EQ(record->audioClips.size(), bank.size());
        for (std::size_t v = 0; v < bank.size(); ++v) {
            EXPECT_EQ(record->audioClips[v]->Name(), bank[v]->Name());
            EXPECT_EQ(record->audioClips[v]->SampleRate(), SoundBank::kSampleRate);
        }
        EXPECT_FLOAT_EQ(record->volume, SoundBank::EffectVolume(type));
    }
    for (int i = 0; i <= static_cast<int>(GameMusicType::Special); ++i) {
        const auto type = static_cast<GameMusicType>(i);
        auto found = std::find_if(audio.musicAudioSources.begin(), audio.musicAudioSources.end(),
                                  [type](const auto& r) { return r.type == type; });
        ASSERT_NE(found, audio.musicAudioSources.end()) << static_cast<int>(type);
        ASSERT_NE(found->audioClip, nullptr);
        EXPECT_EQ(found->audioClip->SampleRate(), SoundBank::kSampleRate);
    }
    for (auto type : {GameAmbianceType::Default, GameAmbianceType::OceanBirds}) {
        auto found =
            std::find_if(audio.ambienceAudioSources.begin(), audio.ambienceAudioSources.end(),
                         [type](const auto& r) { return r.type == type; });
        ASSERT_NE(found, audio.ambienceAudioSources.end()) << static_cast<int>(type);
        ASSERT_NE(found->audioClip, nullptr);
    }
    // The menu sounds them: the first track over the sea and its birds.
    world.h.AdvanceSeconds(4.5);
    EXPECT_EQ(audio.gameMusicAudioSource->Clip()->Name(), "Track1");
    EXPECT_EQ(audio.ambienceMusicAudioSource->Clip()->Name(), "OceanBirds");

    // Every item template chimes or knocks by its kind and tier.
    for (auto type : {GameItemType::Village, GameItemType::Obstacle}) {
        const auto& list =
            type == GameItemType::Village ? Database().tierItems : Database().obstacleItems;
        for (std::size_t t = 0; t < list.size(); ++t) {
            Grid::Tier::GameTierItem* item = list[t].Instantiate();
            ASSERT_NE(item, nullptr);
            ASSERT_NE(item->interactAudio, nullptr) << Grid::Templates::ItemPath(type, item->tier);
            EXPECT_EQ(
                item->interactAudio->Name(),
                (type == GameItemType::Village ? "Village_" : "Obstacle_") + std::to_string(t));
            eng::Destroy(&item->gameObject());
        }
    }

    // The reward panel turns its cards with the bank's flip.
    auto* running = world.app().ChangeApplicationState<GameRunningGameState>();
    ASSERT_TRUE(running->StartGameWithConfig(UI::Screens::ModePreset(1)));
    ASSERT_NE(View().powerUpSelection->cardFlipSound, nullptr);
    EXPECT_EQ(View().powerUpSelection->cardFlipSound->Name(), "CardFlip");
    // And the running game has its own track.
    world.h.AdvanceSeconds(0.5);
    EXPECT_EQ(audio.gameMusicAudioSource->Clip()->Name(), "Track2");
}

TEST_F(GameSoundTest, ADroppedItemChimesEachMergeSoundsInRotationAndATapChimesAgain) {
    EnterGame();
    // The dropped village item at (2,0) joins (0,0) and (1,0); the result joins (2,1) and
    // (3,1); that one (3,0) and (4,0): three merges in one run.
    SoundJournal journal(world);
    Put(0, 0, GameItemType::Village, 0);
    Put(1, 0, GameItemType::Village, 0);
    Put(2, 1, GameItemType::Village, 1);
    Put(3, 1, GameItemType::Village, 1);
    Put(3, 0, GameItemType::Village, 2);
    Put(4, 0, GameItemType::Village, 2);
    Put(4, 4, GameItemType::Obstacle, 1);
    journal.Frames(2);
    // Set down without their animation, the items make no sound.
    EXPECT_TRUE(journal.Matching("Village_").empty());
    EXPECT_TRUE(journal.Matching("Obstacle_").empty());

    View().itemsQueue->ReplaceFirstItem(GameItemType::Village, GameTier::Tier0);
    journal.Frames(1);
    const int rotation = Board().MergeCount();
    journal.Clear();
    DragFirstCardTo(journal, OnScreen(2, 0));
    ASSERT_TRUE(Board().GetTileFromPosition({2, 0, 0})->HasItem());
    journal.Until([this] { return !Board().CheckingMerges(); });
    ASSERT_EQ(Board().GetTileFromPosition({2, 0, 0})->SpawnedItem()->tier, GameTier::Tier3);

    // The dropped item, then each merge's result, set down with their animation.
    EXPECT_EQ(journal.Matching("Village_"),
              (std::vector<std::string>{"Village_0", "Village_1", "Village_2", "Village_3"}));
    // One chime a merge, climbing in turn from where the board's counter stood.
    const std::vector<std::string> kinds = {"Merge1_", "Merge2_", "Merge3_"};
    std::vector<std::string> chimes = journal.Matching("Merge");
    chimes.erase(std::remove_if(chimes.begin(), chimes.end(),
                                [](const std::string& n) {
                                    return n.rfind("MergeImpact", 0) == 0 ||
                                           n.rfind("MergeDust", 0) == 0;
                                }),
                 chimes.end());
    ASSERT_EQ(chimes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& expected = kinds[(std::size_t(rotation) + i) % 3];
        EXPECT_EQ(chimes[i].rfind(expected, 0), 0u) << chimes[i] << " for " << expected;
    }
    EXPECT_EQ(journal.Matching("MergeImpact_").size(), 3u);

    // A tap sounds the tapped item once; the obstacle knocks instead.
    journal.Until([this] { return !Running().isSavingThumbnail; });
    journal.Seconds(1.0);
    journal.Clear();
    Tap(journal, OnScreen(2, 0));
    journal.Seconds(0.5);
    EXPECT_EQ(journal.Matching("Village_"), std::vector<std::string>{"Village_3"});
    journal.Clear();
    Tap(journal, OnScreen(4, 4));
    journal.Seconds(0.5);
    EXPECT_EQ(journal.Matching("Obstacle_"), std::vector<std::string>{"Obstacle_1"});
    EXPECT_TRUE(journal.Matching("Village_").empty());
}

TEST_F(GameSoundTest, EachRewardCardTurnsWithOneFlip) {
    EnterGame();
    auto& panel = *View().powerUpSelection;
    // A reward item names two cards; tapping it knocks once, then each card flips once.
    Put(2, 2, GameItemType::Obstacle, 3);
    SoundJournal journal(world);
    Tap(journal, OnScreen(2, 2));
    journal.Seconds(1.5);
    ASSERT_TRUE(panel.gameObject().ActiveInHierarchy());
    EXPECT_EQ(journal.Count("Obstacle_3"), 1);
    EXPECT_EQ(journal.Count("CardFlip"), 2);

    // The meter's offer turns three, one at a time.
    for (int cards : {3, 1}) {
        journal.Clear();
        panel.Initialize(*Board().Random(), cards);
        panel.MakeRewards();
        // The first card turns after the panel's 0.2 s fade, the next 0.3 s later.
        journal.Seconds(0.35);
        EXPECT_EQ(journal.Count("CardFlip"), 1) << cards << " cards";
        journal.Seconds(1.2);
        EXPECT_EQ(journal.Count("CardFlip"), cards) << cards << " cards";
    }
}

// Reads a 16-bit or float WAV of the mix as mono samples in -1..1.
std::vector<float> ReadMix(const std::filesystem::path& path) {
    auto clip = eng::AudioClip::LoadWav(path.string());
    std::vector<float> mono;
    if (!clip)
        return mono;
    auto samples = clip->Samples();
    const int channels = std::max(1, clip->Channels());
    for (std::size_t i = 0; i + std::size_t(channels) <= samples.size();
         i += std::size_t(channels)) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += float(samples[i + std::size_t(c)]) / 32768.0f;
        mono.push_back(sum / float(channels));
    }
    return mono;
}

// Where the clip's opening best matches the mix, and how well (normalised correlation).
std::pair<std::size_t, double> FindOnset(const std::vector<float>& mix,
                                         const eng::AudioClip& clip) {
    const std::size_t n = std::min<std::size_t>(clip.Samples().size(), 2048);
    std::vector<float> head(n);
    double headEnergy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        head[i] = float(clip.Samples()[i]) / 32768.0f;
        headEnergy += double(head[i]) * head[i];
    }
    std::size_t best = 0;
    double bestScore = 0.0;
    for (std::size_t lag = 0; lag + n <= mix.size(); ++lag) {
        double dot = 0.0, energy = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            dot += double(head[i]) * mix[lag + i];
            energy += double(mix[lag + i]) * mix[lag + i];
        }
        double score = energy > 0.0 ? dot / std::sqrt(energy * headEnergy) : 0.0;
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return {best, bestScore};
}

// OpenAL Soft writes its mix to a file when its config asks for the wave output; Debian's
// libopenal1 has it built in, so this needs no sound card.
TEST(GameSoundRecording, TheRunningMixCarriesTheTrackAndAnEffectFromItsOnset) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("marrowfen-mix-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto out = dir / "mix.wav";
    const auto conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << out.string() << "\n";
    // OpenAL reads it when it opens its first device in the process.
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);

    std::size_t effectAt = 0;
    std::shared_ptr<eng::AudioClip> flip;
    {
        test::GameWorld world;
        world.h.StepFrames(1);
        eng::AudioSystem* system = eng::AudioSystem::Get();
        ASSERT_NE(system, nullptr);
        system->SetDevice(eng::OpenAudioDevice());
        ASSERT_FALSE(system->Silent()) << "OpenAL Soft's wave output did not open";
        const auto opened = std::chrono::steady_clock::now();
        auto realFrames = [&](double seconds) {
            const auto until = std::chrono::steady_clock::now() +
                               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(seconds));
            while (std::chrono::steady_clock::now() < until) {
                world.h.StepFrames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
            }
        };
        // The game's track at full strength at once, then one effect over it.
        GameAudioManager::Instance()->PlayMusic(1.0f, GameMusicType::Track2, true);
        realFrames(0.6);
        flip = world.app().soundBank->Library()->cardFlip;
        ASSERT_NE(flip, nullptr);
        effectAt = std::size_t(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count() *
            SoundBank::kSampleRate);
        ASSERT_NE(GameAudioManager::PlaySfx(flip, 1.0f, 1.0f), nullptr);
        realFrames(0.6);
        // Closing the device finishes the file.
        system->SetDevice(eng::MakeSilentAudioDevice());
    }
    const std::vector<float> mix = ReadMix(out);
    std::filesystem::remove_all(dir);
    ASSERT_GT(mix.size(), std::size_t(SoundBank::kSampleRate));

    auto [onset, match] = FindOnset(mix, *flip);
    EXPECT_GT(match, 0.5) << "the effect is not in the mix";
    // Found where it was played (the device may have started writing a little earlier).
    EXPECT_NEAR(double(onset), double(effectAt), 0.35 * SoundBank::kSampleRate);
    // Before it, the track: not silent, not clipping.
    double energy = 0.0;
    float peak = 0.0f;
    const std::size_t from = std::size_t(0.1 * SoundBank::kSampleRate);
    for (std::size_t i = from; i < onset; ++i) {
        energy += double(mix[i]) * mix[i];
        peak = std::max(peak, std::fabs(mix[i]));
    }
    ASSERT_GT(onset, from);
    const double rms = std::sqrt(energy / double(onset - from));
    EXPECT_GT(rms, 0.01) << "the track is missing from the mix";
    EXPECT_LT(peak, 0.99f);
}

}  // namespace
