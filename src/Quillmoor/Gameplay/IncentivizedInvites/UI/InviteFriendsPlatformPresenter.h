/*
 * Declares the button for one invite channel and the data it is filled with. The window clones it
 * from a template, injects it and then calls Present.
 */
#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::Social {
class IGetSocialController;
class IInviteChannel;
}  // namespace Tarnwick::Quillmoor::Social

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {

struct InviteFriendsPlatformPayload {
    // None when the channel's icon could not be had.
    Platform::Ui::SpritePtr Icon;
    // Read for the button's name and, on a tap, for the id the invite is sent with.
    std::shared_ptr<const Social::IInviteChannel> InviteChannel;
};

// One channel's button in the invite window: its icon and name; a tap sends the invite on it.
class InviteFriendsPlatformPresenter : public Platform::Engine::Component {
public:
    using Payload = InviteFriendsPlatformPayload;

    // Disabled when the payload brings no sprite.
    Platform::Engine::ObjectRef<Platform::Ui::Image> Icon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Name;
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;

    // May run before or after Present, but without it a tap does nothing.
    void Setup(std::shared_ptr<Social::IGetSocialController> getSocialController);
    using InjectMethod = Platform::Di::InjectMethod<&InviteFriendsPlatformPresenter::Setup>;

    // Takes shared ownership of the channel, so the payload can be a temporary.
    void Present(const Payload& payload);
    // Null until Present has been called with a channel.
    [[nodiscard]] const std::shared_ptr<const Social::IInviteChannel>& InviteChannel() const {
        return *inviteChannel_;
    }

protected:
    void OnDestroy() override;

private:
    void HandleButtonClick();
    // The token comes from the object's destruction and is passed on to the send.
    [[nodiscard]] Platform::Async::Task<> HandleButtonClickAsync(Platform::Async::CancellationToken ct);

    Platform::Engine::RuntimeOnly<std::shared_ptr<Social::IGetSocialController>> getSocialController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<const Social::IInviteChannel>> inviteChannel_;
    // Held until the object is destroyed, not merely disabled.
    Platform::Engine::RuntimeOnly<Platform::Subscription> click_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
