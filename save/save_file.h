#pragma once
// The player's profile: every saved game, the achievement progress and the best score per
// mode. Loaded once at launch and held by the application for the whole run; saved in the
// background, one save at a time, each from a copy taken when its turn comes. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/io/date_time.h"
#include "engine/routine/routine.h"
#include "engine/routine/task.h"
#include "save/profile_file_access.h"
#include "save/save_file_snapshot.h"

namespace eng {
class Sprite;
}

namespace Save {

class SaveFile {
public:
    Structs::NullableText saveDate;
    std::vector<Structs::SaveSession> levelSessions;
    std::vector<Vornhelm::Achievements::GameAchievementData> achievementProgressionData;
    Structs::ScoreMap scoresData;

    // An empty profile without a date; Load gives a dated one for a first start.
    SaveFile() = default;
    explicit SaveFile(SaveFileSnapshot stored);

    // The profile of "save_profile.data" in the data folder: (true, it) when the file reads;
    // (false, a fresh profile) when there is none or it is unreadable, in which case it is set
    // aside under a dated name first.
    static std::pair<bool, SaveFile> Load();
    // The same for any path and file operations (tests make single steps fail).
    static std::pair<bool, SaveFile> Load(const std::string& path, const ProfileFileAccess& files);

    // Writes the profile in the background. Saves run one after the other in the order asked
    // for, each writing the profile as it stands when its turn comes; the task always
    // completes without an error (failures are logged). The profile must stay in place until
    // its saves are done, and a routine scheduler must be current.
    eng::Task<void> SaveAsync();

    // Replaces the session with the same id in place, or appends it; stamps its date.
    void AddOrUpdateSession(Structs::SaveSession session);
    void RemoveLevelSession(std::string_view id);
    // The session with the latest readable date; the earlier in the list wins a tie.
    bool TryGetLatestSession(Structs::SaveSession& latest) const;
    bool UpdateAchievementData(Vornhelm::Achievements::Enums::AchievementType type,
                               std::int32_t current, std::int32_t total, bool unlocked);

    // Local time now, "yyyy/MM/dd HH:mm:ss".
    static std::string GetDate();
    // Only the exact stored form with a real calendar date; no white space around it.
    static bool TryParseSessionDate(std::string_view text, eng::DateTime& date);

    // A blocking save of indented text without a byte-order mark. Not for use while a
    // background save is under way.
    void Save();
    // The profile's indented text.
    std::optional<std::string> GetSerializedData() const;
    std::string ToString() const;

    // ---- session thumbnails, "session_thumbnails/<id>.jpg" in the data folder
    // Empty for an id that is blank or holds anything but letters, digits and hyphens.
    static std::string GetSessionScreenshotPath(std::string_view saveId);
    // A sprite over a texture of the picture's own size, or nothing (no file, empty file, not
    // a picture, bad id).
    static std::shared_ptr<eng::Sprite> LoadSessionScreenshotSprite(std::string_view saveId);
    static void RemoveSessionScreenshot(std::string_view saveId);

    // Raised on the main thread each time a save writes nothing: the data folder cannot be
    // written or is full, the text could not be made, or the save was refused to keep an
    // unreadable file. The profile in memory stays as it is and the next save tries again.
    static eng::Event<> OnSaveFailed;

    // True when this run found an unreadable file that could be neither moved nor copied
    // aside: saves then leave it alone, so that the next launch tries again.
    bool KeepsUnreadableFile() const { return keepUnreadableFile_; }

private:
    static SaveFile Fresh();
    SaveFileSnapshot CreateSnapshot() const;
    eng::Routine SaveRoutine(eng::TaskSource<void> source);
    // A save without the background: for when no routine scheduler runs.
    void WriteNow();
    // Logs and gives false when the file on disk must not be replaced.
    bool MayReplaceFile(const std::string& path) const;
    // Logs the failure and raises OnSaveFailed.
    static void SaveFailed(const std::string& message);

    bool keepUnreadableFile_ = false;
};

}  // namespace Save
