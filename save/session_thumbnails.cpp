// The pictures shown on the save slots: one JPEG per session, named after its id, in
// "session_thumbnails" beside the profile.

#include <cstring>
#include <exception>

#include "engine/io/files.h"
#include "engine/io/image_codec.h"
#include "engine/io/paths.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "save/profile_paths.h"
#include "save/save_file.h"
#include "save/save_log.h"

namespace Save {

namespace {

// Session ids are GUIDs; accepting only their characters means no id, however it got into the
// file, can name a path outside the picture folder.
bool IsSessionIdText(std::string_view id) {
    if (id.empty()) {
        return false;
    }
    for (char c : id) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-') {
            return false;
        }
    }
    return true;
}

std::shared_ptr<eng::Texture> TextureFrom(const eng::Image& image) {
    std::vector<eng::Color32> pixels(static_cast<std::size_t>(image.width) *
                                     static_cast<std::size_t>(image.height));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        pixels[i] = {p[0], p[1], p[2], p[3]};
    }
    return std::make_shared<eng::Texture>(image.width, image.height, std::move(pixels));
}

}  // namespace

std::string SaveFile::GetSessionScreenshotPath(std::string_view saveId) {
    if (!IsSessionIdText(saveId)) {
        return {};
    }
    return eng::fs::JoinPath(ThumbnailFolder(), std::string(saveId) + ".jpg");
}

std::shared_ptr<eng::Sprite> SaveFile::LoadSessionScreenshotSprite(std::string_view saveId) {
    std::string path = GetSessionScreenshotPath(saveId);
    if (path.empty() || !eng::fs::FileExists(path)) {
        return nullptr;
    }
    try {
        eng::fs::IoResult<std::vector<std::uint8_t>> bytes = eng::fs::ReadBytes(path);
        if (!bytes) {
            throw std::runtime_error(bytes.Error());
        }
        if (bytes->empty()) {
            return nullptr;
        }
        // Textures keep their rows bottom-up.
        eng::fs::IoResult<eng::Image> image =
            eng::DecodeImage(*bytes, eng::ImageOrigin::BottomLeft);
        if (!image) {
            // Not a picture: the slot shows its fallback, and nothing needs reporting.
            return nullptr;
        }
        std::shared_ptr<eng::Texture> texture = TextureFrom(*image);
        texture->SetName("session_thumbnail_" + std::string(saveId));
        texture->SetMipMaps(false);
        texture->SetWrap(eng::WrapMode::Clamp);
        texture->SetFilter(eng::FilterMode::Bilinear);
        eng::Rect whole(0, 0, static_cast<float>(texture->Width()),
                        static_cast<float>(texture->Height()));
        return eng::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, 100.0f);
    } catch (const std::exception& e) {
        SaveLog::Warning("Failed to load session thumbnail for saveId '" + std::string(saveId) +
                         "'. " + e.what());
        return nullptr;
    }
}

void SaveFile::RemoveSessionScreenshot(std::string_view saveId) {
    std::string path = GetSessionScreenshotPath(saveId);
    if (path.empty() || !eng::fs::FileExists(path)) {
        return;
    }
    eng::fs::IoStatus deleted = eng::fs::Delete(path);
    if (!deleted) {
        SaveLog::Warning("Failed to delete session thumbnail for saveId '" + std::string(saveId) +
                         "'. " + deleted.Error());
    }
}

}  // namespace Save
