#pragma once
// One entry of the options screen's language list: a game toggle, among the others in a
// toggle group, that is on while its language is the stored one. Switching it on selects
// that language at once and stores its name; its title is the language's own name from the
// string table ("language_" followed by the locale's code).

#include <string>
#include <string_view>

#include "flow/screens/options/options_element.h"

namespace Vornhelm::Localization {
struct Locale;
}
namespace Vornhelm::UI {
class GameToggle;
}

namespace Vornhelm::Options {

class OptionsLocalization : public OptionsElement {
public:
    // The language this entry stands for: a locale's name, or a part of one.
    std::string locale;
    std::string languageTable = "Options";
    std::string languageKeyPrefix = "language_";

    void Refresh() override;
    void RefreshTitle() override;
    void OnValueChanged(bool value);
    void OnGlobalOptionUpdated(Enums::OptionsType type) override;

    // The first available locale whose name equals the text or contains it; none for an
    // empty text or without a localization system.
    static const Localization::Locale* GetLocale(std::string_view localeName);

    // The control when it is a game toggle (the only kind an entry works with).
    UI::GameToggle* ToggleControl();

protected:
    void OnEnable() override;
    eng::ui::Selectable* FindOwnControl() override;
};

}  // namespace Vornhelm::Options
