#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "message_fixture.h"

namespace message_test {
namespace {

using Vornhelm::Message::MessagingSystem;

// Frames of a message on screen at 60 Hz: the start delay, the widening, the settling, the
// display time and the fade-out. A message queued between frames starts its clock at the
// next frame, which therefore adds no time.
int ShownFrames(float displaySeconds) {
    double seconds = MessagingSystem::kStartDelay + MessagingSystem::kGrowTime +
                     MessagingSystem::kSettleTime + displaySeconds + MessagingSystem::kFadeOutTime;
    return 1 + static_cast<int>(std::lround(seconds * 60.0));
}

TEST_F(MessageTest, StartsIdleWithTheBannerHidden) {
    Frames(2);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(system->IsShowing());
    EXPECT_TRUE(system->MessagesQueue().empty());
    EXPECT_EQ(system->startScale, eng::Vec3(0.0f, 1.0f, 1.0f));
}

TEST_F(MessageTest, BannerIsOnScreenForItsTimingsPlusTheDisplayTime) {
    struct Case {
        float display;
        float onScreen;
    };
    // A display time of 0 still shows the banner for 0.9 s; bad times count as 0.
    const std::vector<Case> cases = {
        {0.0f, 0.9f},
        {1.0f, 1.9f},
        {2.5f, 3.4f},
        {-3.0f, 0.9f},
        {std::numeric_limits<float>::quiet_NaN(), 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        Queue("Hello", c.display);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(FramesUntilHidden(), 1 + static_cast<int>(std::lround(c.onScreen * 60.0f)));
        EXPECT_FALSE(system->IsShowing());
    }
}

TEST_F(MessageTest, EndlessDisplayTimeIsHeldToADay) {
    Queue("Forever", std::numeric_limits<float>::infinity());
    Frames(2);
    EXPECT_TRUE(system->IsShowing());
    // The sequence's own length leaves out its start delay.
    EXPECT_NEAR(system->MessageSequence().Duration(), 0.7f + MessagingSystem::kLongestDuration,
                0.05f);
}

TEST_F(MessageTest, BannerWaitsThenWidensPastItsWidthSettlesHoldsAndFades) {
    Queue("Harvest festival", 1.0f);
    EXPECT_EQ(Text(), "Harvest festival");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Width(), 0.0f);

    // The start delay: nothing moves yet (frame 1 starts the clock, 12 more are 0.2 s).
    Frames(13);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Width(), 0.0f);
    EXPECT_FLOAT_EQ(banner->transform().LocalScale().y, 1.0f);

    // Widening in with the fade-in, both OutSine: past half way at half time.
    Frames(8);
    EXPECT_GT(Alpha(), 0.5f);
    EXPECT_GT(Width(), 0.6f);
    EXPECT_LT(Width(), 1.2f);
    float peak = 0.0f;
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        peak = std::max(peak, Width());
    }
    EXPECT_NEAR(peak, 1.2f, 1e-4f);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-5f);

    // Settling back to its full width over the next 0.25 s.
    Frames(15);
    EXPECT_NEAR(Width(), 1.0f, 1e-4f);
    EXPECT_GE(Width(), 1.0f - 1e-4f);

    // Holding for the display time at full width and opacity.
    Frames(58);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-5f);
    EXPECT_NEAR(Width(), 1.0f, 1e-4f);

    // Fading out (InSine: slow at first).
    Frames(6);
    EXPECT_GT(Alpha(), 0.7f);
    EXPECT_LT(Alpha(), 1.0f);
    Frames(7);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_TRUE(Shown());
    Frames(1);
    EXPECT_FALSE(Shown());
}

