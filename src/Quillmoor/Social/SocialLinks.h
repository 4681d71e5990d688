#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Social {

// Where the social buttons lead: the game's store page, its page and group on the social network, the
// network's web addresses and its app's page-link forms ("{0}" takes the page id). Read from
// content/Social/social-links.json; a member the file lacks keeps its built-in value.
struct SocialLinks {
    static constexpr const char* File = "Social/social-links.json";

    std::string StorePageLink = "https://quillmoor.example/play";
    std::string PageId = "quillmoorgame";
    std::string GroupId = "quillmoorplayers";
    std::string PagesWebBase = "https://www.facebook.com/";
    std::string GroupsWebBase = "https://www.facebook.com/groups/";
    std::string AndroidPageLink = "fb://page/{0}";
    std::string IOSPageLink = "fb://profile/{0}";

    // An unreadable file gives the built-in values and one warning.
    [[nodiscard]] static SocialLinks Load();
    [[nodiscard]] static SocialLinks FromJson(const std::string& text);
};

}  // namespace Tarnwick::Quillmoor::Social
