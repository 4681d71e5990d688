/*
 * Offers the player's balances and energy limit as a JSON dump command. Initialize registers it
 * and Dispose withdraws it; in between, a dump request runs ToJson, which reads the current values
 * from the two services.
 */
#include "Quillmoor/PlayerResources/BalancesDumpCommand.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"

namespace Tarnwick::Quillmoor::PlayerResources {

BalancesDumpCommand::BalancesDumpCommand(std::shared_ptr<IPlayerResourceProvider> playerResourceProvider,
                                         std::shared_ptr<IEnergyController> energyController)
    : playerResourceProvider_(std::move(playerResourceProvider)),
      energyController_(std::move(energyController)) {
    // Checked once here, so ToJson can use both services without testing them.
    if (!playerResourceProvider_ || !energyController_) {
        throw std::invalid_argument(
            "BalancesDumpCommand needs the balance service and the energy controller");
    }
}

BalancesDumpCommand::~BalancesDumpCommand() {
    // The registered callback holds a plain this pointer, so the registration has to end before
    // the object does.
    Dispose();
}

void BalancesDumpCommand::Initialize() {
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(CommandName,
                                                                                 [this] { return ToJson(); });
}

void BalancesDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string BalancesDumpCommand::ToJson() const {
    // The keys are fixed codes, so no escaping is needed.
    std::string json = "{";
    // Each entry ends with a comma, which MaxEnergy, added last, then needs: {"experience": 120,
    // ..., "MaxEnergy": 50}. Moving it into the loop would leave a trailing comma.
    for (const std::string_view code :
         {std::string_view("experience"), ResourceTypes::ENERGY, ResourceTypes::MONEY, ResourceTypes::GEMS,
          ResourceTypes::EVENT_BINGO_BALLS}) {
        json += "\"" + std::string(code) +
                "\": " + std::to_string(playerResourceProvider_->GetResourcesByCode(code)) + ", ";
    }
    json += "\"MaxEnergy\": " + std::to_string(energyController_->GetMaxEnergy()) + "}";
    return json;
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
