// Item pictures taken through the real renderer (skipped without a display): the village
// shader compiles and draws, the picture matches the software one in outline, and the night
// look is darker with warm windows.
#include <gtest/gtest.h>

#include <string>

#include "support/gl_picture.h"
#include "world/art/icons.h"
#include "world/art/model_raster.h"
#include "world/art/models.h"
#include "world/art/village_material.h"

namespace {

using namespace Vornhelm::Art;
using test::Luma;

class ModelPictureScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string whyNot = window_.Open({160, 90}); !whyNot.empty())
            GTEST_SKIP() << whyNot;
    }
    test::GlWindow window_;
};

TEST_F(ModelPictureScreenshot, RendererPictureMatchesTheSoftwareOutline) {
    for (int tier : {0, 6, 9}) {
        Model model = VillageModel(tier);
        auto gpu = ModelPicture(model, 96);
        auto cpu = RasterizeModel(model, 96);
        ASSERT_TRUE(gpu && cpu);
        int both = 0, either = 0;
        for (std::size_t i = 0; i < gpu->Pixels().size(); ++i) {
            bool g = gpu->Pixels()[i].a > 128, c = cpu->Pixels()[i].a > 128;
            both += g && c;
            either += g || c;
        }
        ASSERT_GT(either, 0);
        EXPECT_GT(float(both) / float(either), 0.75f) << "tier " << tier;
    }
}

TEST_F(ModelPictureScreenshot, NightIsDarkerWithWarmWindows) {
    Model day = VillageModel(5), night = VillageModel(5);
    for (auto& part : night.parts) {
        for (auto& m : part.materials)
            m->SetFloat(kDayNightProperty, 1.0f);
    }
    auto a = ModelPicture(day, 128), b = ModelPicture(night, 128);
    ASSERT_TRUE(a && b);
    double dayLuma = 0, nightLuma = 0;
    int count = 0, warm = 0;
    for (std::size_t i = 0; i < a->Pixels().size(); ++i) {
        eng::Color32 d = a->Pixels()[i], n = b->Pixels()[i];
        if (d.a < 200 || n.a < 200)
            continue;
        ++count;
        dayLuma += Luma(d);
        nightLuma += Luma(n);
        // A lit window: brighter at night than by day, and orange.
        warm += Luma(n) > Luma(d) && n.r > n.b + 60;
    }
    ASSERT_GT(count, 500);
    EXPECT_LT(nightLuma, dayLuma * 0.8);
    EXPECT_GT(warm, 10);
}

}  // namespace
