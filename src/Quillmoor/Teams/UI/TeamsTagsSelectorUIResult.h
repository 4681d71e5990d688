#pragma once

#include <utility>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/ITeamsTagConfig.h"
#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Teams {

// The tags the player confirmed in the selector; none when it was closed.
class TeamsTagsSelectorUIResult final : public Tarnwick::UI::IUIResult {
public:
    TeamsTagsSelectorUIResult() = default;
    explicit TeamsTagsSelectorUIResult(Tarnwick::Common::Option<TeamsTagList> selectedTags)
        : selectedTags_(std::move(selectedTags)) {}

    [[nodiscard]] const Tarnwick::Common::Option<TeamsTagList>& SelectedTags() const { return selectedTags_; }

private:
    Tarnwick::Common::Option<TeamsTagList> selectedTags_;
};

}  // namespace Tarnwick::Quillmoor::Teams
