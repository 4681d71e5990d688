/*
 * Shows a public profile on a card and starts the avatar and rename flows from its buttons. Setup
 * draws the profile it is given; a tap starts a task that waits for the controller's flow and then
 * draws the controller's current profile. Button subscriptions last from OnEnable to OnDisable,
 * but a started flow is tied to the destruction of the card and goes on while the card is
 * disabled.
 */
#include "Quillmoor/PlayerProfile/UI/PlayerProfilePresenter.h"

#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileController.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarPresenter.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

void PlayerProfilePresenter::Inject(std::shared_ptr<IPlayerProfileController> controller,
                                    Platform::Di::Container& container) {
    playerProfileController = std::move(controller);
    if (AvatarPresenter) {
        // The nested avatar view gets its own services here, so this has to happen before a
        // profile is drawn if the VIP frame is to be right.
        container.Inject(*AvatarPresenter);
    }
}

void PlayerProfilePresenter::OnEnable() {
    if (FacebookContent) {
        FacebookContent->SetActive(false);
    }
    if (AvatarButton) {
        *avatarClicked_ = AvatarButton->OnClick().Subscribe([this] { HandleAvatarButtonClicked(); });
    }
    if (TownNameButton) {
        *townNameClicked_ = TownNameButton->OnClick().Subscribe([this] { HandleTownNameButtonClicked(); });
    }
}

// Ends the subscriptions made in OnEnable; without this, a card enabled again would depend on the
// assignment there to drop the old handlers.
void PlayerProfilePresenter::OnDisable() {
    avatarClicked_->Dispose();
    townNameClicked_->Dispose();
}

// The edit marks are set here and nowhere else, so a later refresh through UpdateProfileVisuals
// keeps them as they were.
void PlayerProfilePresenter::Setup(const IReadOnlyPublicProfile& profile, bool isEditable) {
    for (const auto& icon : EditIcons) {
        if (icon) {
            icon->SetActive(isEditable);
        }
    }
    UpdateProfileVisuals(profile);
}

void PlayerProfilePresenter::UpdateProfileVisuals(const IReadOnlyPublicProfile& profile) {
    if (PlayerLevelText) {
        PlayerLevelText->SetText(std::to_string(profile.Level()));
    }
    if (AvatarPresenter) {
        AvatarPresenter->UpdateAvatarVisuals(profile);
    }
    if (TownNameText) {
        const auto townName = profile.TownName();
        // Without a town name the label is hidden and its old text stays in it, unseen, until a
        // name arrives.
        TownNameText->GetGameObject().SetActive(townName.HasValue());
        townName.MatchSome([this](const std::string& name) { TownNameText->SetText(name); });
    }
}

void PlayerProfilePresenter::HandleAvatarButtonClicked() {
    // The click handler cannot wait for the flow, so the task is started and let go; the token
    // cancels it when the card is destroyed.
    Platform::Async::Forget(PickPlayerAvatar(GetCancellationTokenOnDestroy()));
}

void PlayerProfilePresenter::HandleTownNameButtonClicked() {
    Platform::Async::Forget(ChangeTownName(GetCancellationTokenOnDestroy()));
}

Platform::Async::Task<> PlayerProfilePresenter::PickPlayerAvatar(Platform::Async::CancellationToken ct) {
    if (!playerProfileController.HasValue()) {
        co_return;
    }
    // The card may be destroyed while the picker is open, so `this` has to be checked through this
    // reference after the wait, before any member is touched.
    const Platform::Engine::ObjectRef<PlayerProfilePresenter> self(this);
    // A local copy of the shared pointer keeps the controller alive across the wait, even if the
    // card and its member are gone. The null fallback is not reached, because the value was tested
    // above.
    const auto controller = playerProfileController.GetOrElse(nullptr);
    co_await controller->ChangePlayerAvatar(ct);
    if (self) {
        RefreshFromController();
    }
}

// Follows the same pattern as PickPlayerAvatar: local controller copy, wait, then a check that the
// card still exists. The outcome of the rename is not looked at; the refresh shows whatever name
// the profile now holds.
Platform::Async::Task<> PlayerProfilePresenter::ChangeTownName(Platform::Async::CancellationToken ct) {
    if (!playerProfileController.HasValue()) {
        co_return;
    }
    const Platform::Engine::ObjectRef<PlayerProfilePresenter> self(this);
    const auto controller = playerProfileController.GetOrElse(nullptr);
    co_await controller->RequestRename(ct);
    if (self) {
        RefreshFromController();
    }
}

// Reads the profile anew because the one passed to Setup is not kept. With no controller or no
// current profile the card stays as it is.
void PlayerProfilePresenter::RefreshFromController() {
    for (const auto& controller : playerProfileController) {
        for (const auto& profile : controller->GetCurrentPlayerProfile()) {
            UpdateProfileVisuals(*profile);
        }
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
