/*
 * Checks how SaveFile maps a session id to a picture path, loads that picture as a sprite and
 * deletes it. Tests that need a picture write it with WritePicture into the fixture's data folder,
 * where SaveFile looks for it through MARROWFEN_DATA_DIR. The mirrored log tells a quiet failure
 * from a reported one, so tests that expect silence count warning lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/image_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "save/save_file.h"
#include "save_test_support.h"

namespace {

using Save::SaveFile;

constexpr const char* kId = "0f8fad5b-d9cb-469f-a165-70867728950e";

class SessionThumbnailTest : public SaveTest::DataFolderTest {
protected:
    // Spelled out here and not asked from SaveFile, so a changed folder name there makes the tests
    // fail.
    std::string PictureFolder() const { return Folder() + "/session_thumbnails"; }

    void WritePicture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // An ofstream makes no folders, so without this the write would fail unnoticed. It does
        // nothing when the folder exists, and the file is truncated, so a test can replace its
        // picture again and again.
        std::filesystem::create_directories(PictureFolder());
        SaveTest::WriteFileBytes(PictureFolder() + "/" + name,
                                 std::string(bytes.begin(), bytes.end()));
    }

    // A JPEG whose top half is red and bottom half blue.
    static std::vector<std::uint8_t> Jpeg(int width, int height) {
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint8_t* p = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
                // Row 0 is the top, matching the TopLeft origin given to the view below. At height
                // 512 rows 0 to 255 are red and 256 to 511 blue.
                bool top = y < height / 2;
                p[0] = top ? 230 : 10;
                p[1] = 10;
                p[2] = top ? 10 : 230;
            }
        }
        eng::PixelView view{rgb, width, height, 3, eng::ImageOrigin::TopLeft};
        auto jpeg = eng::EncodeJpeg(view, 90);
        // ASSERT_ macros return no value and so cannot stand in this function; after a failed
        // encode the test is marked failed and goes on with an empty vector.
        EXPECT_TRUE(jpeg.Ok()) << jpeg.Error();
        return jpeg.ValueOr({});
    }
};

TEST_F(SessionThumbnailTest, PathIsTheIdAsAJpegInTheThumbnailFolder) {
    EXPECT_EQ(SaveFile::GetSessionScreenshotPath(kId),
              Folder() + "/session_thumbnails/" + kId + ".jpg");
    // An id need not have the length of a GUID, and its letter case is kept in the file name.
    EXPECT_EQ(SaveFile::GetSessionScreenshotPath("ABCdef-123"),
              Folder() + "/session_thumbnails/ABCdef-123.jpg");
}

TEST_F(SessionThumbnailTest, IdsWithAnythingButGuidCharactersGiveNoPath) {
    // The explicit length 3 keeps the NUL inside the string; built from the bare literal it would
    // end after "a" and the case would test nothing.
    for (const std::string& id :
         {std::string(""), std::string("   "), std::string("../save_profile"), std::string("a/b"),
          std::string("a\\b"), std::string("."), std::string(".."), std::string("C:x"),
          std::string("/etc/passwd"), std::string("a.b"), std::string("a b"),
          std::string("caf\xC3\xA9"), std::string("a\0b", 3), std::string("a\nb")}) {
        EXPECT_EQ(SaveFile::GetSessionScreenshotPath(id), "") << id;
        EXPECT_EQ(SaveFile::LoadSessionScreenshotSprite(id), nullptr) << id;
    }
}

TEST_F(SessionThumbnailTest, PictureLoadsAsASpriteOfItsOwnSize) {
    // Width and height differ, so a mix-up of the two would show in the size checks.
    WritePicture(std::string(kId) + ".jpg", Jpeg(640, 512));
    std::shared_ptr<eng::Sprite> sprite = SaveFile::LoadSessionScreenshotSprite(kId);
    ASSERT_NE(sprite, nullptr);
    const std::shared_ptr<eng::Texture>& texture = sprite->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 640);
    EXPECT_EQ(texture->Height(), 512);
    EXPECT_EQ(sprite->PixelRect(), eng::Rect(0, 0, 640, 512));
    EXPECT_EQ(sprite->Pivot(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(texture->Name(), std::string("session_thumbnail_") + kId);
    EXPECT_EQ(texture->Wrap(), eng::WrapMode::Clamp);
    EXPECT_EQ(texture->Filter(), eng::FilterMode::Bilinear);
    EXPECT_FALSE(texture->MipMaps());
    // Texture rows run bottom-up: the picture's top (red) is the texture's last row.
    EXPECT_GT(texture->GetPixel(320, 500).r, 180);
    // Both samples lie far from the colour edge at row 256, where JPEG blurs, and 180 leaves room
    // for loss from the 230 written.
    EXPECT_GT(texture->GetPixel(320, 10).b, 180);
}

TEST_F(SessionThumbnailTest, MissingEmptyOrBrokenPicturesLoadAsNothingWithoutWarning) {
    EXPECT_EQ(SaveFile::LoadSessionScreenshotSprite(kId), nullptr);  // no file
    WritePicture(std::string(kId) + ".jpg", {});
    EXPECT_EQ(SaveFile::LoadSessionScreenshotSprite(kId), nullptr);  // zero bytes
    WritePicture(std::string(kId) + ".jpg", {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'g'});
    EXPECT_EQ(SaveFile::LoadSessionScreenshotSprite(kId), nullptr);  // not a picture
    std::vector<std::uint8_t> cut = Jpeg(64, 64);
    // The first third still begins as a real JPEG, so this reaches the decoder as a picture that
    // ends early, unlike the plain text before it.
    cut.resize(cut.size() / 3);
    WritePicture(std::string(kId) + ".jpg", cut);
    EXPECT_EQ(SaveFile::LoadSessionScreenshotSprite(kId), nullptr);  // cut off
    // The log is attached in SetUp, so this one count covers all four loads above.
    EXPECT_EQ(LogCount("Failed to load session thumbnail"), 0);
}

TEST_F(SessionThumbnailTest, RemovalDeletesOnlyThePictureOfAValidId) {
    WritePicture(std::string(kId) + ".jpg", Jpeg(8, 8));
    // This is where "../victim" plus ".jpg" would lead from the thumbnail folder, which the line
    // above has made. An id joined to the path unchecked would delete it.
    SaveTest::WriteFileBytes(Folder() + "/victim.jpg", "keep me");
    SaveFile::RemoveSessionScreenshot("../victim");
    SaveFile::RemoveSessionScreenshot("");
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/victim.jpg"));

    SaveFile::RemoveSessionScreenshot(kId);
    EXPECT_FALSE(std::filesystem::exists(PictureFolder() + "/" + kId + ".jpg"));
    SaveFile::RemoveSessionScreenshot(kId);  // already gone: nothing to do, nothing to say
    EXPECT_EQ(LogCount("Failed to delete session thumbnail"), 0);
}

}  // namespace
