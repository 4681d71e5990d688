#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Teams {

// The templates of the teams screens built in code: the tags selector, the team information popup, the
// leader's edit screen, the search-and-create screen and the management screen, each at
// "UIRoots/<TypeName>.prefab".
class TeamsUITemplates {
public:
    TeamsUITemplates() = delete;

    static constexpr std::string_view TagsTitleTerm = "Teams/Tags/Title";
    static constexpr std::string_view TagsConfirmTerm = "Teams/Tags/Confirm";
    static constexpr std::string_view TagsMoreTerm = "Teams/Tags/More";
    static constexpr std::string_view InfoMinLevelTerm = "Teams/Info/MinLevel";
    static constexpr std::string_view InfoTypeTerm = "Teams/Info/Type";
    static constexpr std::string_view InfoTagsTerm = "Teams/Info/Tags";
    static constexpr std::string_view JoinTerm = "Teams/Info/Join";
    static constexpr std::string_view RequestTerm = "Teams/Info/Request";
    static constexpr std::string_view CancelRequestTerm = "Teams/Info/CancelRequest";
    static constexpr std::string_view LeaveTerm = "Teams/Info/Leave";
    static constexpr std::string_view EditTerm = "Teams/Info/Edit";
    static constexpr std::string_view EditTitleTerm = "Teams/Edit/Title";
    static constexpr std::string_view EditSaveTerm = "Teams/Edit/Button";

    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Teams
