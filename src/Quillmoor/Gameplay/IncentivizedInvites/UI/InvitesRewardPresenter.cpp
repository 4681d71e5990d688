/*
 * Shows one reward tier from a copied view model and grows the row in by scaling it. SetContext
 * stores the model and refreshes the texts and check mark at once; AnimateIn touches only the
 * scale, so the two can be called independently.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardPresenter.h"

#include <string>

#include "Platform/Async/Delay.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {

void InvitesRewardPresenter::SetContext(const IncentivizedInvitesRewardViewModel& viewModel) {
    viewModel_ = viewModel;
    UpdateVisualisation();
}

// Each reference is optional and skipped when empty. With UsersRequiredForReward 3,
// MaxEnergyIncrement 5 and the state Claimed, the texts get "3" and "5" and the check mark shows;
// any other state hides it again.
void InvitesRewardPresenter::UpdateVisualisation() {
    if (auto* requirement = RequirementText.Get()) {
        requirement->SetParameterValue("AMOUNT", std::to_string(viewModel_.UsersRequiredForReward), false);
    }
    if (auto* reward = RewardText.Get()) {
        reward->SetParameterValue("AMOUNT", std::to_string(viewModel_.MaxEnergyIncrement), false);
    }
    if (auto* checkmark = Checkmark.Get()) {
        checkmark->SetActive(viewModel_.RewardState == IncentivizedInvitesRewardState::Claimed);
    }
}

Platform::Async::Task<> InvitesRewardPresenter::AnimateIn(int delayMs) {
    const Platform::Engine::ObjectRef<InvitesRewardPresenter> self(this);
    // Taken before the first wait, while the object still exists; destroying the row then cancels
    // both the delay and the tween.
    const auto ct = GetCancellationTokenOnDestroy();
    co_await Platform::Async::Delay(delayMs, ct);
    if (!self) {
        co_return;
    }
    GetTransform().SetLocalScale(Platform::Engine::Vector3(0, 0, 1));
    // OutBack runs a little past full size before settling at 1. The link ties the tween to the
    // row's object.
    auto grow = Platform::Tween::Scale(GetTransform(), 1.0F, EntrySeconds)
                    .SetEase(Platform::Tween::Ease::OutBack)
                    .SetLink(GetGameObject());
    co_await Platform::Tween::ToTask(grow, ct);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
