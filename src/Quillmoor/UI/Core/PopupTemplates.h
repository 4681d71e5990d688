#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UI {

// The popups the game installs at start, as build resources: the generic message popup, the exit popup,
// the rewarding popup, and the layout root of the invite-friends popup (its script comes with its
// feature).
class PopupTemplates {
public:
    static constexpr const char* GenericPopup = "Prefabs/GenericPopup";
    static constexpr const char* ExitPopup = "Prefabs/UI/Popups/ExitPopup";
    static constexpr const char* GenericRewardingPopup = "Prefabs/UI/Popups/GenericRewardingPopup";
    static constexpr const char* InviteFriendsPopup = "Prefabs/UI/Popups/InviteFriendsPopup";

    static constexpr const char* ExitTitleTerm = "ExitPopup/Title";
    static constexpr const char* ExitQuestionTerm = "ExitPopup/Question";
    static constexpr const char* ExitPlayTerm = "ExitPopup/Play";
    static constexpr const char* ExitExitTerm = "ExitPopup/Exit";
    // Length of the exit popup's opening and closing timelines.
    static constexpr double ExitAnimationSeconds = 0.25;

    // Registers each template unless something is already registered under its path.
    static void Register();

    static void BuildGenericPopup(Platform::Engine::GameObject& root);
    static void BuildExitPopup(Platform::Engine::GameObject& root);
    // A full-screen root with nothing on it yet.
    static void BuildLayoutRoot(Platform::Engine::GameObject& root);
};

}  // namespace Tarnwick::Quillmoor::UI
