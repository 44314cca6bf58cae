// The session save after a merge run: the record rebuilt from the board and the interface,
// the background write, and the thumbnail taken only for a session still stored.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/io/files.h"
#include "engine/io/image_codec.h"
#include "flow/game/session_thumbnail.h"
#include "flow/hud/power_up_element.h"
#include "running_fixture.h"
#include "save/profile_paths.h"

namespace flow_test {
namespace {

using Grid::Enums::PowerUp;
using Save::Structs::SaveSession;

class SessionSaveTest : public RunningGameFixture {
protected:
    // Two tier 0 villages in a column and a third placed under them: they merge into a
    // tier 1 on the placed cell, paying 5, and the closing pass pays 1.
    void PlaceAMerge() {
        BeginGame(4, 4, 8080);
        Put(0, 0, GameItemType::Village, 0);
        Put(0, 1, GameItemType::Village, 0);
        // The card is forced to the kind and tier of the two on the board, so the merge does not
        // depend on what the queue drew.
        queue->ReplaceFirstItem(GameItemType::Village, GameTier::Tier0);
        harness.AdvanceSeconds(0.6);
        DragFirstCardTo(ScreenOf(0, 2));
        Settle();
        // The write runs on the worker; the picture follows it.
        StepUntil([this] { return ThumbnailExists(state->SaveId); });
    }

    // Looks before each frame, so a condition already met costs none. It gives up after maxFrames
    // without a word, so the test's own assertions have to notice that the condition never came.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            harness.StepFrames(1);
    }

    // Hands out a pointer into the profile's own list, or null when no record has this id. Adding
    // or removing a session may move or drop the record, so the pointer must not be kept across
    // that.
    const SaveSession* Stored(const std::string& id) const {
        for (const SaveSession& s : app->SaveFile->levelSessions) {
            if (s.id == id)
                return &s;
        }
        return nullptr;
    }

    static bool ThumbnailExists(const std::string& id) {
        return eng::fs::FileExists(Save::SaveFile::GetSessionScreenshotPath(id));
    }

