#pragma once

#include <string>

namespace Platform::Localization {
class Localize;
}

namespace Tarnwick::Quillmoor::Utilities {

// Helpers over the localised-text component.
class LocalizeExtensions {
public:
    LocalizeExtensions() = delete;

    // Sets the parameter on the parameter holder of the text's own object (added when missing), which
    // localises the text again. With `localize` the value is translated as a term before it is inserted.
    static void SetParameterValue(Platform::Localization::Localize& text, std::string parameterName,
                                  std::string parameterValue, bool localize = true);
};

}  // namespace Tarnwick::Quillmoor::Utilities
