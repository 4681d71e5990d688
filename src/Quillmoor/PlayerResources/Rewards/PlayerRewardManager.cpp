/*
 * Pays a reward out in the game scene, choosing the way by its kind. Both public entry points lead
 * to StandardRewardingMethod, which sends items to AddItemToGifts and the main and generic
 * resources to the scene's ResourceManager. Setup must run first, since it stores the
 * collaborators and then registers this object; OnDestroy ends that registration. A missing
 * resource manager, gift box or item definition is logged and the reward dropped, with no failure
 * reported to the caller.
 */
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardManager.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"

namespace Tarnwick::Quillmoor::PlayerResources {

namespace {

using Kind = Rewards::PlayerRewardDefinition::ResourceTypeEnum;

}  // namespace

void PlayerRewardManager::Setup(std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                                std::shared_ptr<NativePlayerRewardManager> playerRewardManager,
                                std::shared_ptr<Board::IItemManager> itemManager,
                                std::shared_ptr<UI::IInfoManager> infoManager) {
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    itemManager_ = std::move(itemManager);
    infoManager_ = std::move(infoManager);
    playerRewardManager_ = std::move(playerRewardManager);
    // Registration comes last, so the fields are already filled if the payer uses this object at
    // once.
    PostSetup();
}

void PlayerRewardManager::PostSetup() {
    if (playerRewardManager_) {
        playerRewardManager_->RegisterImplementation(this);
    }
}

// The payer was given a bare pointer to this object, so it must be taken back before the object
// goes.
void PlayerRewardManager::OnDestroy() {
    if (playerRewardManager_) {
        playerRewardManager_->UnregisterImplementation(this);
    }
}

void PlayerRewardManager::ApplyReward(const Reward& reward, std::string reason) {
    // The coroutine takes its own copy of the reward, so the caller's reference need not outlive
    // this call.
    Platform::Async::Forget(StandardRewardingMethod(reward, std::move(reason)));
}

Platform::Async::Task<> PlayerRewardManager::ApplyRewardAsync(Reward reward, std::string reason) {
    return StandardRewardingMethod(std::move(reward), std::move(reason));
}

Platform::Async::Task<> PlayerRewardManager::StandardRewardingMethod(Reward reward, std::string reason,
                                                                     Position position) {
    // Items are handled before the resource manager is looked up, so they can be paid in a scene
    // without one.
    if (reward.resourceType == Kind::Item) {
        AddItemToGifts(reward);
        co_return;
    }
    if (reward.resourceType == Kind::None) {
        co_return;
    }
    auto* resources = ResourceManager::instance;
    if (resources == nullptr) {
        TWDebug::LogError("A reward of \"" + reason + "\" found no resource manager in the scene");
        co_return;
    }
    switch (reward.resourceType) {
        case Kind::Money:
            resources->AddMoney(reward.ResourceAmount, position);
            break;
        case Kind::Gem:
            resources->AddGems(reward.ResourceAmount, position);
            break;
        case Kind::Energy:
            resources->AddEnergy(reward.ResourceAmount, reason, position);
            break;
        case Kind::Exp:
            resources->AddExperience(reward.ResourceAmount, false, position);
            break;
        case Kind::Res:
            // The one kind whose task waits for the payment to finish; the position is not passed
            // on here.
            co_await resources->AddResources(reward.ItemData, reward.ResourceAmount, {}, reason, true);
            break;
        default:
            break;
    }
}

void PlayerRewardManager::AddItemToGifts(const Reward& reward) {
    if (reward.ItemData.empty()) {
        return;
    }
    Items::IItemSettingsAggregate::ItemDataPtr definition;
    if (itemSettingsAggregate_) {
        // The id as written, then in lower case, then as an asset name.
        definition =
            itemSettingsAggregate_->GetItemSettings(std::string_view(reward.ItemData)).GetOrElse(nullptr);
        if (!definition) {
            // A standard exception from this last lookup counts as not found, so it ends in the
            // log line below instead of escaping through the task.
            try {
                definition = itemSettingsAggregate_->GetItemSettingsByAssetName(reward.ItemData);
            } catch (const std::exception&) {
                definition = nullptr;
            }
        }
    }
    if (!definition) {
        TWDebug::LogError("Couldn't find a itemSettings with given id: " + reward.ItemData);
        return;
    }
    auto* board = itemManager_.get();
    if (board == nullptr) {
        TWDebug::LogError("Reward items found no gift box in the scene");
        return;
    }
    // The holder shows the new count at once only while the board is on screen.
    const bool loadVisuals = infoManager_ && infoManager_->OnGridView();
    // Each copy is a separate gift: an amount of 3 makes three calls, and zero or a negative
    // amount makes none.
    for (int32_t copy = 0; copy < reward.ResourceAmount; ++copy) {
        board->AddToGifts(*definition, loadVisuals, false);
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
