/*
 * Marks a required resource as met while the player's balance covers the amount. LoadResource
 * stores what is wanted, and Evaluate compares it with the balance then and on every Update, so
 * spending or earning shows without a notification.
 */
#include "Quillmoor/Gameplay/Tasks/UI/ResourceRequirementPresenter.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/Root/RootContext.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

void ResourceRequirementPresenter::Awake() {
    // Hides the visuals at the start, since later they are touched only when the result changes.
    ShowCompletion(false);
}

void ResourceRequirementPresenter::Update() {
    Evaluate();
}

void ResourceRequirementPresenter::LoadResource(int32_t legacyId, int32_t amount) {
    ResourceRewardPresenter::LoadResource(legacyId, amount);
    resourceId_ = legacyId;
    amount_ = amount;
    Evaluate();
}

void ResourceRequirementPresenter::SetPlayerHasEnoughResource(bool value) {
    // Update calls this constantly; the check limits switching objects to real changes.
    if (value != playerHasEnoughResource) {
        playerHasEnoughResource = value;
        ShowCompletion(value);
    }
}

void ResourceRequirementPresenter::Evaluate() {
    // Nothing to compare until LoadResource has run.
    if (!resourceId_.HasValue() || !amount_.HasValue()) {
        return;
    }
    const auto code = PlayerResources::IResourceManager::ResolveResourceType(resourceId_.GetOrElse(0));
    const auto provider =
        Root::RootContext::Container()->TryResolve<PlayerResources::IPlayerResourceProvider>();
    // An unknown resource or an absent provider counts as a balance of 0, which still meets an
    // amount of 0.
    const int32_t balance =
        code.HasValue() && provider ? provider->GetResourcesByCode(code.GetOrElse({})) : 0;
    SetPlayerHasEnoughResource(balance >= amount_.GetOrElse(0));
}

void ResourceRequirementPresenter::ShowCompletion(bool on) {
    for (const auto& visual : CompletionVisualisations) {
        if (auto* object = visual.Get()) {
            object->SetActive(on);
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
