#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardViewModel.h"

namespace Platform::Localization {
class LocalizationParamsManager;
}

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {

// One tier of the invite rewards: the friends it takes, the energy it gives, a check mark once claimed.
class InvitesRewardPresenter : public Platform::Engine::Component {
public:
    static constexpr float EntrySeconds = 0.25F;

    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> RequirementText;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> RewardText;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Checkmark;

    void SetContext(const IncentivizedInvitesRewardViewModel& viewModel);
    void UpdateVisualisation();
    // Grows in from nothing after the delay.
    [[nodiscard]] Platform::Async::Task<> AnimateIn(int delayMs);

    [[nodiscard]] const IncentivizedInvitesRewardViewModel& ViewModel() const { return viewModel_; }

private:
    IncentivizedInvitesRewardViewModel viewModel_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
