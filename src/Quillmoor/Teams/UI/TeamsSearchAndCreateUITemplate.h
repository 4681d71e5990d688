/*
 * Names the localization terms of the search-and-create screen and declares the call that
 * registers its template. The constants are lookup keys that the builders pass to labels, buttons
 * and inputs, not the text a player sees. Register has to run before the screen's address is
 * looked up in the asset catalog.
 */
#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Teams {

// "UIRoots/TeamsSearchAndCreateUIRoot.prefab": the tabs "Search" and "Create" on one panel.
class TeamsSearchAndCreateUITemplate {
public:
    // The class has static members only, so creating an object of it is ruled out.
    TeamsSearchAndCreateUITemplate() = delete;

    static constexpr std::string_view TitleTerm = "Teams/Screen/Title";
    static constexpr std::string_view SearchTabTerm = "Teams/Search/Tab";
    static constexpr std::string_view CreateTabTerm = "Teams/Create/Tab";
    static constexpr std::string_view SearchPlaceholderTerm = "Teams/Search/Placeholder";
    static constexpr std::string_view SearchButtonTerm = "Teams/Search/Button";
    static constexpr std::string_view ClearButtonTerm = "Teams/Search/Clear";
    static constexpr std::string_view FiltersTerm = "Teams/Search/Filters";
    static constexpr std::string_view IncludeClosedTerm = "Teams/Search/IncludeClosed";
    static constexpr std::string_view IncludeFullTerm = "Teams/Search/IncludeFull";
    // Unlike a plain caption, the label with this term takes parameters, the member count and the
    // maximum, such as 12 and 30 in an example row.
    static constexpr std::string_view MembersTerm = "Teams/Search/Members";
    static constexpr std::string_view YourTeamTerm = "Teams/Search/YourTeam";
    static constexpr std::string_view RowJoinTerm = "Teams/Search/Join";
    static constexpr std::string_view RowRequestTerm = "Teams/Search/Request";
    static constexpr std::string_view RowCancelTerm = "Teams/Search/Cancel";
    static constexpr std::string_view ExampleTeamTerm = "Teams/Search/ExampleTeam";
    static constexpr std::string_view NamePlaceholderTerm = "Teams/Create/NamePlaceholder";
    static constexpr std::string_view EditLogoTerm = "Teams/Create/EditLogo";
    static constexpr std::string_view OpenDescriptionTerm = "Teams/Create/OpenDescription";
    static constexpr std::string_view ClosedDescriptionTerm = "Teams/Create/ClosedDescription";
    static constexpr std::string_view MinLevelTerm = "Teams/Create/MinLevel";
    static constexpr std::string_view TagsTerm = "Teams/Create/Tags";
    static constexpr std::string_view CreateButtonTerm = "Teams/Create/Button";
    static constexpr int NameCharacterLimit = 40;

    // Can be called more than once, as an address that is already in the catalog is left alone.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Teams
