#include "Quillmoor/PlayerResources/BalancesDumpCommand.h"

#include <iostream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptContext.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"

namespace Tarnwick::Quillmoor::PlayerResources {

BalancesDumpCommand::BalancesDumpCommand(std::shared_ptr<IPlayerResourceProvider> playerResourceProvider,
                                         std::shared_ptr<IEnergyController> energyController)
    : playerResourceProvider_(std::move(playerResourceProvider)),
      energyController_(std::move(energyController)) {
    if (!playerResourceProvider_ || !energyController_) {
        throw std::invalid_argument(
            "BalancesDumpCommand needs the balance service and the energy controller");
    }
}

BalancesDumpCommand::~BalancesDumpCommand() {
    Dispose();
}

void BalancesDumpCommand::Initialize() {
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " [FILE]", 0, 1,
        [this](Platform::Automation::ScriptContext& context, const Platform::Automation::ScriptLine& line) {
            const std::string json = ToJson();
            if (line.args.empty()) {
                std::cout << json << std::endl;
            } else {
                context.WriteFile(line.args.front(), json + "\n");
            }
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void BalancesDumpCommand::Dispose() {
    if (registered_) {
        registered_ = false;
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

std::string BalancesDumpCommand::ToJson() const {
    // The keys are fixed codes, so no escaping is needed.
    std::string json = "{";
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