TEST_F(MessageTest, MessagesQueuedTogetherFollowEachOtherInOrder) {
    Queue("First", 0.5f);
    Queue("Second", 0.5f);
    Queue("Third", 0.5f);
    EXPECT_EQ(Text(), "First");
    ASSERT_EQ(system->MessagesQueue().size(), 2u);
    EXPECT_EQ(system->MessagesQueue().front().text, "Second");

    // Per message: the frame its text appeared and the frame it first became visible.
    struct Seen {
        std::string text;
        int appeared;
        int visible = -1;
    };
    std::vector<Seen> seen = {{"First", 0}};
    int frame = 0;
    while (frame < 400 && (Shown() || frame == 0)) {
        Frames(1);
        ++frame;
        if (Shown() && Text() != seen.back().text)
            seen.push_back({Text(), frame});
        if (Shown() && Alpha() > 0.0f && seen.back().visible < 0)
            seen.back().visible = frame;
    }
    EXPECT_FALSE(Shown());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].text, "Second");
    EXPECT_EQ(seen[2].text, "Third");

    // Each one takes the banner for its full 1.4 s and waits its own 0.2 s start delay.
    const int length = ShownFrames(0.5f) - 1;
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(seen[i].text);
        // The next one takes over in the frame the previous one ends.
        EXPECT_EQ(seen[i].appeared, i == 0 ? 0 : 1 + static_cast<int>(i) * length);
        EXPECT_EQ(seen[i].visible - seen[i].appeared, (i == 0 ? 1 : 0) + 12 + 1);
    }
    EXPECT_EQ(frame, 1 + 3 * length);
}

TEST_F(MessageTest, MessageQueuedWhileOneShowsWaitsForItToFinish) {
    Queue("Busy", 1.0f);
    Frames(30);
    Queue("Patient", 0.0f);
    EXPECT_EQ(Text(), "Busy");
    EXPECT_EQ(system->MessagesQueue().size(), 1u);
    Frames(ShownFrames(1.0f) - 31);
    EXPECT_EQ(Text(), "Busy");
    Frames(1);
    EXPECT_EQ(Text(), "Patient");
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Width(), 0.0f);
    EXPECT_TRUE(system->MessagesQueue().empty());
}

TEST_F(MessageTest, ClearRemovesTheShowingBannerAtOnceAndDropsTheWaitingOnes) {
    Queue("Old", 5.0f);
    Queue("Stale", 1.0f);
    Queue("Staler", 1.0f);
    Frames(60);
    ASSERT_NEAR(Alpha(), 1.0f, 1e-5f);

    Queue("Fresh", 0.0f, true);
    // No fade-out: the new message starts from nothing straight away.
    EXPECT_EQ(Text(), "Fresh");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Width(), 0.0f);
    EXPECT_TRUE(system->MessagesQueue().empty());

    EXPECT_EQ(FramesUntilHidden(), ShownFrames(0.0f));
    // Neither the killed banner nor the dropped messages come back.
    Frames(600);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Text(), "Fresh");
}

