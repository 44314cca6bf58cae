#pragma once
// Registers the running game's view template ("Views/GameRunningView") and the item card
// that its queue makes ("UI/ItemCard").

#include <memory>

namespace eng {
class Templates;
}
namespace Vornhelm::Audio {
struct SoundLibrary;
}

namespace UI::Screens {

inline constexpr const char* kItemCardTemplate = "UI/ItemCard";

// The view's reward panel takes its card flip from `sounds` when the view is built (none
// without a library).
void RegisterGameRunningViewTemplates(
    eng::Templates& templates,
    std::shared_ptr<const Vornhelm::Audio::SoundLibrary> sounds = nullptr);

}  // namespace UI::Screens
