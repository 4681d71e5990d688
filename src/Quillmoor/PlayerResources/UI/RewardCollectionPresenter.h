#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"

// A row of rewards, one copy of the template each, in the order given.
class RewardCollectionPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<RewardPresenter> Template;

    // Replaces the row shown.
    void LoadRewards(const std::vector<RewardPresenter::Reward>& rewards);
    [[nodiscard]] const std::vector<Platform::Engine::ObjectRef<RewardPresenter>>& Presenters() const {
        return *presenters;
    }

private:
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<RewardPresenter>>> presenters;
};
