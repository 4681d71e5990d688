#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {
class IncentivizedInvitesAggregate;
}

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {

class InvitesRewardPresenter;

// The rows of the invite rewards popup, one per tier, built afresh from the save on each showing.
class InvitesRewardsCollectionPresenter : public Platform::Engine::Component {
public:
    static constexpr int RowDelayMs = 125;

    Platform::Engine::ObjectRef<InvitesRewardPresenter> InstanceTemplate;

    void Inject(std::shared_ptr<IncentivizedInvitesAggregate> aggregate);
    using InjectMethod = Platform::Di::InjectMethod<&InvitesRewardsCollectionPresenter::Inject>;

    void Initialize();
    // Every row grows in, each a little after the one before it.
    [[nodiscard]] Platform::Async::Task<> AnimateIn();

    [[nodiscard]] std::vector<InvitesRewardPresenter*> Rows() const;

private:
    void ClearInstances();
    void CreateInstances();

    Platform::Engine::RuntimeOnly<std::shared_ptr<IncentivizedInvitesAggregate>> aggregate_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<InvitesRewardPresenter>>>
        rewardInstances_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
