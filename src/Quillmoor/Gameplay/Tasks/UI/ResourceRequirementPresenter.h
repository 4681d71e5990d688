#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/PlayerResources/UI/ResourceRewardPresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// A resource a task costs: its icon and amount, and completion marks shown while the player holds that
// much. The marks follow the balance every frame.
class ResourceRequirementPresenter : public ResourceRewardPresenter {
public:
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> CompletionVisualisations;

    using ResourceRewardPresenter::LoadResource;
    void LoadResource(int32_t legacyId, int32_t amount) override;

    [[nodiscard]] bool PlayerHasEnoughResource() const { return playerHasEnoughResource; }
    void SetPlayerHasEnoughResource(bool value);

protected:
    void Awake() override;
    void Update() override;

private:
    void Evaluate();
    void ShowCompletion(bool on);

    Tarnwick::Common::Option<int32_t> resourceId_;
    Tarnwick::Common::Option<int32_t> amount_;
    bool playerHasEnoughResource = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
