/*
 * Queues localized error messages on the application's messaging system. One is sent on request;
 * the other is driven by the save file's failure event, which the notice object listens to from
 * its construction to its destruction.
 */
#include "flow/game/player_notices.h"

#include <string>

#include "engine/base/format.h"
#include "engine/io/data_folder.h"
#include "framework/application/game_application.h"
#include "framework/message/messaging_system.h"
#include "framework/text/localizer.h"
#include "save/save_file.h"

namespace Game {

namespace {

using Vornhelm::Managers::GameApplication;
using Vornhelm::Message::MessageType;

// Without an application or a messaging system the text is dropped silently.
void Tell(std::string text, float seconds) {
    GameApplication* app = GameApplication::Instance();
    if (app && app->messagingSystem)
        app->messagingSystem->QueueMessage(MessageType::Error, std::move(text), seconds, false);
}

}  // namespace

void TellSessionRefused() {
    Tell(Localizer::GetLocalizedText("Screens", "SessionRefused"), kSessionRefusedSeconds);
}

SaveFailureNotice::SaveFailureNotice() {
    handler_ = Save::SaveFile::OnSaveFailed.Add([this] { OnSaveFailed(); });
}

// The handler captured this, so it must be removed before the object is gone, or the next failed
// save would call into freed memory.
SaveFailureNotice::~SaveFailureNotice() {
    Save::SaveFile::OnSaveFailed.Remove(handler_);
}

void SaveFailureNotice::OnSaveFailed() {
    if (told_)
        return;
    // Set before Tell, so a failure raised while telling would stop at the check above.
    told_ = true;
    Tell(eng::Format(Localizer::GetLocalizedText("Screens", "SaveFailed"), eng::fs::DataFolder()),
         kSaveFailedSeconds);
}

}  // namespace Game
