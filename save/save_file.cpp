/*
 * Keeps the player's profile in memory and moves it to and from disk. Loading decodes the file and
 * falls back to a fresh dated profile when that fails, after trying to set the bad file aside. A
 * background save waits for a slot shared by the whole process, stamps the date, copies the
 * profile, has the copy turned into text on a worker, and holds the slot until the write has
 * ended. WriteNow and Save do their work at once without taking that slot. The saving paths ask
 * MayReplaceFile first and report trouble through SaveFailed.
 */
#include "save/save_file.h"

#include <exception>

#include "engine/base/format.h"
#include "engine/io/atomic_write.h"
#include "engine/io/files.h"
#include "engine/io/text_writer.h"
#include "engine/routine/async_semaphore.h"
#include "engine/routine/background_worker.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait_task.h"
#include "save/profile_codec.h"
#include "save/profile_paths.h"
#include "save/save_log.h"
#include "save/unreadable_profile.h"

namespace Save {

namespace {

using Vornhelm::Achievements::GameAchievementData;
using Vornhelm::Achievements::Enums::AchievementType;

// One save at a time for the whole run: snapshot, text and write.
eng::AsyncSemaphore& FileAccessSemaphore() {
    static eng::AsyncSemaphore semaphore;
    return semaphore;
}

// The one thread that turns snapshots into text and writes them.
eng::BackgroundWorker& SaveWorker() {
    static eng::BackgroundWorker worker;
    return worker;
}

// Holds the save slot until released, and releases it on every way out of a save, also when
// its routine is stopped half-way, so that later saves never wait forever.
class SlotHold {
public:
    // Does no waiting itself: create it right after the semaphore's wait has finished, because it
    // starts out as holding the slot.
    SlotHold() = default;
    SlotHold(const SlotHold&) = delete;
    SlotHold& operator=(const SlotHold&) = delete;
    ~SlotHold() { Release(); }
    void Release() {
        // The flag lets Release run twice, as when the destructor follows an explicit release, and
        // still free the slot once.
        if (held_) {
            held_ = false;
            FileAccessSemaphore().Release();
        }
    }

private:
    bool held_ = true;
};

// Writes each save's text as UTF-8 with a byte-order mark, by atomic replace, off the main
// thread.
eng::fs::BackgroundTextWriter& TextWriter() {
    static eng::fs::BackgroundTextWriter writer;
    return writer;
}

// The text is made on the worker from the snapshot alone. Kept out of the save routine: the
// compiler mishandles lambda captures built inside a co_await expression.
eng::Task<std::unique_ptr<std::string>> StartText(SaveFileSnapshot snapshot) {
    // The lambda owns the snapshot, so the text can be made after this function has returned.
    return SaveWorker().Run([snapshot = std::move(snapshot)] {
        return std::make_unique<std::string>(SerializeProfile(snapshot));
    });
}

// Completes a save's task on every way out, also when its routine is stopped half-way (the
// engine shutting down): callers are promised a task that never fails.
class CompletesOnExit {
public:
    explicit CompletesOnExit(eng::TaskSource<void> source) : source_(std::move(source)) {}
    CompletesOnExit(const CompletesOnExit&) = delete;
    CompletesOnExit& operator=(const CompletesOnExit&) = delete;
    ~CompletesOnExit() { source_.SetResult(); }

private:
    eng::TaskSource<void> source_;
};

}  // namespace

eng::Event<> SaveFile::OnSaveFailed;

SaveFile::SaveFile(SaveFileSnapshot stored)
    : saveDate(std::move(stored.saveDate)),
      levelSessions(std::move(stored.levelSessions)),
      achievementProgressionData(std::move(stored.achievementProgressionData)),
      scoresData(std::move(stored.scoresData)) {}

SaveFile SaveFile::Fresh() {
    SaveFile profile;
    profile.saveDate = GetDate();
    return profile;
}

std::pair<bool, SaveFile> SaveFile::Load() {
    return Load(ProfilePath(), ProfileFileAccess::Disk());
}

std::pair<bool, SaveFile> SaveFile::Load(const std::string& path, const ProfileFileAccess& files) {
    if (!files.exists(path)) {
        return {false, Fresh()};
    }
    // Made before the attempt so that setAside can mark this very profile when the bad file has to
    // stay where it is; MayReplaceFile then refuses to overwrite that file.
    SaveFile fresh = Fresh();
    auto setAside = [&] {
        SetAsideResult kept =
            SetAsideUnreadableFile(path, eng::FormatDateTimeStamp(eng::LocalNow()), files);
        if (kept.outcome == SetAsideOutcome::KeptInPlace) {
            fresh.keepUnreadableFile_ = true;
        }
    };
    try {
        SaveLog::Info("Loading save file: " + path);
        std::string text = files.read(path);
        SaveLog::Info(text);
        std::optional<SaveFileSnapshot> stored = DeserializeProfile(text);
        if (stored) {
            return {true, SaveFile(std::move(*stored))};
        }
        // Reached when the text is blank or null: no exception was thrown, yet there is no profile
        // in it.
        SaveLog::Error("Failed to deserialize save file");
        setAside();
    } catch (const std::exception& e) {
        SaveLog::Error(std::string("Exception occurred: ") + e.what());
        // The file may have vanished since the first check, and then there is nothing to set
        // aside.
        if (files.exists(path)) {
            setAside();
        }
    }
    return {false, std::move(fresh)};
}

eng::Task<void> SaveFile::SaveAsync() {
    eng::TaskSource<void> done;
    // Fetched before done is moved into the routine below.
    eng::Task<void> task = done.GetTask();
    if (!eng::RoutineScheduler::HasCurrent()) {
        // Nothing could ever resume a background save; write now rather than lose it.
        SaveLog::Error("No routine scheduler for a background save; saving at once");
        WriteNow();
        done.SetResult();
        return task;
    }
    eng::RoutineScheduler::Current().Start(SaveRoutine(std::move(done)));
    return task;
}

eng::Routine SaveFile::SaveRoutine(eng::TaskSource<void> source) {
    CompletesOnExit done(std::move(source));
    SaveLog::Info("Saving...");
    co_await FileAccessSemaphore().Wait();
    // Declared after done, so on the way out the slot is freed before the caller's task completes.
    // Stopping the routine during the wait above completes the task but releases nothing, since
    // the slot was not yet held.
    SlotHold slot;
    try {
        // Stamped after the wait and before the snapshot, so the file carries the time of this
        // save's turn.
        saveDate = GetDate();
        std::string path = ProfilePath();
        if (MayReplaceFile(path)) {
            // Taken now, when this save's turn has come, so it holds every change asked for
            // before it; from here on the worker shares nothing with the live profile.
            eng::Task<std::unique_ptr<std::string>> making = StartText(CreateSnapshot());
            // The slot stays held across both waits, which keeps a later background save from
            // starting until this write has ended.
            std::unique_ptr<std::string> text = co_await eng::WaitTask(making);
            std::future<eng::fs::IoStatus> writing = TextWriter().Write(path, std::move(*text));
            eng::fs::IoStatus written = co_await eng::WaitTask(std::move(writing));
            if (!written) {
                SaveFailed("Exception: " + written.Error());
            }
        }
    } catch (const std::exception& e) {
        SaveFailed(std::string("Exception: ") + e.what());
    }
    SaveLog::Info("Saving done...");
    slot.Release();
}

void SaveFile::WriteNow() {
    SaveLog::Info("Saving...");
    try {
        saveDate = GetDate();
        std::string path = ProfilePath();
        if (MayReplaceFile(path)) {
            // SerializeProfile leaves the mark out, so it is put in front here.
            std::string bytes(eng::fs::kUtf8Bom);
            bytes += SerializeProfile(CreateSnapshot());
            eng::fs::IoStatus written = eng::fs::ReplaceAtomically(path, bytes);
            if (!written) {
                SaveFailed("Exception: " + written.Error());
            }
        }
    } catch (const std::exception& e) {
        SaveFailed(std::string("Exception: ") + e.what());
    }
    SaveLog::Info("Saving done...");
}

bool SaveFile::MayReplaceFile(const std::string& path) const {
    // Load sets the flag and no method here clears it, so the refusal lasts for the life of this
    // profile, and OnSaveFailed is raised on each attempt.
    if (!keepUnreadableFile_) {
        return true;
    }
    SaveFailed("Save refused: the unreadable save file '" + path +
               "' could not be set aside and is kept for the next launch");
    return false;
}

void SaveFile::SaveFailed(const std::string& message) {
    SaveLog::Error(message);
    OnSaveFailed.Raise();
}

// A field added to the profile has to be copied here and in the constructor that takes a snapshot,
// or it is lost on saving or loading.
SaveFileSnapshot SaveFile::CreateSnapshot() const {
    SaveFileSnapshot snapshot;
    snapshot.saveDate = saveDate;
    snapshot.levelSessions = levelSessions;
    snapshot.achievementProgressionData = achievementProgressionData;
    snapshot.scoresData = scoresData;
    return snapshot;
}

void SaveFile::AddOrUpdateSession(Structs::SaveSession session) {
    session.date = GetDate();
    for (Structs::SaveSession& stored : levelSessions) {
        if (stored.id == session.id) {
            // Assigned in place to keep the list order, which decides ties in TryGetLatestSession.
            stored = std::move(session);
            return;
        }
    }
    levelSessions.push_back(std::move(session));
}

// Drops the first session with this id from the list in memory; one without an id never matches.
// The file changes with the next save, and the session's picture is not touched.
void SaveFile::RemoveLevelSession(std::string_view id) {
    for (auto it = levelSessions.begin(); it != levelSessions.end(); ++it) {
        if (it->id && *it->id == id) {
            levelSessions.erase(it);
            return;
        }
    }
    SaveLog::Warning("Could not find level session to remove");
}

bool SaveFile::TryGetLatestSession(Structs::SaveSession& latest) const {
    // Cleared first, so a false result leaves an empty session and not the caller's old one.
    latest = {};
    const Structs::SaveSession* candidate = nullptr;
    eng::DateTime candidateDate;
    for (const Structs::SaveSession& session : levelSessions) {
        eng::DateTime date;
        if (!session.date || !TryParseSessionDate(*session.date, date)) {
            continue;
        }
        // Strictly later wins: for 10:00, 12:00 and 12:00 on one day the second entry is chosen.
        if (!candidate || date > candidateDate) {
            candidate = &session;
            candidateDate = date;
        }
    }
    if (!candidate) {
        return false;
    }
    latest = *candidate;
    return true;
}

bool SaveFile::UpdateAchievementData(AchievementType type, std::int32_t current, std::int32_t total,
                                     bool unlocked) {
    for (GameAchievementData& record : achievementProgressionData) {
        if (record.type == type) {
            record.unlocked = unlocked;
            // With current 12 and total 10, an unlocked record stores 10 and a locked one 12.
            record.currentValue = unlocked ? total : current;
            return unlocked;
        }
    }
    achievementProgressionData.emplace_back(type, current, unlocked);
    return unlocked;
}

std::string SaveFile::GetDate() {
    return eng::FormatDateTime(eng::LocalNow());
}

bool SaveFile::TryParseSessionDate(std::string_view text, eng::DateTime& date) {
    std::optional<eng::DateTime> parsed = eng::ParseDateTime(text);
    // On a failed parse the caller's date keeps its old value.
    if (parsed) {
        date = *parsed;
    }
    return parsed.has_value();
}

void SaveFile::Save() {
    try {
        saveDate = GetDate();
        std::string path = ProfilePath();
        if (MayReplaceFile(path)) {
            // DeserializeProfile reads this form as well, since the mark is optional and JSON
            // ignores the indentation.
            eng::fs::IoStatus written = eng::fs::ReplaceAtomically(
                path, SerializeProfile(CreateSnapshot(), JsonLayout::Indented));
            if (!written) {
                SaveFailed("Exception: " + written.Error());
            }
        }
    } catch (const std::exception& e) {
        SaveFailed(std::string("Exception: ") + e.what());
    }
}

// Changes nothing in the profile, not even its date, and logs a failure without raising
// OnSaveFailed, as no save was attempted.
std::optional<std::string> SaveFile::GetSerializedData() const {
    try {
        return SerializeProfile(CreateSnapshot(), JsonLayout::Indented);
    } catch (const std::exception& e) {
        SaveLog::Error(std::string("Exception: ") + e.what());
        return std::nullopt;
    }
}

std::string SaveFile::ToString() const {
    return eng::Format("Save file \ndate: {0} sessions: {1}", saveDate.value_or(""),
                       levelSessions.size());
}

}  // namespace Save
