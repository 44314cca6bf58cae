// The depth of field's blur is one kernel read by filtered taps: folding the two blurs it
// was made of into one must not change the weights, and the taps must read exactly the
// kernel's texels.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "engine/gl/gl_post_chain.h"

namespace {

using eng::gl::BlurTaps;
using eng::gl::DepthOfFieldKernel;
using eng::gl::HalveKernel;
using eng::gl::MakeBlurTaps;

// What the taps read, texel by texel: a filtered read at offset o takes (1 - f) of the
// texel centre just before o and f of the next one. Texel centres lie on whole offsets for
// an odd kernel and on halves for an even one; keys are offsets doubled.
std::map<int, double> TexelsRead(const BlurTaps& taps, bool halves) {
    double shift = halves ? 0.5 : 0.0;
    std::map<int, double> read;
    for (int i = 0; i < taps.count; ++i) {
        double o = taps.offsets[std::size_t(i)];
        double w = taps.weights[std::size_t(i)];
        double left = std::floor(o - shift + 1e-9) + shift;
        double f = o - left;
        read[int(std::lround(left * 2.0))] += w * (1.0 - f);
        if (f > 1e-9)
            read[int(std::lround((left + 1.0) * 2.0))] += w * f;
    }
    return read;
}

void ExpectReadsKernel(const std::vector<float>& kernel) {
    BlurTaps taps = MakeBlurTaps(kernel);
    ASSERT_GT(taps.count, 0);
    std::map<int, double> read = TexelsRead(taps, kernel.size() % 2 == 0);
    double first = -double(kernel.size() - 1) / 2.0;
    for (std::size_t j = 0; j < kernel.size(); ++j) {
        int key = int(std::lround((first + double(j)) * 2.0));
        EXPECT_NEAR(read[key], kernel[j], 1e-5) << "texel " << first + double(j);
        read.erase(key);
    }
    for (const auto& [key, w] : read)
        EXPECT_NEAR(w, 0.0, 1e-6) << "read outside the kernel at " << key / 2.0;
}

TEST(BlurTapsTest, TheFoldedKernelIsBothBlursOneAfterTheOther) {
    for (float radius : {0.5f, 1.0f, 1.6f, 2.4f}) {
        SCOPED_TRACE(radius);
        std::vector<float> folded = DepthOfFieldKernel(radius);
        std::vector<float> a = DepthOfFieldKernel(radius, false);
        std::vector<float> b = DepthOfFieldKernel(radius * 0.5f, false);
        ASSERT_EQ(folded.size(), a.size() + b.size() - 1);
        ASSERT_EQ(folded.size() % 2, 1u);
        for (const auto* k : {&folded, &a, &b})
            EXPECT_NEAR(std::accumulate(k->begin(), k->end(), 0.0), 1.0, 1e-5);
        // Symmetric about its middle, and every entry the sum of the products landing on it.
        for (std::size_t i = 0; i < folded.size(); ++i) {
            EXPECT_NEAR(folded[i], folded[folded.size() - 1 - i], 1e-6);
            double sum = 0.0;
            for (std::size_t j = 0; j < a.size(); ++j) {
                if (i >= j && i - j < b.size())
                    sum += double(a[j]) * b[i - j];
            }
            EXPECT_NEAR(folded[i], sum, 1e-6);
        }
    }
}

TEST(BlurTapsTest, TapsReadExactlyTheKernelsTexels) {
    ExpectReadsKernel({1.0f});
    ExpectReadsKernel({0.25f, 0.5f, 0.25f});
    ExpectReadsKernel({0.1f, 0.2f, 0.4f, 0.2f, 0.1f});
    ExpectReadsKernel(DepthOfFieldKernel(1.6f));
    // Even kernels are centred on the edge between two texels.
    ExpectReadsKernel({0.5f, 0.5f});
    ExpectReadsKernel({0.1f, 0.4f, 0.4f, 0.1f});
    ExpectReadsKernel(HalveKernel(DepthOfFieldKernel(1.6f * 0.97f)));
}

TEST(BlurTapsTest, HalvingAveragesNeighboursAndKernelsTooWideGiveNoTaps) {
    std::vector<float> halved = HalveKernel(std::vector<float>{0.25f, 0.5f, 0.25f});
    ASSERT_EQ(halved.size(), 4u);
    EXPECT_FLOAT_EQ(halved[0], 0.125f);
    EXPECT_FLOAT_EQ(halved[1], 0.375f);
    EXPECT_FLOAT_EQ(halved[2], 0.375f);
    EXPECT_FLOAT_EQ(halved[3], 0.125f);
    EXPECT_EQ(MakeBlurTaps(std::vector<float>(2 * BlurTaps::kMax + 1, 0.01f)).count, 0);
    EXPECT_EQ(MakeBlurTaps(std::vector<float>{}).count, 0);
}

}  // namespace
