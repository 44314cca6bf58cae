/*
 * Fills a load-game slot from a saved session and ties the thumbnail's life to the slot.
 * Initialize writes to the labels that are set, keeps a copy of the session and looks the picture
 * up by the session's identifier. Destruction lets the picture go, provided the slot was filled
 * and the image still lives.
 */
#include "flow/screens/save_file_element.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/screens/game_modes.h"
#include "framework/text/localizer.h"
#include "save/save_file.h"

namespace UI::Elements {

void SaveFileElement::Initialize(const Save::Structs::SaveSession& session) {
    // A session without an identifier counts as an empty one, and OnDestroy then releases nothing.
    const std::string id = session.id.value_or(std::string());
    if (titleLabel)
        titleLabel->SetText(id);
    if (dateLabel)
        dateLabel->SetText(session.date.value_or(std::string()));
    saveId = id;
    if (modeLabel) {
        modeLabel->SetText(Localizer::GetLocalizedText(
            "Game", UI::Screens::ModeLabelKey(session.config.gameMode)));
    }
    if (scoreLabel)
        scoreLabel->SetText(
            eng::Format(Localizer::GetLocalizedText("Screens", "SlotScore"), session.score));
    session_ = session;
    TryAssignSessionScreenshot(saveId, sessionImage, defaultSprite);
}

bool SaveFileElement::TryAssignSessionScreenshot(
    const std::string& saveId, eng::ui::Image* targetImage,
    const std::shared_ptr<eng::Sprite>& fallbackSprite) {
    if (!targetImage)
        return false;
    std::shared_ptr<eng::Sprite> picture = Save::SaveFile::LoadSessionScreenshotSprite(saveId);
    bool found = picture != nullptr;
    // found is worked out beforehand because the move empties picture.
    targetImage->SetSprite(found ? std::move(picture) : fallbackSprite);
    return found;
}

void SaveFileElement::ReleaseSessionScreenshotSprite(eng::ui::Image* targetImage) {
    if (!targetImage || !targetImage->GetSprite() || targetImage->GetSprite() == defaultSprite)
        return;
    // The slot held the only reference: the sprite and its texture go with it.
    targetImage->SetSprite(nullptr);
}

void SaveFileElement::Awake() {
    // The handle is taken only here, so sessionImage must be set before the slot wakes.
    imageAlive_ = sessionImage ? sessionImage->Handle() : eng::LifeHandle{};
}

void SaveFileElement::OnDestroy() {
    if (!saveId.empty() && imageAlive_)
        ReleaseSessionScreenshotSprite(sessionImage);
}

}  // namespace UI::Elements
