#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Teams {

// The templates of the teams tutorials' three screens, each at "UIRoots/<TypeName>.prefab": the teaser
// story and the launch story ("Background", "Content" with "Character", "Title", "Message" and
// "ContinueButton") and the intro popup ("Background", "Content" with "Character", "Title", "Message",
// "TapToContinue", and "FullScreenButton" over all of it).
class TeamsStoryUITemplates {
public:
    static constexpr std::string_view TeaserTitleTerm = "Teams/TeaserStory/Title";
    static constexpr std::string_view TeaserMessageTerm = "Teams/TeaserStory/Message";
    static constexpr std::string_view LaunchTitleTerm = "Teams/LaunchStory/Title";
    static constexpr std::string_view LaunchMessageTerm = "Teams/LaunchStory/Message";
    static constexpr std::string_view ContinueTerm = "Teams/Story/Continue";
    static constexpr std::string_view IntroTitleTerm = "Teams/Intro/Title";
    static constexpr std::string_view IntroMessageTerm = "Teams/Intro/Message";
    static constexpr std::string_view IntroTapTerm = "Teams/Intro/TapToContinue";
    // Who tells the stories.
    static constexpr std::string_view CharacterSprite = "Characters/Tilda/FullBody";

    TeamsStoryUITemplates() = delete;

    // Registers each template unless something answers to its address already.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Teams