TEST_F(MessageTest, ClearWhileIdleJustShowsTheMessage) {
    Queue("Alone", 0.0f, true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(FramesUntilHidden(), ShownFrames(0.0f));
}

TEST_F(MessageTest, ChimesOnceAsEachBannerStartsToAppear) {
    Queue("One", 0.0f);
    Queue("Two", 0.0f);
    Frames(12);
    EXPECT_EQ(Chimes(), 0);
    Frames(2);
    EXPECT_EQ(Chimes(), 1);
    Frames(ShownFrames(0.0f) - 14);
    EXPECT_EQ(Chimes(), 1);
    Frames(13);
    EXPECT_EQ(Chimes(), 2);
    Frames(200);
    EXPECT_EQ(Chimes(), 2);
}

TEST_F(MessageTest, IconFollowsTheMessageType) {
    auto error = Icon(64, 48);
    auto success = Icon(96, 96);
    auto secondSuccess = Icon(20, 20);
    system->iconsList = {{error, MessageType::Error},
                         {success, MessageType::Success},
                         {secondSuccess, MessageType::Success}};
    struct Case {
        MessageType type;
        std::shared_ptr<eng::Sprite> icon;
        float slot;
        float slotHeight;
    };
    // The first entry of a type wins; a type without an entry shows no icon in a 16 px slot.
    const std::vector<Case> cases = {
        {MessageType::Error, error, 64.0f, 48.0f},
        {MessageType::Success, success, 96.0f, 96.0f},
        {MessageType::Achievement, nullptr, 16.0f, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Queue("Note", 0.0f, true, c.type);
        EXPECT_EQ(banner->messageIcon->GetSprite(), c.icon);
        EXPECT_EQ(banner->messageIcon->gameObject().ActiveSelf(), c.icon != nullptr);
        EXPECT_FLOAT_EQ(banner->layoutElementIcon->minWidth, c.slot);
        EXPECT_FLOAT_EQ(banner->layoutElementIcon->minHeight, c.slotHeight);
        Frames(3);
    }
}

TEST_F(MessageTest, WithoutABannerMessagesAreDroppedAndReported) {
    system->message = nullptr;
    int warnings = eng::log::WarningCount();
    Queue("Nowhere", 1.0f);
    Queue("Nobody", 1.0f);
    EXPECT_EQ(eng::log::WarningCount(), warnings + 2);
    EXPECT_FALSE(system->IsShowing());
    EXPECT_TRUE(system->MessagesQueue().empty());
    Frames(5);
}

TEST_F(MessageTest, BannerDestroyedWhileShowingLeavesTheSystemWorking) {
    Queue("Doomed", 0.5f);
    Queue("After", 0.5f);
    Frames(20);
    harness.scene().Destroy(banner->gameObject());
    Frames(200);
    EXPECT_FALSE(system->IsShowing());
    // A new banner takes the next messages.
    banner = &Vornhelm::Message::BuildMessageBanner(*messages);
    system->message = banner;
    Queue("Again", 0.0f);
    EXPECT_EQ(Text(), "Again");
    EXPECT_EQ(FramesUntilHidden(), ShownFrames(0.0f));
}

TEST_F(MessageTest, SystemDestroyedWhileShowingStopsTheBanner) {
    Queue("Leaving", 0.5f);
    Queue("Never", 0.5f);
    Frames(20);
    harness.scene().Destroy(*system);
    Frames(300);
    // The banner is left as it stood; nothing of the killed animation calls back.
    EXPECT_EQ(Text(), "Leaving");
    EXPECT_EQ(Chimes(), 1);
}

TEST_F(MessageTest, TheBannerGrowsToHoldALongMessageButStaysOnTheScreen) {
    eng::ui::RectTransform& bannerRect = *eng::ui::RectOf(banner->gameObject());
    const eng::Vec2 built = bannerRect.Size();
    const float screen = eng::ui::RectOf(*messages)->Size().x;
    auto textFits = [&] {
        eng::ui::RectTransform& text = *eng::ui::RectOf(banner->messageLabel->gameObject());
        EXPECT_LE(banner->messageLabel->PreferredSizeForWidth(text.Size().x).y,
                  text.Size().y + 0.5f);
        EXPECT_GE(bannerRect.WorldCorners()[0].x, 0.0f);
        EXPECT_LE(bannerRect.WorldCorners()[2].x, screen);
    };

    Queue("Saved.", 0.5f);
    Frames(40);
    EXPECT_EQ(bannerRect.Size(), built) << "a short message keeps the banner as built";
    textFits();
    const float top = bannerRect.WorldCorners()[1].y;
    Frames(200);

    Queue(
        "Progress cannot be saved.\nData folder:\n/home/a-player-with-a-long-name/.local/share/"
        "marrowfen",
        0.5f);
    Frames(40);
    EXPECT_GT(bannerRect.Size().x, built.x);
    EXPECT_GT(bannerRect.Size().y, built.y);
    EXPECT_FLOAT_EQ(bannerRect.WorldCorners()[1].y, top) << "it grows downward from its top";
    // The path, which cannot break, fits on its line.
    eng::ui::RectTransform& text = *eng::ui::RectOf(banner->messageLabel->gameObject());
    EXPECT_LE(banner->messageLabel->PreferredSize().x, text.Size().x + 0.5f);
    textFits();
    Frames(200);

    Queue("Short again.", 0.5f);
    Frames(40);
    EXPECT_EQ(bannerRect.Size(), built);
}

TEST_F(MessageTest, LaidOutBannerStartsHiddenAndLetsPointersThrough) {
    EXPECT_FALSE(banner->gameObject().ActiveSelf());
    ASSERT_NE(banner->canvasGroup, nullptr);
    ASSERT_NE(banner->messageLabel, nullptr);
    ASSERT_NE(banner->layoutElementIcon, nullptr);
    ASSERT_NE(banner->messageIcon, nullptr);
    EXPECT_FLOAT_EQ(banner->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(banner->canvasGroup->blocksPointer);
    EXPECT_TRUE(banner->messageIcon->gameObject().IsChildOf(banner->gameObject()));
    EXPECT_TRUE(banner->messageLabel->gameObject().IsChildOf(banner->gameObject()));
}

}  // namespace
}  // namespace message_test
