#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::PlayerInbox {

class PlayerInboxPopupButton;
class PlayerInboxPresenter;

// The inbox's objects of the main scene: the button on the safe area and the popup under "Popups".
class PlayerInboxTemplate {
public:
    static constexpr const char* ButtonName = "PlayerInboxButton";
    static constexpr const char* TitleTerm = "PlayerInbox/Title";
    static constexpr const char* SubtitleTerm = "PlayerInbox/Subtitle";
    static constexpr const char* ClaimTerm = "PlayerInbox/Claim";
    static constexpr const char* ClaimedTerm = "PlayerInbox/Claimed";
    static constexpr double AnimationSeconds = 0.25;

    PlayerInboxTemplate() = delete;

    // Below the settings button at the safe area's top right.
    static PlayerInboxPopupButton& BuildButton(Platform::Engine::Transform& safeArea, float top);
    // "PlayerInboxPopup": "Background", "Panel" with "Title", "Subtitle", "Mails" and "CloseButton".
    static PlayerInboxPresenter& BuildPopup(Platform::Engine::Transform& popups);
};

}  // namespace Tarnwick::Quillmoor::PlayerInbox
