/*
 * Builds one row per reward tier by cloning a template, and animates the rows in one after
 * another. Inject has to come before Initialize, and Initialize before AnimateIn, which works on
 * the rows made last.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardsCollectionPresenter.h"

#include <string>
#include <utility>

#include "Platform/Async/WhenAll.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardPresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {

void InvitesRewardsCollectionPresenter::Inject(std::shared_ptr<IncentivizedInvitesAggregate> aggregate) {
    *aggregate_ = std::move(aggregate);
}

// Clears first, so repeated calls replace the rows instead of adding to them.
void InvitesRewardsCollectionPresenter::Initialize() {
    ClearInstances();
    CreateInstances();
}

void InvitesRewardsCollectionPresenter::ClearInstances() {
    for (auto& row : *rewardInstances_) {
        if (auto* presenter = row.Get()) {
            // At once, so the new rows take their places in the same frame.
            Platform::Engine::Object::DestroyImmediate(&presenter->GetGameObject());
        }
    }
    rewardInstances_->clear();
}

void InvitesRewardsCollectionPresenter::CreateInstances() {
    // Only a hint for the usual size; more tiers simply make the vector grow.
    rewardInstances_->reserve(3);
    auto* rowTemplate = InstanceTemplate.Get();
    // Without a template or an aggregate the list stays empty, and AnimateIn has no rows to start.
    if (rowTemplate == nullptr || !*aggregate_) {
        return;
    }
    int index = 0;
    for (const auto& viewModel : (*aggregate_)->GetAllRewards()) {
        auto* row = Platform::Engine::Object::Instantiate(*rowTemplate, &GetTransform());
        row->GetGameObject().SetName("Reward_" + std::to_string(index++));
        // The template is kept inactive, so the copy has to be switched on.
        row->GetGameObject().SetActive(true);
        row->SetContext(viewModel);
        // Keeps the row invisible until its own delay in AnimateIn has passed.
        row->GetTransform().SetLocalScale(Platform::Engine::Vector3(0, 0, 1));
        rewardInstances_->emplace_back(row);
    }
}

Platform::Async::Task<> InvitesRewardsCollectionPresenter::AnimateIn() {
    std::vector<Platform::Async::Task<>> entries;
    int index = 0;
    for (auto& row : *rewardInstances_) {
        if (auto* presenter = row.Get()) {
            entries.push_back(presenter->AnimateIn(RowDelayMs * index));
        }
        // Counts missing rows too, so the others keep their times: rows 0, 1 and 2 start after 0,
        // 125 and 250 ms, and row 2 still waits 250 ms if row 1 is gone.
        ++index;
    }
    return Platform::Async::WhenAll(entries);
}

// The pointers are not owning and go stale at the next Initialize, which destroys the rows.
std::vector<InvitesRewardPresenter*> InvitesRewardsCollectionPresenter::Rows() const {
    std::vector<InvitesRewardPresenter*> rows;
    for (const auto& row : *rewardInstances_) {
        if (auto* presenter = row.Get()) {
            rows.push_back(presenter);
        }
    }
    return rows;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
