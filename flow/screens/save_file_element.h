#pragma once
// One slot of the load-game screen: a saved game's picture (its thumbnail, or the default
// picture while it has none), mode, date and identifier, with the buttons that continue and
// remove it. A thumbnail it loaded lives exactly as long as the slot.

#include <memory>
#include <string>

#include "board/save_records.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"

namespace eng {
class Sprite;
}
namespace eng::ui {
class Image;
class Label;
}  // namespace eng::ui
namespace Vornhelm::UI {
class GameButton;
}

namespace UI::Elements {

class SaveFileElement : public eng::Component {
public:
    // ---- template data
    eng::ui::Label* titleLabel = nullptr;
    eng::ui::Label* dateLabel = nullptr;
    eng::ui::Label* modeLabel = nullptr;
    // Our own addition: the score the game stood at when it was saved.
    eng::ui::Label* scoreLabel = nullptr;
    eng::ui::Image* sessionImage = nullptr;
    std::shared_ptr<eng::Sprite> defaultSprite;
    Vornhelm::UI::GameButton* slotButton = nullptr;
    Vornhelm::UI::GameButton* removeButton = nullptr;

    // A copy of the session the slot shows; it stays readable after the screen is left.
    const Save::Structs::SaveSession& Session() const { return session_; }
    void SetSession(Save::Structs::SaveSession session) { session_ = std::move(session); }
    void Initialize(const Save::Structs::SaveSession& session);

    // Shows the session's thumbnail, or fallbackSprite when it has none; whether it had one.
    static bool TryAssignSessionScreenshot(const std::string& saveId, eng::ui::Image* targetImage,
                                           const std::shared_ptr<eng::Sprite>& fallbackSprite);
    // Lets go of a thumbnail the image shows (never of the default picture).
    void ReleaseSessionScreenshotSprite(eng::ui::Image* targetImage);

    // The session's identifier once the slot is filled; empty until then.
    std::string saveId;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Save::Structs::SaveSession session_;
    // The picture may go first when the whole slot is removed.
    eng::LifeHandle imageAlive_;
};

}  // namespace UI::Elements
