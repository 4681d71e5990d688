/*
 * Fills a row with one active copy of the template per reward and remembers the copies, so that
 * the next call can remove them.
 */
#include "Quillmoor/PlayerResources/UI/RewardCollectionPresenter.h"

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

void RewardCollectionPresenter::LoadRewards(const std::vector<RewardPresenter::Reward>& rewards) {
    for (auto& presenter : *presenters) {
        if (presenter.Get() != nullptr) {
            Platform::Engine::Object::Destroy(&presenter->GetGameObject());
        }
    }
    presenters->clear();
    // Checked after the old row is gone, so a missing template leaves the row empty. It is logged
    // only if there were rewards to show.
    if (Template.Get() == nullptr) {
        if (!rewards.empty()) {
            Tarnwick::TWDebug::LogError("The reward row has no template", this);
        }
        return;
    }
    for (const auto& reward : rewards) {
        auto* copy = Platform::Engine::Object::Instantiate(*Template.Get(), &GetTransform());
        copy->GetGameObject().SetActive(true);
        presenters->emplace_back(copy);
        copy->PresentReward(reward);
    }
}
