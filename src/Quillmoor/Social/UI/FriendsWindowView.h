/*
 * Declares the friends popup: its scene references, its injected services and the state it keeps
 * while running. Build fills the public references, InjectDependencies hands the services to
 * Setup, and the presenting base class drives the protected overrides. State that must not outlive
 * a showing, the listeners and the header's task, is released on closing or disabling, while rows
 * and pictures stay for the next one.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Social/FriendInfo.h"
#include "Quillmoor/UI/Core/PromisePresentableBase.h"

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Facebook {
class IFacebookController;
}
namespace Tarnwick::Quillmoor::Networking {
class NetworkAggregate;
}
namespace Tarnwick::Quillmoor::UI {
class IResourceHeader;
class SimplePopupAnimator;
class UIController;
}  // namespace Tarnwick::Quillmoor::UI
namespace Tarnwick::Quillmoor::Social {
class IFriendsController;
class IGetSocialController;
}  // namespace Tarnwick::Quillmoor::Social

namespace Tarnwick::Quillmoor::Social::UI {

class FriendView;

// Empty because the window needs no data from its opener; the base class still wants a payload
// type.
struct FriendsWindowPayload {};

// "FriendsPopup": the players the current player knows, highest level first, with the invite window, the
// invite rewards and the social-network log-in. Social-network pictures are kept for the window's life.
class FriendsWindowView : public PromisePresentableBase<FriendsWindowPayload> {
public:
    using Payload = FriendsWindowPayload;
    // Names the root object in Build and is the name the UI controller is asked for, so
    // SocialButtonPresenter::FriendsPopupName has to match it.
    static constexpr const char* PopupName = "FriendsPopup";
    // This and the next name popups built elsewhere; they are opened through the UI controller by
    // exactly these strings.
    static constexpr const char* InviteWindowName = "InviteFriendsPopup";
    static constexpr const char* RewardsPopupName = "InvitesRewardPopup";
    // The terms are localization keys, not texts to display.
    static constexpr const char* TitleTerm = "Social/Friends/Title";
    static constexpr const char* NoFriendsTerm = "Social/Friends/None";
    static constexpr const char* InviteTerm = "Social/Friends/Invite";
    static constexpr const char* ReferTerm = "Social/Friends/Rewards";
    static constexpr const char* LoginTerm = "Social/Friends/LogIn";
    static constexpr const char* LogoutTerm = "Social/Friends/LogOut";
    static constexpr const char* LikePageTerm = "Social/Friends/LikePage";
    static constexpr const char* JoinGroupTerm = "Social/Friends/JoinGroup";
    // Length of the opening and the closing timeline alike, and so also the time during which the
    // buttons don't yet, or no longer, react.
    static constexpr double AnimationSeconds = 0.25;

    // A switched-off row kept outside the list. Without it, or without FriendViewParent, no friend
    // rows are created.
    Platform::Engine::ObjectRef<FriendView> FriendViewTemplate;
    // The scroll view's inner content object, whose layout group stacks the rows.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> FriendViewParent;
    Platform::Engine::ObjectRef<Platform::Ui::ScrollRect> ContentScrollRect;
    Platform::Engine::ObjectRef<Platform::Ui::Button> InviteFriendButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ReferFriendButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> FacebookLoginButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> FacebookLogoutButton;
    // Switched on only after a load that returned no friends.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> NoFriendsText;
    Platform::Engine::ObjectRef<Quillmoor::UI::SimplePopupAnimator> Animator;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    // The area behind the panel, which closes the window when clicked.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Background;

    FriendsWindowView() = default;
    FriendsWindowView(const FriendsWindowView&) = default;
    FriendsWindowView& operator=(const FriendsWindowView&) = delete;

    // Keeps the services for later and starts nothing; loading begins with Present.
    void Setup(std::shared_ptr<Facebook::IFacebookController> facebookController,
               std::shared_ptr<IFriendsController> friendsController,
               std::shared_ptr<IGetSocialController> getSocialController,
               std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
               Platform::Async::CancellationToken contextToken,
               std::shared_ptr<Networking::NetworkAggregate> networkAggregate,
               std::shared_ptr<Quillmoor::UI::IResourceHeader> resourceHeader,
               std::shared_ptr<Quillmoor::UI::UIController> uiController);
    // Resolves what the container has and passes null for the rest.
    void InjectDependencies(Platform::Di::Container& container) override;

    // Refreshes, then shows the window.
    using PromisePresentableBase::Present;
    // An override hides the base's other overloads of the same name; the using-declaration above
    // keeps them callable on this class.
    [[nodiscard]] Platform::Async::Task<> Present(const Payload& payload) override;

    // The live list and not a copy: the next refresh destroys these rows and refills the vector,
    // so don't hold on to the reference's contents across a refresh.
    [[nodiscard]] const std::vector<Platform::Engine::ObjectRef<FriendView>>& FriendViews() const {
        return *friendViews_;
    }

    // The popup on the main scene's "Popups".
    static FriendsWindowView& Build(Platform::Engine::Transform& popups);

protected:
    // Starts and, in OnDisable, ends the time for which the resource header is held in front.
    void OnEnable() override;
    void OnDisable() override;
    // Attaches the listeners at its end; OnComplete detaches them at its start.
    [[nodiscard]] Platform::Async::Task<> OnPresent(const Payload& payload) override;
    [[nodiscard]] Platform::Async::Task<> OnComplete() override;

private:
    // Returns at once and leaves the loading to run on its own.
    void Refresh();
    void AttachListeners();
    void DetachListeners();
    void OnInviteFriendClicked();
    void OpenReferFriendPopup();
    void OnLoginClicked();
    void ClosePopup();
    // Log-in path: ends either in a refreshed list or in the connection-failure screen.
    [[nodiscard]] Platform::Async::Task<> Connect(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> RefreshAsync(Platform::Async::CancellationToken ct);
    void UpdateFacebookButtonStatus();
    void PopulateFriends(const std::vector<FriendInfo>& friends, Platform::Async::CancellationToken ct);
    // Null when the template or the parent is not set.
    [[nodiscard]] FriendView* CreateFriendView();
    void SetFriendInfo(FriendView& view, const FriendInfo& friendInfo, Platform::Async::CancellationToken ct);
    // Stores the picture in the cache even when the row it was meant for is gone.
    [[nodiscard]] Platform::Async::Task<> RequestPicture(std::string facebookId,
                                                         Platform::Engine::ObjectRef<FriendView> view,
                                                         Platform::Async::CancellationToken ct);

    Platform::Engine::RuntimeOnly<std::shared_ptr<Facebook::IFacebookController>> facebookController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<IFriendsController>> friendsController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<IGetSocialController>> getSocialController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Tarnwick::UI::IUIRootController>> uiRootController_;
    // Used for the connection-failure screen, which must outlast the window; the window's own
    // requests use its destroy token.
    Platform::Engine::RuntimeOnly<Platform::Async::CancellationToken> contextToken_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Networking::NetworkAggregate>> networkAggregate_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Quillmoor::UI::IResourceHeader>> resourceHeader_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Quillmoor::UI::UIController>> uiController_;
    // In display order. The references don't own the rows, so PopulateFriends destroys the objects
    // itself before clearing the list.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<FriendView>>> friendViews_;
    // Social-network id to picture.
    Platform::Engine::RuntimeOnly<std::map<std::string, Platform::Ui::SpritePtr>> FBFriendSprites;
    // Holds a value only while the window is enabled and a resource header was injected.
    Platform::Engine::RuntimeOnly<std::optional<Platform::Async::TaskCompletionSource<>>> inFront_;
    // Filled by AttachListeners and cleared as a whole; the callbacks capture this, so they must
    // not outlive the window.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> listeners_;
};

}  // namespace Tarnwick::Quillmoor::Social::UI
