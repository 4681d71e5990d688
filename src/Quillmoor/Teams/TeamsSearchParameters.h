#pragma once

#include <string>

#include "Quillmoor/Teams/ITeamsTagConfig.h"

namespace Tarnwick::Quillmoor::Teams {

// What the free search looks for. The tags are copied when the parameters are made, so later changes of the
// caller's list do not reach them.
class TeamsSearchParameters final {
public:
    TeamsSearchParameters(std::string term, bool includeClosedTeams, bool includeFullTeams, TeamsTagList tags)
        : term_(std::move(term)),
          includeClosedTeams_(includeClosedTeams),
          includeFullTeams_(includeFullTeams),
          tags_(std::move(tags)) {}

    [[nodiscard]] const std::string& Term() const { return term_; }
    [[nodiscard]] bool IncludeClosedTeams() const { return includeClosedTeams_; }
    [[nodiscard]] bool IncludeFullTeams() const { return includeFullTeams_; }
    [[nodiscard]] const TeamsTagList& Tags() const { return tags_; }

    // The same search: the very same term, both flags, and tags of the same mask.
    [[nodiscard]] bool IsSameAs(const TeamsSearchParameters& other) const;

private:
    std::string term_;
    bool includeClosedTeams_;
    bool includeFullTeams_;
    TeamsTagList tags_;
};

}  // namespace Tarnwick::Quillmoor::Teams
