// The real OpenAL path, writing to OpenAL Soft's wave-file output instead of a sound card:
// a played tone must reach the mix.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace {

using namespace eng;

TEST(OpenAlTest, APlayedToneReachesTheOutput) {
    auto dir =
        std::filesystem::temp_directory_path() / ("marrowfen-openal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto out = dir / "mix.wav";
    auto conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << out.string() << "\n";
    // Read when OpenAL opens its first device, so this must come before any other test
    // opened one in this process.
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);
    {
        std::unique_ptr<AudioDevice> device = OpenAudioDevice();
        if (device->Silent())
            GTEST_SKIP() << "OpenAL's wave output is not available";
        std::vector<float> samples(22050);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = 0.5f * std::sin(float(i) * 2.0f * 3.14159265f * 440.0f / 22050.0f);
        }
        auto clip = AudioClip::FromSamples("tone", 1, 22050, samples);
        auto voice = device->CreateVoice();
        voice->Start(*clip, 1.0f, 1.0f, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        voice.reset();
    }
    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 44u + 1000u);
    // Somewhere after the header the mix is loud.
    int loudest = 0;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        int v = std::int16_t(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8));
        loudest = std::max(loudest, std::abs(v));
    }
    EXPECT_GT(loudest, 3000);
    std::filesystem::remove_all(dir);
}

}  // namespace
