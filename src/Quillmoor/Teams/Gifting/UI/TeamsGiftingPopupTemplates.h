/*
 * Holds the localization keys of the gifting popups and declares the two builders that use them.
 * The keys are compile-time views of string literals, so they stay valid for the whole run and can
 * be passed on without a copy.
 */
#pragma once

#include <string_view>

namespace Platform::Engine {
// A declaration is enough, as the builders take the object by reference.
class GameObject;
}

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// The templates of the request popup and the teaser, with the terms they show.
class TeamsGiftingPopupTemplates {
public:
    static constexpr std::string_view RequestTitleTerm = "Teams/Gifting/Request/Title";
    static constexpr std::string_view RequestMessageTerm = "Teams/Gifting/Request/Message";
    static constexpr std::string_view RequestHelpsTerm = "Teams/Gifting/Request/Helps";
    static constexpr std::string_view RequestButtonTerm = "Teams/Gifting/Request/Button";
    static constexpr std::string_view RequestCooldownTerm = "Teams/Gifting/Request/Cooldown";
    static constexpr std::string_view RequestSkipWithAdTerm = "Teams/Gifting/Request/SkipWithAd";
    static constexpr std::string_view TeaserTitleTerm = "Teams/Gifting/Teaser/Title";
    static constexpr std::string_view TeaserMessageTerm = "Teams/Gifting/Teaser/Message";
    static constexpr std::string_view TeaserShowTeamsTerm = "Teams/Gifting/Teaser/ShowTeams";
    // What the "TeamGifting" tutorial points at.
    static constexpr std::string_view RequestButtonFlowIdentifier = "TeamGiftingRequestButton";

    // All members are static, so there is nothing to create an instance for.
    TeamsGiftingPopupTemplates() = delete;

    // Both builders work on the given root in place and add components to it, so each call needs a
    // fresh object.
    static void BuildRequest(Platform::Engine::GameObject& root);
    static void BuildTeaser(Platform::Engine::GameObject& root);
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
