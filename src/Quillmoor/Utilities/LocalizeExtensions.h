#pragma once

#include <string>

#include <string_view>

namespace Platform::Engine {
class Component;
}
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
    // The text's localiser (added when missing), set to `term`.
    static Platform::Localization::Localize& SetTerm(Platform::Engine::Component& text,
                                                     std::string_view term);
};

}  // namespace Tarnwick::Quillmoor::Utilities
