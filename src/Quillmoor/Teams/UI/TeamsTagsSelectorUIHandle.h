#pragma once

#include <cstdint>
#include <utility>

#include "Quillmoor/Teams/ITeamsTagConfig.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectorUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The full list of tags to choose from, what is chosen so far and how many may be.
class TeamsTagsSelectorUIHandle final
    : public Tarnwick::UI::UIHandleWithResultBase<TeamsTagsSelectorUIResult> {
public:
    TeamsTagsSelectorUIHandle(TeamsTagList availableTags, TeamsTagList selectedTags, int32_t maxTagsAmount)
        : availableTags_(std::move(availableTags)),
          selectedTags_(std::move(selectedTags)),
          maxTagsAmount_(maxTagsAmount) {}

    [[nodiscard]] const TeamsTagList& AvailableTags() const { return availableTags_; }
    [[nodiscard]] const TeamsTagList& SelectedTags() const { return selectedTags_; }
    [[nodiscard]] int32_t MaxTagsAmount() const { return maxTagsAmount_; }

private:
    TeamsTagList availableTags_;
    TeamsTagList selectedTags_;
    int32_t maxTagsAmount_;
};

}  // namespace Tarnwick::Quillmoor::Teams
