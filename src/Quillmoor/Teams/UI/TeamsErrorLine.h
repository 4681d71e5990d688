#pragma once

#include <string>

namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Tarnwick::Quillmoor::Config {
class ILocalizedErrorWithParams;
}

namespace Tarnwick::Quillmoor::Teams {

// The error line of the teams forms: the error's own term when the texts have it, else the form's default
// term, with the error's parameters, in a container shown while an error is.
class TeamsErrorLine {
public:
    TeamsErrorLine() = delete;

    static void Show(Platform::Localization::Localize* message, Platform::Ui::RectTransform* container,
                     const std::string& defaultTerm, const Config::ILocalizedErrorWithParams& error);
    static void Hide(Platform::Ui::RectTransform* container);
    // The term shown now; empty while hidden.
    [[nodiscard]] static std::string ShownTerm(const Platform::Localization::Localize* message,
                                               const Platform::Ui::RectTransform* container);
};

}  // namespace Tarnwick::Quillmoor::Teams
