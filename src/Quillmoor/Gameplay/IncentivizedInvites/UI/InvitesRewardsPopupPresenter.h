/*
 * Declares the presenter of the popup that shows the invite rewards. The static Build returns a
 * presenter for a given parent transform, Setup takes the UI controller and the container, and
 * Present takes an empty payload and returns a task. The references to the popup's parts are
 * public, while the UI controller is private and shared with its other owners.
 */
#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/UI/Core/PresentableBase.h"

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::Quillmoor::UI {
// Declaring these types is enough here, since the header names them only as template arguments;
// code that calls into them has to include their own headers.
class SimplePopupAnimator;
class UIController;
}  // namespace Tarnwick::Quillmoor::UI

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {

class IncentivizedInvitesProgressionPresenter;
class InvitesRewardsCollectionPresenter;

// Carries no data; it serves as the type argument of PresentableBase and as the argument that
// selects the Present override.
struct InvitesRewardsPopupPayload {};

// "InvitesRewardPopup": every tier with what it takes and gives, a check mark on the claimed ones, the
// bar towards the next tier with its claim button, and a button on to the invite window.
class InvitesRewardsPopupPresenter : public PresentableBase<InvitesRewardsPopupPayload> {
public:
    using Payload = InvitesRewardsPopupPayload;
    static constexpr const char* PopupName = "InvitesRewardPopup";
    static constexpr const char* InviteWindowName = "InviteFriendsPopup";
    static constexpr const char* TitleTerm = "Social/Invites/Rewards/Title";
    static constexpr const char* TextTerm = "Social/Invites/Rewards/Text";
    static constexpr const char* RequirementTerm = "Social/Invites/Rewards/Requirement";
    static constexpr const char* RewardTerm = "Social/Invites/Rewards/Reward";
    static constexpr const char* InviteTerm = "Social/Invites/Rewards/Invite";
    static constexpr const char* ClaimTerm = "Social/Invites/Rewards/Claim";
    static constexpr const char* ClaimedTerm = "Social/Invites/Rewards/Claimed";
    // 0.25 seconds here and 250 milliseconds below are the same length of time in two units.
    // Nothing ties the constants together, so changing one leaves the other as it is.
    static constexpr double AnimationSeconds = 0.25;
    static constexpr int RowsDelayMs = 250;

    // Quillmoor::UI is written out because a bare UI in this namespace finds
    // IncentivizedInvites::UI first.
    Platform::Engine::ObjectRef<Quillmoor::UI::SimplePopupAnimator> Animator;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Background;
    Platform::Engine::ObjectRef<Platform::Ui::Button> InviteFriendButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<InvitesRewardsCollectionPresenter> RewardsCollectionPresenter;
    Platform::Engine::ObjectRef<IncentivizedInvitesProgressionPresenter> ProgressionPresenter;

    InvitesRewardsPopupPresenter() = default;
    // A presenter can be copied on construction but not assigned to. Declaring the copy also
    // suppresses the implicit move, so constructing from a temporary or moved presenter copies it.
    InvitesRewardsPopupPresenter(const InvitesRewardsPopupPresenter&) = default;
    InvitesRewardsPopupPresenter& operator=(const InvitesRewardsPopupPresenter&) = delete;

    void Setup(std::shared_ptr<Quillmoor::UI::UIController> uiController, Platform::Di::Container& container);
    void InjectDependencies(Platform::Di::Container& container) override;

    using PresentableBase::Present;
    // Declaring this override would hide the base's other Present overloads; the using-declaration
    // above keeps them callable on this type.
    [[nodiscard]] Platform::Async::Task<> Present(const Payload& payload) override;

    // The popup on the main scene's "Popups": "Background", "Panel" with "Title", "Rewards",
    // "Progression", "InviteFriendButton" and "CloseButton".
    static InvitesRewardsPopupPresenter& Build(Platform::Engine::Transform& popups);

private:
    [[nodiscard]] Platform::Async::Task<> PresentRewards();
    void OpenFriendInvitePopup();
    [[nodiscard]] Platform::Async::Task<> EndPresentation();

    Platform::Engine::RuntimeOnly<std::shared_ptr<Quillmoor::UI::UIController>> uiController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
