/*
 * Fills one channel button and sends an invite when it is tapped. Setup supplies the sender and
 * Present the channel; a tap needs both and otherwise does nothing.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InviteFriendsPlatformPresenter.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"
#include "Quillmoor/Social/GetSocial/IInviteChannel.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {

void InviteFriendsPlatformPresenter::Setup(
    std::shared_ptr<Social::IGetSocialController> getSocialController) {
    *getSocialController_ = std::move(getSocialController);
}

void InviteFriendsPlatformPresenter::Present(const Payload& payload) {
    *inviteChannel_ = payload.InviteChannel;
    if (auto* icon = Icon.Get()) {
        icon->SetSprite(payload.Icon);
        // An empty image would draw a white square.
        icon->SetEnabled(payload.Icon != nullptr);
    }
    // Without a channel the name keeps its former text.
    if (auto* name = Name.Get(); name != nullptr && payload.InviteChannel) {
        name->SetText(payload.InviteChannel->Name());
    }
    if (auto* button = Button.Get()) {
        *click_ = button->OnClick().Subscribe([this] { HandleButtonClick(); });
    }
}

// The click callback captures this, so it must go before the object does.
void InviteFriendsPlatformPresenter::OnDestroy() {
    click_->Dispose();
}

void InviteFriendsPlatformPresenter::HandleButtonClick() {
    Platform::Async::Forget(HandleButtonClickAsync(GetCancellationTokenOnDestroy()));
}

// Runs unawaited from the tap, so exceptions end in the log here.
Platform::Async::Task<> InviteFriendsPlatformPresenter::HandleButtonClickAsync(
    Platform::Async::CancellationToken ct) {
    // Local copies keep controller and channel alive during the send. Nothing after the wait
    // touches a member, so the button may be destroyed meanwhile.
    const auto controller = *getSocialController_;
    const auto channel = *inviteChannel_;
    if (!controller || !channel) {
        co_return;
    }
    std::exception_ptr failure;
    try {
        co_await controller->SendInvite(channel->Id(), ct);
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed or cancelled send changes nothing on screen.
    if (failure) {
        TWDebug::LogException(failure);
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
