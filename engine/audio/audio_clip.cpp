#include "engine/audio/audio_clip.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"

namespace eng {

namespace {

std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

std::int16_t FloatToPcm(float v) {
    if (!(v == v))
        v = 0.0f;  // NaN
    v = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::int16_t>(std::lround(v * 32767.0f));
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name,
                                              std::span<const std::uint8_t> bytes) {
    auto fail = [&](const char* why) {
        log::Warning("Sound '{0}' not loaded: {1}", name, why);
        return std::shared_ptr<AudioClip>();
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail("not a RIFF WAVE file");
    }
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        std::size_t size = U32(chunk + 4);
        std::size_t body = pos + 8;
        std::size_t avail = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16)
                return fail("format chunk too short");
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            bits = U16(chunk + 22);
            if (format == kFormatExtensible && size >= 40 && avail >= 40) {
                format = U16(chunk + 8 + 24);
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            // Files cut short still play what they hold.
            dataSize = size < avail ? size : avail;
        }
        if (size > avail)
            break;
        pos = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (format == 0)
        return fail("no format chunk");
    if (!data)
        return fail("no data chunk");
    if (channels != 1 && channels != 2)
        return fail("only mono and stereo are supported");
    if (rate == 0 || rate > 384000)
        return fail("bad sample rate");
    bool isFloat = format == kFormatFloat && bits == 32;
    bool isPcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm)
        return fail("unsupported sample format");

    std::size_t step = bits / 8;
    std::size_t count = dataSize / step;
    count -= count % channels;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* s = data + i * step;
        if (isFloat) {
            float f;
            std::memcpy(&f, s, 4);
            samples[i] = FloatToPcm(f);
        } else if (bits == 8) {
            samples[i] = static_cast<std::int16_t>((int(s[0]) - 128) * 256);
        } else {
            // Keep the top 16 bits of wider samples.
            samples[i] = static_cast<std::int16_t>(U16(s + step - 2));
        }
    }
    return std::make_shared<AudioClip>(std::move(name), channels, int(rate), std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Warning("Sound file '{0}' could not be opened", path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return FromWav(path, bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                  std::span<const float> samples) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) {
        log::Warning("Sound '{0}' not made: {1} channels at {2} Hz", name, channels, sampleRate);
        return nullptr;
    }
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float v : samples)
        pcm.push_back(FloatToPcm(v));
    pcm.resize(pcm.size() - pcm.size() % std::size_t(channels));
    return std::make_shared<AudioClip>(std::move(name), channels, sampleRate, std::move(pcm));
}

}  // namespace eng
