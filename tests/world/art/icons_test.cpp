// The pictures: item icons show their model centred on a clear background, neighbouring
// tiers' icons differ, and the painted icons, slot picture and logos have content where
// they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "world/art/icons.h"
#include "world/art/models.h"

namespace {

using namespace Vornhelm::Art;

// Judges the generated icons by their pixels, with no stored pictures to compare against. Measure
// boils a texture's alpha down to a Coverage, and the tests hold its numbers to ranges, sampling
// or comparing colours directly where coverage can't tell pictures apart. The limits are loose, so
// artwork can change in detail without failing.
struct Coverage {
    float share = 0;       // of pixels at least half covered
    float cx = 0, cy = 0;  // middle of the covered box, 0..1
    bool cornersClear = true;
};

// The box starts inside out, so a fully transparent texture still reports a centre of 0.5, 0.5.
// Only its share of 0 gives it away, so check share along with the centre. The texture must not be
// zero-sized, as the sums divide by its width and height.
Coverage Measure(const eng::Texture& t) {
    Coverage c;
    int x0 = t.Width(), x1 = -1, y0 = t.Height(), y1 = -1;
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            if (t.GetPixel(x, y).a >= 128) {
                c.share += 1.0f;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    c.share /= float(t.Width() * t.Height());
    // The +1 is there because x1 is the last covered pixel, not one past it: columns 0 to 3 of a
    // 4-wide texture give (3 + 1) * 0.5 / 4 = 0.5.
    c.cx = (float(x0 + x1) + 1.0f) * 0.5f / float(t.Width());
    c.cy = (float(y0 + y1) + 1.0f) * 0.5f / float(t.Height());
    // Corners have a stricter limit than the share: an alpha of 50 doesn't count as covered, yet
    // still fails here.
    for (auto [x, y] : {std::pair{0, 0},
                        {t.Width() - 1, 0},
                        {0, t.Height() - 1},
                        {t.Width() - 1, t.Height() - 1}})
        c.cornersClear = c.cornersClear && t.GetPixel(x, y).a < 16;
    return c;
}

TEST(Icons, ItemIconsShowTheirModelCentredOnAClearBackground) {
    auto engine = eng::Engine::CreateHeadless();
    std::vector<std::shared_ptr<eng::Sprite>> icons;
    // Village icons go in first, so that index equals tier in the neighbour comparison below.
    for (int t = 0; t < kVillageTierCount; ++t)
        icons.push_back(VillageIcon(t));
    for (int t = 0; t < kObstacleTierCount; ++t)
        icons.push_back(ObstacleIcon(t));
    for (const auto& icon : icons) {
        ASSERT_TRUE(icon && icon->GetTexture());
        SCOPED_TRACE(icon->Name());
        const eng::Texture& t = *icon->GetTexture();
        EXPECT_EQ(t.Width(), kIconSize);
        EXPECT_EQ(t.Height(), kIconSize);
        Coverage c = Measure(t);
        EXPECT_GT(c.share, 0.15f);
        EXPECT_LT(c.share, 0.9f);
        EXPECT_NEAR(c.cx, 0.5f, 0.06f);
        EXPECT_NEAR(c.cy, 0.5f, 0.06f);
        EXPECT_TRUE(c.cornersClear);
    }
    // Neighbours differ in what they show.
    for (std::size_t i = 1; i < kVillageTierCount; ++i) {
        auto a = icons[i - 1]->GetTexture()->Pixels(), b = icons[i]->GetTexture()->Pixels();
        int differing = 0;
        for (std::size_t p = 0; p < a.size(); ++p) {
            // The comparison adds 0 or 1 per pixel: channel differences of 30, 20 and 15 sum to 65
            // and count, while 20, 20 and 20 make exactly 60 and don't. Alpha is ignored.
            differing += std::abs(int(a[p].r) - int(b[p].r)) + std::abs(int(a[p].g) - int(b[p].g)) +
                             std::abs(int(a[p].b) - int(b[p].b)) >
                         60;
        }
        EXPECT_GT(differing, int(a.size() / 10)) << "tier " << i;
    }
}

TEST(Icons, PaintedIconsHaveTheirShapesAndColours) {
    for (auto which :
         {PowerUpIcon::Move, PowerUpIcon::Delete, PowerUpIcon::LevelUp, PowerUpIcon::Merge}) {
        auto icon = PowerUpIconSprite(which);
        SCOPED_TRACE(icon->Name());
        Coverage c = Measure(*icon->GetTexture());
        EXPECT_GT(c.share, 0.08f);
        EXPECT_LT(c.share, 0.7f);
        EXPECT_TRUE(c.cornersClear);
        // White, so that the bar's colour tints it.
        eng::Color32 middle = icon->GetTexture()->GetPixel(kIconSize / 2, int(kIconSize * 0.6f));
        // A shape may have a gap at this point, so the colour is checked only where the sample is
        // nearly opaque.
        if (middle.a > 200) {
            EXPECT_GT(middle.r + middle.g + middle.b, 700);
        }
    }
    eng::Color32 centres[4];
    int i = 0;
    for (auto which : {MessageIcon::Error, MessageIcon::Success, MessageIcon::Notification,
                       MessageIcon::Achievement}) {
        auto icon = MessageIconSprite(which);
        Coverage c = Measure(*icon->GetTexture());
        EXPECT_GT(c.share, 0.5f) << icon->Name();
        // Sampled off the glyph, on the disc's own colour.
        centres[i++] = icon->GetTexture()->GetPixel(icon->GetTexture()->Width() / 2,
                                                    int(icon->GetTexture()->Height() * 0.12f));
    }
    // The indices follow the order of the list in the loop above.
    EXPECT_GT(centres[0].r, centres[0].g + 60) << "errors are red";
    EXPECT_GT(centres[1].g, centres[1].r + 40) << "success is green";
    EXPECT_GT(centres[2].b, centres[2].r + 60) << "notifications are blue";
    // Gold is strong in green as well as red, so it is told by its lack of blue.
    EXPECT_GT(centres[3].r, centres[3].b + 60) << "achievements are gold";
}

TEST(Icons, SlotPictureAndLogosAreFilled) {
    auto slot = DefaultSlotPicture();
    Coverage s = Measure(*slot->GetTexture());
    EXPECT_GT(s.share, 0.99f) << "the slot picture is opaque";
    auto logo = GameLogo();
    Coverage l = Measure(*logo->GetTexture());
    EXPECT_GT(l.share, 0.5f);
    EXPECT_TRUE(l.cornersClear);
    auto subs = SubLogos();
    ASSERT_EQ(subs.size(), 2u);
    for (const auto& sub : subs)
        EXPECT_GT(Measure(*sub->GetTexture()).share, 0.3f) << sub->Name();
}

}  // namespace
