/*
 * Keeps the slots on screen in step with the profile's saved sessions by rebuilding the whole list
 * on entry and after a deletion, never by editing single slots. Choosing a slot checks a copy of
 * its session and hands that to the start transition. Removing takes two steps: OnRemoveSave
 * remembers the slot and opens the popup, then OnDeleteSlot or OnCancelDelete answers it. A
 * rebuild may discard the remembered slot in between, so the deletion reads it through
 * SelectedSlot.
 */
#include "flow/states/game_load_game_state.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "flow/game/player_notices.h"
#include "flow/game/session_check.h"
#include "flow/screens/save_file_element.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/databases/template_of.h"
#include "framework/ui/game_button.h"
#include "save/save_file.h"
#include "world/camera/camera_manager.h"

namespace States {

namespace {

using Save::Structs::SaveSession;
using Vornhelm::Managers::GameApplication;

Save::SaveFile* Profile() {
    GameApplication* app = GameApplication::Instance();
    return app ? app->SaveFile.get() : nullptr;
}

// The stored session a slot stands for: the first with its identifier, or, for a slot
// whose session has none, the first stored exactly as the slot shows it (so that a damaged
// record can still be removed).
std::optional<std::size_t> FindStored(const std::vector<SaveSession>& sessions,
                                      const SaveSession& shown) {
    // A missing identifier and an empty one both count as none. With stored identifiers A, none,
    // B, a slot for B gives index 2, while the unnamed slot is matched by content and gives 1.
    const bool named = shown.id && !shown.id->empty();
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        if (named ? sessions[i].id == shown.id : sessions[i].SameContent(shown))
            return i;
    }
    return std::nullopt;
}

}  // namespace

void GameLoadGameState::BindView(UI::Screens::GameLoadGameView& view) {
    BindButtonEventToChangeState<GameMainMenuState>(view.backButton, false);
    BindButtonEvent(view.deleteButton, [this] { OnDeleteSlot(); });
    BindButtonEvent(view.cancelButton, [this] { OnCancelDelete(); });
}

void GameLoadGameState::OnStateEnter() {
    if (!View()) {
        if (UI::Screens::GameLoadGameView* view = SetupView())
            BindView(*view);
    }
    starter_.Reset();
    // Rebuilt on every entry, before the view shows, because the saved sessions may have changed
    // since the last visit.
    ResetSaveSlots();
    if (UI::Screens::GameLoadGameView* view = View())
        view->OnViewShow(0.0f);
    Utils::CameraManager::MoveCameraTo(Utils::Enums::CameraSpots::LoadGame);
}

void GameLoadGameState::OnStateLeave() {
    if (UI::Screens::GameLoadGameView* view = View())
        view->OnViewHide();
}

void GameLoadGameState::OnBack() {
    ChangeApplicationState<GameMainMenuState>();
}

GameLoadGameState::SaveFileElement* GameLoadGameState::SelectedSlot() const {
    UI::Screens::GameLoadGameView* view = View();
    // The handle is tested first, since a new slot could occupy the address of a destroyed one and
    // pass the search below. That search compares addresses only and never reads through
    // selectedSlot_.
    if (!view || !selectedAlive_)
        return nullptr;
    // A slot that a rebuild took off the list no longer counts, even before the engine
    // removes its object at the end of the frame.
    const auto& slots = view->saveFileElements;
    return std::find(slots.begin(), slots.end(), selectedSlot_) != slots.end() ? selectedSlot_
                                                                               : nullptr;
}

void GameLoadGameState::ResetSaveSlots() {
    UI::Screens::GameLoadGameView* view = View();
    if (!view)
        return;
    if (view->content) {
        // Counting down keeps the remaining indices valid even if a child leaves the list during
        // the loop. Children without a SaveFileElement stay where they are.
        for (int i = view->content->ChildCount() - 1; i >= 0; --i) {
            eng::SceneObject* child = view->content->Child(i);
            if (!child || !child->GetComponent<SaveFileElement>())
                continue;
            // Off at once, so the list lays out without it for the rest of this frame.
            child->SetActive(false);
            eng::Destroy(child);
        }
    }
    // Drops the pointers to the slots just marked for destruction, so no later step can reach them
    // through the view.
    view->saveFileElements.clear();

    Save::SaveFile* profile = Profile();
    const std::size_t count = profile ? profile->levelSessions.size() : 0;
    const Vornhelm::Databases::TemplateOf<SaveFileElement> slotTemplate(
        view->saveFileElementPrefab);
    // Without a content object no slot is made, and a failed instantiation ends the loop, as the
    // next one would use the same template. The list can therefore be shorter than the number of
    // sessions.
    for (std::size_t i = 0; i < count && view->content; ++i) {
        SaveFileElement* slot = slotTemplate.Instantiate(view->content);
        if (!slot)
            break;
        slot->Initialize(profile->levelSessions[i]);
        // Each handler holds a raw pointer to the slot whose own button it is bound to.
        BindButtonEvent(slot->slotButton, [this, slot] { OnSelectSlot(slot); });
        BindButtonEvent(slot->removeButton, [this, slot] { OnRemoveSave(slot); });
        view->saveFileElements.push_back(slot);
    }
    if (view->emptyNotice)
        view->emptyNotice->SetActive(view->saveFileElements.empty());
    // A fresh list starts at its top.
    if (view->content && view->content->Parent()) {
        if (auto* scroll = view->content->Parent()->GetComponent<eng::ui::ScrollView>()) {
            // Movement stops before the position is set, or leftover speed could carry the list
            // away from the top again.
            scroll->StopMovement();
            scroll->SetNormalizedPosition({0.0f, 1.0f});
        }
    }
}

