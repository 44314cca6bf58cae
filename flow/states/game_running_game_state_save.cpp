// The running game's save: the session record rebuilt from the board and the interface,
// stored and written in the background after every merge run, then the session's thumbnail.

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_quest_item.h"
#include "board/game_tier_item.h"
#include "engine/base/log.h"
#include "engine/io/atomic_write.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/routine/wait_task.h"
#include "engine/routine/waits.h"
#include "flow/game/session_thumbnail.h"
#include "flow/hud/card_element.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "save/profile_paths.h"
#include "save/save_file.h"
#include "world/camera/game_camera.h"

namespace States {

namespace {

using Vornhelm::Managers::GameApplication;

bool SessionStored(const std::string& id) {
    GameApplication* app = GameApplication::Instance();
    if (!app || !app->SaveFile)
        return false;
    const auto& sessions = app->SaveFile->levelSessions;
    return std::any_of(sessions.begin(), sessions.end(),
                       [&](const Save::Structs::SaveSession& s) { return s.id == id; });
}

// A queued item as the record keeps it: at the origin and never with a bonus mark.
void AddQueued(std::vector<Save::Structs::SaveItem>& queue,
               const UI::Elements::DraggableElement* slot) {
    Grid::Tier::GameTierItem* item = slot ? slot->HeldItem() : nullptr;
    if (!item)
        return;
    Save::Structs::SaveItem record = item->GetItemData();
    record.position = {};
    record.bonus = false;
    queue.push_back(record);
}

// Written only while the session is still stored: a game that ended meanwhile (and had its
// picture removed) must not get one back.
void WriteThumbnail(const std::string& saveId, const eng::Texture& picture, int quality) {
    std::string path = Save::SaveFile::GetSessionScreenshotPath(saveId);
    if (path.empty())
        return;
    if (!SessionStored(saveId))
        return;
    if (!eng::fs::FolderExists(Save::ThumbnailFolder())) {
        if (eng::fs::IoStatus made = eng::fs::MakeFolder(Save::ThumbnailFolder()); !made)
            throw std::runtime_error(made.Error());
    }
    auto bytes = Game::EncodeThumbnail(picture, quality);
    if (!bytes)
        throw std::runtime_error(bytes.Error());
    if (eng::fs::IoStatus written = eng::fs::ReplaceAtomically(path, *bytes); !written)
        throw std::runtime_error(written.Error());
}

}  // namespace

Save::Structs::SaveSession GameRunningGameState::BuildSession() const {
    Save::Structs::SaveSession record;
    record.id = SaveId;
    record.config = configFile;
    if (gridManager) {
        if (const Grid::GameRandom* random = gridManager->Random())
            record.randomState = random->GetState();
        for (const Grid::TileTable::Entry& entry : gridManager->Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (!tile)
                continue;
            Save::Structs::SaveTile saved = tile->GetTileData();
            record.tiles.push_back(saved);
            if (tile->HasItem()) {
                Save::Structs::SaveItem item = tile->SpawnedItem()->GetItemData();
                item.position = saved.position;
                record.items.push_back(item);
            }
            if (tile->HasQuest()) {
                Save::Structs::SaveQuest quest = tile->SpawnedQuest()->GetQuestData();
                quest.position = saved.position;
                record.quests.push_back(quest);
            }
        }
    }
    UI::Screens::GameRunningView* view = View();
    if (!view)
        return record;
    if (view->itemsQueue) {
        AddQueued(record.itemQueue, view->itemsQueue->firstNextItem);
        AddQueued(record.itemQueue, view->itemsQueue->secondItem);
    }
    if (view->powerUps) {
        UI::Elements::PowerUps& bar = *view->powerUps;
        for (UI::Elements::PowerUpElement* button :
             {bar.movePowerUp, bar.deletePowerUp, bar.levelUpPowerUp, bar.mergePowerUp}) {
            if (button)
                record.powerUps.push_back(button->GetPowerUpData());
        }
    }
    if (view->scoreElement)
        record.score = view->scoreElement->totalScore;
    if (view->powerUpMeter)
        record.meter = view->powerUpMeter->GetMeterData();
    return record;
}

eng::Task<void> GameRunningGameState::SaveGame() {
    eng::TaskSource<void> source;
    eng::Task<void> task = source.GetTask();
    try {
        GameApplication* app = GameApplication::Instance();
        if (!app || !app->SaveFile)
            throw std::runtime_error("SaveGame: no profile to save into");
        // A game that was left or has ended keeps the record its last merge run stored: its
        // interface may already be emptied.
        if (!GameGoesOn()) {
            eng::log::Warning("SaveGame: the game {0} was left; its stored session stands", SaveId);
            source.SetResult();
            return task;
        }
        // Built now, before any wait, so the record is the game as this merge run left it.
        Save::Structs::SaveSession record = BuildSession();
        // A running game always has its next card: an empty queue is an interface that
        // was emptied under the game, and writing it would lose the session.
        if (record.itemQueue.empty()) {
            eng::log::Error("SaveGame: the game {0} has no queued item; its stored session stands",
                            SaveId);
            source.SetResult();
            return task;
        }
        app->SaveFile->AddOrUpdateSession(std::move(record));
        app->StartRoutine(SaveRoutine(SaveId, std::move(source)));
    } catch (...) {
        source.SetException(std::current_exception());
    }
    return task;
}

eng::Routine GameRunningGameState::SaveRoutine(std::string id, eng::TaskSource<void> source) {
    try {
        GameApplication* app = GameApplication::Instance();
        // Held for the write: the profile must stay in place until its save is done.
        std::shared_ptr<Save::SaveFile> profile = app ? app->SaveFile : nullptr;
        if (!profile)
            throw std::runtime_error("SaveGame: the profile went away");
        eng::Task<void> write = profile->SaveAsync();
        co_await eng::WaitTask(std::move(write));
        if (SessionStored(id))
            TakeSessionScreenshot(id);
        source.SetResult();
    } catch (...) {
        source.SetException(std::current_exception());
    }
}

void GameRunningGameState::TakeSessionScreenshot(const std::string& saveId) {
    if (saveId.find_first_not_of(" \t\r\n\f\v") == std::string::npos)
        return;
    // A capture asked for while one runs is dropped, not queued.
    if (isSavingThumbnail)
        return;
    GameApplication* app = GameApplication::Instance();
    if (!app)
        return;
    app->StartRoutine(TakeSessionScreenshotRoutine(saveId));
}

eng::Routine GameRunningGameState::TakeSessionScreenshotRoutine(std::string saveId) {
    isSavingThumbnail = true;
    // The finished frame's scene is what the picture shows.
    co_await eng::WaitEndOfFrame{};

    eng::Camera* camera = nullptr;
    if (GameCamera* gameCamera = GameCamera::Instance())
        camera = gameCamera->GetCamera();
    if (!camera)
        camera = eng::Camera::Main();
    if (!camera) {
        isSavingThumbnail = false;
        eng::log::Warning("TakeSessionScreenshot failed: no camera found.");
        co_return;
    }

    Game::ThumbnailCapture capture = Game::ThumbnailCaptureFor(camera->Aspect(), ThumbnailSize);
    std::shared_ptr<eng::RenderTexture> previousTarget = camera->TargetTexture();
    std::exception_ptr failure;
    try {
        auto target = eng::RenderTexture::Create(capture.width, capture.height, 16);
        camera->SetTargetTexture(target);
        camera->Render();
        eng::Texture picture(ThumbnailSize, ThumbnailSize);
        picture.SetMipMaps(false);
        if (!eng::ReadPixels(*target, capture.block, picture, 0, 0))
            throw std::runtime_error("the render could not be read back");
        picture.Apply();
        WriteThumbnail(saveId, picture, ThumbnailQuality);
    } catch (...) {
        failure = std::current_exception();
    }
    // Put back on every path, so a failed capture never leaves the camera drawing off-screen.
    camera->SetTargetTexture(previousTarget);
    isSavingThumbnail = false;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            eng::log::Error("TakeSessionScreenshot failed: {0}", e.what());
        } catch (...) {
            eng::log::Error("TakeSessionScreenshot failed");
        }
    }
}

}  // namespace States
