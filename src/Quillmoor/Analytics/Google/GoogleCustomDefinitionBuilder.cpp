/*
 * Supplies the player's current state as event parameters and manages its own registration with
 * the controller. Initialize registers the builder, BuildCustomDefinitions is then called for
 * events, and Dispose or the destructor takes it off the list.
 */
#include "Quillmoor/Analytics/Google/GoogleCustomDefinitionBuilder.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Analytics/Google/CustomDefinitions.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

GoogleCustomDefinitionBuilder::GoogleCustomDefinitionBuilder(
    std::shared_ptr<IGoogleAnalyticsController> googleAnalyticsController,
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<Items::IItemAggregate> itemAggregate)
    : googleAnalyticsController_(std::move(googleAnalyticsController)),
      playerResourceProvider_(std::move(playerResourceProvider)),
      playerLevelAggregate_(std::move(playerLevelAggregate)),
      itemAggregate_(std::move(itemAggregate)) {
    // Tests the fields, since the constructor's parameters have been moved from by now. A throw
    // here skips the destructor, so Dispose never runs on a null controller.
    if (!googleAnalyticsController_ || !playerResourceProvider_ || !playerLevelAggregate_ ||
        !itemAggregate_) {
        throw std::invalid_argument("GoogleCustomDefinitionBuilder is missing a service");
    }
}

GoogleCustomDefinitionBuilder::~GoogleCustomDefinitionBuilder() {
    // The controller keeps a plain pointer to this object, so it must be unregistered before the
    // memory goes. After an earlier Dispose this does nothing.
    Dispose();
}

void GoogleCustomDefinitionBuilder::Initialize() {
    // exchange sets the flag and returns its old value, so a second call finds true and skips
    // registration. Registering twice could add the ten parameters twice.
    if (!std::exchange(registered_, true)) {
        googleAnalyticsController_->RegisterCustomDefinitionBuilder(*this);
    }
}

void GoogleCustomDefinitionBuilder::Dispose() {
    // Clears the flag as it tests it, so only a registered builder is removed, and only once.
    if (std::exchange(registered_, false)) {
        googleAnalyticsController_->UnregisterCustomDefinitionBuilder(*this);
    }
}

std::vector<Platform::Services::Firebase::Parameter> GoogleCustomDefinitionBuilder::BuildCustomDefinitions()
    const {
    // Adds the board and back pack counts: two on the board and three in the back pack give 5.
    // Each count is widened first, so the sum is made in 64 bits.
    const auto owned = [this](const char* itemId) {
        return int64_t{itemAggregate_->GetBoardItemCount(itemId, {})} +
               int64_t{itemAggregate_->GetBackpackItemCount(itemId, {})};
    };
    // Values are read afresh on each call and not cached.
    return {{CustomDefinitions::PlayerLevel, int64_t{playerLevelAggregate_->PlayerLevel()}},
            {CustomDefinitions::PlayerXP, int64_t{playerLevelAggregate_->PlayerExperience()}},
            {CustomDefinitions::HCAmount, int64_t{playerResourceProvider_->GetGems()}},
            {CustomDefinitions::SCAmount, int64_t{playerResourceProvider_->GetCoins()}},
            {CustomDefinitions::EnergyAmount, int64_t{playerResourceProvider_->GetEnergy()}},
            {CustomDefinitions::EnergyItem1, owned(ENERGY1_NAME)},
            {CustomDefinitions::EnergyItem2, owned(ENERGY2_NAME)},
            {CustomDefinitions::EnergyItem3, owned(ENERGY3_NAME)},
            {CustomDefinitions::EnergyItem4, owned(ENERGY4_NAME)},
            {CustomDefinitions::EnergyItem5, owned(ENERGY5_NAME)}};
}

}  // namespace Tarnwick::Quillmoor::Analytics::Google
