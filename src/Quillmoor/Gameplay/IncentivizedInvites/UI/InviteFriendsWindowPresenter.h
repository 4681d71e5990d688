/*
 * Declares the presenter of the invite window: its public references to the popup's parts, its
 * lifecycle overrides, and the private steps that turn a list of channels into buttons with icons.
 * Services arrive through InjectDependencies and Setup, and the presentation runs through
 * OnPresent and OnComplete. The icon work is split into tasks that pass channels by shared
 * pointer, down to one download per channel.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/UI/Core/PromisePresentableBase.h"

namespace Platform::Engine {
class Transform;
}
namespace Tarnwick::Quillmoor::Social {
class IGetSocialController;
class IInviteChannel;
}  // namespace Tarnwick::Quillmoor::Social
namespace Tarnwick::Quillmoor::UI {
class SimplePopupAnimator;
class SpriteCatalog;
}  // namespace Tarnwick::Quillmoor::UI

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {

class InviteFriendsPlatformPresenter;

// Empty because the window needs nothing from whoever opens it; the type exists to fill the base's
// payload parameter.
struct InviteFriendsWindowPayload {};

// "InviteFriendsPopup": one button per invite channel the service offers, in its order; a tap sends an
// invite there. Icons are downloaded once per window object and kept, a failed one as none.
class InviteFriendsWindowPresenter : public PromisePresentableBase<InviteFriendsWindowPayload> {
public:
    using Payload = InviteFriendsWindowPayload;
    using Channels = std::vector<std::shared_ptr<const Social::IInviteChannel>>;
    static constexpr const char* PopupName = "InviteFriendsPopup";
    // The two terms are localization keys, not text to display.
    static constexpr const char* TitleTerm = "Social/Invites/Window/Title";
    static constexpr const char* LoadingTerm = "Social/Invites/Window/Loading";
    // Each channel's button is named after it, for scripts.
    static constexpr const char* ChannelPrefix = "Channel_";
    static constexpr double AnimationSeconds = 0.25;

    // References to parts of the template that Build describes. PlatformTemplate is the button to
    // copy for each channel, so it is not itself one of the channels.
    Platform::Engine::ObjectRef<Quillmoor::UI::SimplePopupAnimator> Animator;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Background;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> LoadingIndicator;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> Content;
    Platform::Engine::ObjectRef<InviteFriendsPlatformPresenter> PlatformTemplate;

    InviteFriendsWindowPresenter() = default;
    // A copy takes over every member as it stands, while assignment is off, so an existing
    // presenter cannot have its state replaced wholesale.
    InviteFriendsWindowPresenter(const InviteFriendsWindowPresenter&) = default;
    InviteFriendsWindowPresenter& operator=(const InviteFriendsWindowPresenter&) = delete;

    // Takes the container as a shared pointer, though the field keeps only a weak one, so the
    // window does not prolong the container's life.
    void Setup(std::shared_ptr<Platform::Di::Container> container,
               std::shared_ptr<Social::IGetSocialController> getSocialController);
    void InjectDependencies(Platform::Di::Container& container) override;

    // The popup's template: "Background", "Panel" with "Title", "LoadingIndicator", "Content" and
    // "CloseButton", the hidden button template beside them.
    static void Build(Platform::Engine::GameObject& root);

protected:
    void Awake() override;
    // The task must not be dropped, hence nodiscard: whoever ignores it learns neither when the
    // work ends nor whether it failed.
    [[nodiscard]] Platform::Async::Task<> OnPresent(const Payload& payload) override;
    [[nodiscard]] Platform::Async::Task<> OnComplete() override;

private:
    void AttachListeners();
    void DetachListeners();
    void Close();
    [[nodiscard]] Platform::Async::Task<> UpdateInvitePlatforms();
    // The result is a map, so it iterates by key and not in the service's order; the order of the
    // buttons has to come from the channel list. The list is passed by value, which gives the task
    // its own shares in the channels.
    [[nodiscard]] Platform::Async::Task<std::map<std::string, Platform::Ui::SpritePtr>> ResolveSprites(
        Channels channels);
    [[nodiscard]] Platform::Async::Task<Platform::Ui::SpritePtr> GetSprite(
        std::shared_ptr<const Social::IInviteChannel> channel);
    // Static, so a download has no presenter to touch and does not depend on the window still
    // being there when it ends.
    [[nodiscard]] static Platform::Async::Task<Platform::Ui::SpritePtr> DownloadIconTexture(
        std::shared_ptr<const Social::IInviteChannel> channel);

    // Weak, so it has to be locked before each use and may give nothing once the container's
    // owners have let it go.
    Platform::Engine::RuntimeOnly<std::weak_ptr<Platform::Di::Container>> container_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Social::IGetSocialController>> getSocialController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Quillmoor::UI::SpriteCatalog>> iconCatalog_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> closeClicked_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> backgroundClicked_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
