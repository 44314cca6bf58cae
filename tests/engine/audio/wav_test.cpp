// Reading WAV files: the sample formats we accept, and files we refuse without crashing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace {

using namespace eng;

// WAV numbers are little-endian, low byte first: 0xFFFE is written as FE FF.
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
// Shifts of 0, 8, 16 and 24 bits give the same low-byte-first order.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}
// Copies exactly four characters and no terminator, so the trailing space in "fmt " is needed.
void Tag(std::vector<std::uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(t[i]));
}

// A RIFF file with a format chunk (optionally extensible) and a data chunk.
std::vector<std::uint8_t> Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                              std::uint16_t bits, const std::vector<std::uint8_t>& data,
                              bool extensible = false) {
    std::vector<std::uint8_t> b;
    Tag(b, "RIFF");
    Put32(b, 0);  // size unchecked
    Tag(b, "WAVE");
    Tag(b, "LIST");  // an unknown chunk before the format, with odd size and padding
    Put32(b, 3);
    // Four bytes follow a declared size of 3, because RIFF pads chunks to an even length. A reader
    // that skips only 3 would look for the format chunk one byte early.
    for (char c : {'a', 'b', 'c', '\0'})
        b.push_back(std::uint8_t(c));
    Tag(b, "fmt ");
    // The extensible form adds 2 + 2 + 4 + 16 bytes to the plain 16, which makes 40.
    Put32(b, extensible ? 40 : 16);
    // 0xFFFE says that the real format code stands in the sub-format below.
    Put16(b, extensible ? 0xFFFE : format);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * bits / 8);
    // Bytes per frame: 24-bit stereo gives 2 * 24 / 8 = 6.
    Put16(b, std::uint16_t(channels * bits / 8));
    Put16(b, bits);
    if (extensible) {
        // Size of what is left of the extension: 2 for the valid bits, 4 for the channel mask, 16
        // for the GUID.
        Put16(b, 22);
        Put16(b, bits);
        Put32(b, 0);
        Put16(b, format);  // sub-format GUID begins with the format code
        // With the two bytes of the format code these fill the 16-byte GUID.
        for (int i = 0; i < 14; ++i)
            b.push_back(0);
    }
    Tag(b, "data");
    // The size is the true one even when odd; no padding byte follows, since the file ends here.
    Put32(b, std::uint32_t(data.size()));
    for (std::uint8_t v : data)
        b.push_back(v);
    return b;
}

// Copies the bit patterns in host order, which matches the file's order on a little-endian
// machine.
std::vector<std::uint8_t> Floats(std::initializer_list<float> v) {
    std::vector<std::uint8_t> out(v.size() * 4);
    std::memcpy(out.data(), std::data(v), out.size());
    return out;
}

TEST(WavTest, AcceptedFormatsDecodeToTheSameSamples) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        int channels;
        std::vector<std::int16_t> samples;
    };
    // Expected values are on the 16-bit scale. 8-bit samples are unsigned around 128, so 255 gives
    // 127 * 256; 24-bit ones lose their low byte, so 0x400000 gives 0x4000 = 16384; floats are
    // scaled by 32767 and clipped, so 2.0 gives 32767.
    const Case cases[] = {
        {"16-bit mono", Wav(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0}), 1, {16384, -16384}},
        {"8-bit mono", Wav(1, 1, 8000, 8, {128, 255, 0}), 1, {0, 127 * 256, -128 * 256}},
        {"24-bit stereo",
         Wav(1, 2, 44100, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}),
         2,
         {16384, -16384}},
        {"float mono",
         Wav(3, 1, 48000, 32, Floats({0.5f, -1.0f, 2.0f})),
         1,
         {16384, -32767, 32767}},
        {"extensible 16-bit", Wav(1, 1, 22050, 16, {0x01, 0x00}, true), 1, {1}},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::FromWav(c.name, c.file);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->Channels(), c.channels) << c.name;
        std::vector<std::int16_t> got(clip->Samples().begin(), clip->Samples().end());
        // 0.5 as float is 16383.5, which rounds either way.
        for (std::size_t i = 0; i < got.size() && i < c.samples.size(); ++i) {
            EXPECT_NEAR(got[i], c.samples[i], 1) << c.name << " sample " << i;
        }
        // The loop stops at the shorter list, so a wrong sample count shows up here and not as a
        // read past the end.
        EXPECT_EQ(got.size(), c.samples.size()) << c.name;
    }
    // 400 bytes at 2 channels of 2 bytes are 100 frames, and at 1000 frames a second 0.1 s.
    auto clip = AudioClip::FromWav("len", Wav(1, 2, 1000, 16, std::vector<std::uint8_t>(400)));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 100);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.1);
}

TEST(WavTest, BadFilesAreRefusedWithALogLine) {
    std::vector<std::uint8_t> truncatedHeader = Wav(1, 1, 8000, 16, {0, 0});
    // The RIFF header takes 12 bytes and the LIST chunk 12 more, so byte 30 cuts the format
    // chunk's size field in half.
    truncatedHeader.resize(30);
    std::vector<std::uint8_t> noData = Wav(1, 1, 8000, 16, {});
    noData.resize(noData.size() - 8);  // drop the data chunk header
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
    };
    // The first four break the chunk structure; the last three are whole files whose format fields
    // are refused.
    const Case cases[] = {
        {"empty", {}},
        {"not riff", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"truncated", truncatedHeader},
        {"no data chunk", noData},
        {"six channels", Wav(1, 6, 8000, 16, {0, 0})},
        {"adpcm", Wav(2, 1, 8000, 4, {0, 0})},
        {"zero rate", Wav(1, 1, 0, 16, {0, 0})},
    };
    for (const Case& c : cases) {
        int before = log::WarningCount();
        EXPECT_EQ(AudioClip::FromWav(c.name, c.file), nullptr) << c.name;
        // Exactly one warning per file: a refusal is neither silent nor reported twice.
        EXPECT_EQ(log::WarningCount(), before + 1) << c.name;
    }
    // A data chunk that claims more than the file holds keeps what is there.
    std::vector<std::uint8_t> shortData = Wav(1, 1, 8000, 16, {1, 0, 2, 0, 3, 0, 4, 0});
    // Five of the eight declared data bytes remain: two whole samples, and an odd byte that is
    // dropped.
    shortData.resize(shortData.size() - 3);
    auto clip = AudioClip::FromWav("short", shortData);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 2);
}

TEST(WavTest, GeneratedSamplesAreClippedAndMissingFilesReported) {
    std::vector<float> samples = {0.0f, 1.5f, -3.0f, 0.25f, 0.5f};
    auto clip = AudioClip::FromSamples("beep", 2, 44100, samples);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 2) << "a half frame at the end is dropped";
    // Samples are interleaved, so index 1 is the second channel of the first frame. Clipping is
    // symmetric: the low end is -32767, not -32768.
    EXPECT_EQ(clip->Samples()[1], 32767);
    EXPECT_EQ(clip->Samples()[2], -32767);
    EXPECT_EQ(AudioClip::FromSamples("bad", 3, 44100, samples), nullptr);
    // Read after the refused three-channel clip, so that only the failed load is counted.
    int before = log::WarningCount();
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/sound.wav"), nullptr);
    EXPECT_EQ(log::WarningCount(), before + 1);
}

}  // namespace