void GameLoadGameState::OnSelectSlot(SaveFileElement* slot) {
    ButtonEffect(false);
    GameApplication* app = GameApplication::Instance();
    // A tap while a start is already under way is dropped, so it cannot begin a second one.
    if (!slot || !app || starter_.Running())
        return;
    // The slot's own copy: the screen goes away before the game takes it.
    SaveSession session = slot->Session();
    // Checked before the transition begins, so a refused session leaves the player on this list
    // with a notice, while the exact reason goes to the log.
    if (std::optional<std::string> problem = Game::CheckSession(session, app->database)) {
        eng::log::Warning("Load: the saved game cannot be continued: {0}", *problem);
        Game::TellSessionRefused();
        return;
    }
    // The callback owns the session from here on; the local variable is spent after the move.
    starter_.Begin(*this, [session = std::move(session)](GameRunningGameState& running) {
        return running.StartWithSave(session);
    });
}

void GameLoadGameState::OnRemoveSave(SaveFileElement* slot) {
    ButtonEffect(false);
    selectedSlot_ = slot;
    // Pointer and handle are always set together. A null slot leaves an empty handle, which
    // SelectedSlot reads as no selection.
    selectedAlive_ = slot ? slot->Handle() : eng::LifeHandle{};
    ShowPopup(true);
}

void GameLoadGameState::OnDeleteSlot() {
    ButtonEffect(false);
    SaveFileElement* slot = SelectedSlot();
    Save::SaveFile* profile = Profile();
    // The slot or the profile went away while the popup was open: nothing is deleted, and the list
    // is drawn again from what is stored.
    if (!slot || !profile) {
        ResetSaveSlots();
        ShowPopup(false);
        return;
    }
    // A copy, because ResetSaveSlots destroys the slot while its identifier is still needed for
    // the picture.
    const SaveSession shown = slot->Session();
    std::optional<std::size_t> stored = FindStored(profile->levelSessions, shown);
    if (!stored) {
        ResetSaveSlots();
        ShowPopup(false);
        return;
    }
    const std::string id = shown.id.value_or(std::string());
    // A named session is removed by its identifier, an unnamed one by the position FindStored
    // gave. That index still holds here because nothing has changed the list since the search.
    if (!id.empty()) {
        profile->RemoveLevelSession(id);
    } else {
        profile->levelSessions.erase(profile->levelSessions.begin() +
                                     static_cast<std::ptrdiff_t>(*stored));
    }
    // Comes after the removal, so the new list is already built without the deleted session.
    ResetSaveSlots();
    ShowPopup(false);
    selectedSlot_ = nullptr;
    selectedAlive_ = {};
    (void)profile->SaveAsync();
    // Pictures are found by identifier, so an unnamed session has none to remove.
    if (!id.empty())
        Save::SaveFile::RemoveSessionScreenshot(id);
}

void GameLoadGameState::OnCancelDelete() {
    ButtonEffect(false);
    ShowPopup(false);
    selectedSlot_ = nullptr;
    selectedAlive_ = {};
}

void GameLoadGameState::ShowPopup(bool show) {
    UI::Screens::GameLoadGameView* view = View();
    if (!view || !view->deletePopup)
        return;
    // Hiding the popup leaves the controller's default button as it is; only showing it moves the
    // default.
    view->deletePopup->SetActive(show);
    // A gamepad lands on the safe answer.
    if (show && view->cancelButton)
        SetDefaultControllerButton(&view->cancelButton->gameObject());
}

std::string GameLoadGameState::GetSessionScreenshotPath(std::string_view sessionId) {
    return Save::SaveFile::GetSessionScreenshotPath(sessionId);
}

}  // namespace States
