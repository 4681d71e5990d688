#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Common/Utility/StringExtensions.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Texts of a task written out in its definition instead of being looked up by the task's own terms.
class TaskLocalizationAttribute {
public:
    bool IsEnabled = false;
    std::string Title;
    std::string Request;
    std::string Thanks;

    // None for a missing, empty or blank text.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetTitle() const {
        return Tarnwick::Utility::FilterNullOrWhiteSpace(Title);
    }
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetRequest() const {
        return Tarnwick::Utility::FilterNullOrWhiteSpace(Request);
    }
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetThanks() const {
        return Tarnwick::Utility::FilterNullOrWhiteSpace(Thanks);
    }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