    // A second stored session, as another slot of the profile.
    std::string StoreOtherSession() {
        // A copy of the running game under another id, so only the id tells the two records apart.
        SaveSession other = state->BuildSession();
        other.id = "0a1b2c3d-4e5f-4a6b-8c7d-8e9f0a1b2c3d";
        app->SaveFile->AddOrUpdateSession(other);
        return *other.id;
    }
};

TEST_F(SessionSaveTest, RecordAfterAMergeRunHoldsTheWholeGame) {
    PlaceAMerge();
    const SaveSession* saved = Stored(state->SaveId);
    ASSERT_NE(saved, nullptr);

    EXPECT_EQ(saved->config, state->configFile);
    EXPECT_TRUE(saved->date && !saved->date->empty());
    EXPECT_EQ(saved->randomState, board->Random()->GetState());
    ASSERT_EQ(saved->tiles.size(), 16u);
    // Tiles go column by column, so with four rows the cell (x, y) sits at index 4x + y: index 1
    // is (0, 1) and index 4 is (1, 0).
    EXPECT_EQ(saved->tiles[0].position, Save::Structs::CustomInt3(0, 0, 0));
    EXPECT_EQ(saved->tiles[1].position, Save::Structs::CustomInt3(0, 1, 0));
    EXPECT_EQ(saved->tiles[4].position, Save::Structs::CustomInt3(1, 0, 0));
    ASSERT_EQ(saved->items.size(), 1u);
    EXPECT_EQ(saved->items[0].position, Save::Structs::CustomInt3(0, 2, 0));
    EXPECT_EQ(saved->items[0].tier, GameTier::Tier1);
    EXPECT_EQ(saved->items[0].type, GameItemType::Village);
    EXPECT_TRUE(saved->quests.empty());

    ASSERT_EQ(saved->itemQueue.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* slot = i == 0 ? queue->firstNextItem : queue->secondItem;
        EXPECT_EQ(saved->itemQueue[i].tier, slot->HeldItem()->tier);
        EXPECT_EQ(saved->itemQueue[i].type, slot->HeldItem()->type);
        EXPECT_EQ(saved->itemQueue[i].position, Save::Structs::CustomInt3());
        EXPECT_FALSE(saved->itemQueue[i].bonus);
    }
    const std::vector<Save::Structs::SavePowerUp> stocks{
        {PowerUp::Move, 1}, {PowerUp::Delete, 2}, {PowerUp::LevelUp, 0}, {PowerUp::Merge, 0}};
    EXPECT_EQ(saved->powerUps, stocks);
    // 5 for the merge and 1 for the closing pass; the meter gathers the same 6 points toward its
    // goal.
    EXPECT_EQ(saved->score, 6);
    EXPECT_FLOAT_EQ(saved->meter.current, 6.0f);
    EXPECT_FLOAT_EQ(saved->meter.goal, 100.0f);

    // The file on disk reads back as the same session.
    auto [read, profile] = Save::SaveFile::Load();
    ASSERT_TRUE(read);
    ASSERT_EQ(profile.levelSessions.size(), 1u);
    EXPECT_TRUE(profile.levelSessions[0].SameContent(*saved));
}

TEST_F(SessionSaveTest, ThumbnailIsASquareJpegOfTheSession) {
    PlaceAMerge();
    std::string path = Save::SaveFile::GetSessionScreenshotPath(state->SaveId);
    auto bytes = eng::fs::ReadBytes(path);
    ASSERT_TRUE(bytes) << path;
    auto picture = eng::DecodeImage(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 512);
    EXPECT_EQ(picture->height, 512);
    // JPEG's own start-of-image mark.
    EXPECT_EQ((*bytes)[0], 0xFF);
    EXPECT_EQ((*bytes)[1], 0xD8);
    // By the time the file exists the capture must have cleaned up after itself: the flag is down
    // and no render target is left on the camera.
    EXPECT_FALSE(state->isSavingThumbnail);
    EXPECT_EQ(camera->TargetTexture(), nullptr);
}

TEST_F(SessionSaveTest, ASecondCaptureWhileOneRunsIsDropped) {
    BeginGame(4, 4, 1);
    // Both sessions are stored first, so the second picture can be missing only because a capture
    // was running, not because its session is unknown.
    app->SaveFile->AddOrUpdateSession(state->BuildSession());
    std::string other = StoreOtherSession();
    state->TakeSessionScreenshot(state->SaveId);
    // No frame passes between the two requests, so the first is still under way. The second is
    // dropped and not queued: three frames later it still has no file.
    state->TakeSessionScreenshot(other);
    harness.StepFrames(3);
    EXPECT_TRUE(ThumbnailExists(state->SaveId));
    EXPECT_FALSE(ThumbnailExists(other));
}

TEST_F(SessionSaveTest, ASessionRemovedBeforeThePictureIsWrittenGetsNone) {
    BeginGame(4, 4, 1);
    app->SaveFile->AddOrUpdateSession(state->BuildSession());
    state->TakeSessionScreenshot(state->SaveId);
    // The game ends in this frame: the end screen takes the session away.
    app->SaveFile->RemoveLevelSession(state->SaveId);
    harness.StepFrames(3);
    EXPECT_FALSE(ThumbnailExists(state->SaveId));
    // Giving up on the picture has to lower the flag just as finishing it does.
    EXPECT_FALSE(state->isSavingThumbnail);
}

TEST_F(SessionSaveTest, ASessionRemovedDuringTheWriteGetsNoThumbnail) {
    BeginGame(4, 4, 1);
    eng::Task<void> save = state->SaveGame();
    app->SaveFile->RemoveLevelSession(state->SaveId);
    ASSERT_TRUE(harness.StepUntil([&] { return save.IsDone(); }, 120));
    EXPECT_FALSE(save.Failed());
    // A late capture would need a few frames to show up, so the absent file means something only
    // after these.
    harness.StepFrames(3);
    EXPECT_FALSE(ThumbnailExists(state->SaveId));
}

TEST_F(SessionSaveTest, WithoutACameraNothingIsWrittenAndTheCaptureEnds) {
    BeginGame(4, 4, 1);
    app->SaveFile->AddOrUpdateSession(state->BuildSession());
    camera->SetMain(false);
    state->TakeSessionScreenshot(state->SaveId);
    harness.StepFrames(2);
    EXPECT_FALSE(state->isSavingThumbnail);
    EXPECT_FALSE(ThumbnailExists(state->SaveId));
}

TEST_F(SessionSaveTest, ASaveWithoutAProfileFailsItsTask) {
    BeginGame(4, 4, 1);
    app->SaveFile = nullptr;
    eng::Task<void> save = state->SaveGame();
    // No frame is stepped: without a profile the task must be finished when the call returns, and
    // it carries the failure itself.
    ASSERT_TRUE(save.IsDone());
    EXPECT_TRUE(save.Failed());
}

struct CaptureCase {
    float aspect;
    int width;
    int height;
    int blockX;
    int blockY;
};

class ThumbnailGeometry : public testing::TestWithParam<CaptureCase> {};

// The short side is 512 and the long one is rounded up: 512 * 16 / 9 is 910.2, so 911. The 399
// spare pixels are halved and rounded down, so the square starts at 199; for a portrait aspect the
// same happens on y.
TEST_P(ThumbnailGeometry, RenderSizeAndCentredSquare) {
    const CaptureCase& c = GetParam();
    Game::ThumbnailCapture capture = Game::ThumbnailCaptureFor(c.aspect, 512);
    EXPECT_EQ(capture.width, c.width);
    EXPECT_EQ(capture.height, c.height);
    EXPECT_EQ(capture.block, (eng::RectInt{c.blockX, c.blockY, 512, 512}));
}

// Zero and not-a-number cannot scale a side, so both must come out as the plain square.
INSTANTIATE_TEST_SUITE_P(
    Aspects, ThumbnailGeometry,
    testing::Values(CaptureCase{16.0f / 9.0f, 911, 512, 199, 0},
                    CaptureCase{9.0f / 16.0f, 512, 911, 0, 199}, CaptureCase{1.0f, 512, 512, 0, 0},
                    CaptureCase{0.0f, 512, 512, 0, 0},
                    CaptureCase{std::numeric_limits<float>::quiet_NaN(), 512, 512, 0, 0}));

}  // namespace
}  // namespace flow_test
