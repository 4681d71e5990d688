/*
 * Declares the advertisement popup's presenter, which overrides Present as a single task covering
 * opening, waiting and closing. Build fills the public references and timelines, and Setup or
 * InjectDependencies supplies the controller, before the popup is presented.
 */
#pragma once

#include <memory>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Quillmoor/UI/Core/PresentableBase.h"

namespace Tarnwick::Quillmoor::UI {
class UIController;
}

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {

// "InvitesAdvertisementPopup": more maximum energy for invited friends. Its invite button queues the friends
// window; it, the close button and a background tap all close it.
struct InvitesAdvertisementPopupPayload {};

class InvitesAdvertisementPopupPresenter : public PresentableBase<InvitesAdvertisementPopupPayload> {
public:
    using Payload = InvitesAdvertisementPopupPayload;
    // Also the name Build gives to the root object.
    static constexpr const char* PopupName = "InvitesAdvertisementPopup";
    // Handed to the UI controller by QueueFriendsPopup; it names another popup, not this one.
    static constexpr const char* FriendsPopupName = "FriendsPopup";
    static constexpr const char* TitleTerm = "Social/Invites/Advertisement/Title";
    static constexpr const char* TextTerm = "Social/Invites/Advertisement/Text";
    static constexpr const char* InviteTerm = "Social/Invites/Advertisement/Invite";
    // Length of each of the two timelines, so opening and closing together take 0.5 seconds
    // besides the wait for a tap.
    static constexpr double AnimationSeconds = 0.25;

    // A plain object rather than a button, yet it is passed to the wait beside the two buttons.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Background;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> InviteFriendButton;
    // May be left empty, as may either timeline; Play then finishes at once.
    Platform::Engine::ObjectRef<Platform::Ui::PlayableDirector> TimelineDirector;
    std::shared_ptr<const Platform::Ui::TimelineAsset> PresentTimeline;
    std::shared_ptr<const Platform::Ui::TimelineAsset> CloseTimeline;

    InvitesAdvertisementPopupPresenter() = default;
    InvitesAdvertisementPopupPresenter(const InvitesAdvertisementPopupPresenter&) = default;
    InvitesAdvertisementPopupPresenter& operator=(const InvitesAdvertisementPopupPresenter&) = delete;

    void Setup(std::shared_ptr<Quillmoor::UI::UIController> uiController);
    void InjectDependencies(Platform::Di::Container& container) override;

    using PresentableBase::Present;
    // This override would hide any other Present overloads of the base; the using declaration
    // above keeps them callable.
    [[nodiscard]] Platform::Async::Task<> Present(const Payload& payload) override;

    // The popup on the main scene's "Popups": "Background", "Panel" with "Title", "Text",
    // "InviteFriendButton" and "CloseButton".
    static InvitesAdvertisementPopupPresenter& Build(Platform::Engine::Transform& popups);

private:
    // Does nothing without a controller.
    void QueueFriendsPopup();
    [[nodiscard]] Platform::Async::Task<> EndPresentation();
    [[nodiscard]] Platform::Async::Task<> Play(
        const std::shared_ptr<const Platform::Ui::TimelineAsset>& timeline);

    // Null until Setup has run, and still null afterwards if the controller could not be resolved.
    std::shared_ptr<Quillmoor::UI::UIController> uiController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
