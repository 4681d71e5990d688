#pragma once

#include <string>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Localization {

// The game's side of the translations: the term lookup that says when a term is missing, and the
// language choice.
class ILocalizationController {
public:
    virtual ~ILocalizationController() = default;

    // Opens the language choice and returns at once; the choice runs to its end on its own. The settings
    // screen leaves out disabled languages, the debug menu lists them all.
    virtual void ShowLanguagePopup(bool skipDisabledLanguages) = 0;
    // The term's text in the current language (parameters left as they are); none, with a warning, when
    // the table has no such term.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> GetLocalizedStringAsOption(
        std::string_view identifier) const = 0;

protected:
    ILocalizationController() = default;
    ILocalizationController(const ILocalizationController&) = default;
    ILocalizationController& operator=(const ILocalizationController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Localization
