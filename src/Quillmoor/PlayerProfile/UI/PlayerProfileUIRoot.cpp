/*
 * Fills the profile card once in Init, then waits in Idle for the close button or the background,
 * with back routed through the close button's click event.
 */
#include "Quillmoor/PlayerProfile/UI/PlayerProfileUIRoot.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfilePresenter.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

void PlayerProfileUIRoot::Init() {
    const auto& handle = *UIHandle();
    if (!PlayerProfilePresenter) {
        return;
    }
    auto& card = *PlayerProfilePresenter;
    if (handle.Container) {
        // Injection comes before Setup, so the card has its dependencies when it is filled.
        handle.Container->Inject(card);
    }
    // Stays empty without a controller, and the second branch of Match then hides the card.
    PublicProfileOption profile;
    if (handle.PlayerProfileController) {
        profile = handle.PlayerProfileController->GetCurrentPlayerProfile();
    }
    profile.Match(
        [&](const std::shared_ptr<const IReadOnlyPublicProfile>& record) { card.Setup(*record, true); },
        [&] { card.GetGameObject().SetActive(false); });
}

Platform::Async::Task<> PlayerProfileUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

void PlayerProfileUIRoot::HandleAndroidBackButtonPressed() {
    if (CloseButton) {
        CloseButton->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
