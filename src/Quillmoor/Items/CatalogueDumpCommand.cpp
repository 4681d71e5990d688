#include "Quillmoor/Items/CatalogueDumpCommand.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptContext.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Items {

CatalogueDumpCommand::CatalogueDumpCommand(std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
                                           std::shared_ptr<IItemSettingsAggregate> itemSettings)
    : itemsConfig_(std::move(itemsConfig)), itemSettings_(std::move(itemSettings)) {}

CatalogueDumpCommand::~CatalogueDumpCommand() {
    Dispose();
}

void CatalogueDumpCommand::Initialize() {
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

void CatalogueDumpCommand::Dispose() {
    if (registered_) {
        registered_ = false;
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

std::string CatalogueDumpCommand::ToJson() const {
    auto catalogue = nlohmann::ordered_json::array();
    for (const auto& item : itemsConfig_->ItemConfigs()) {
        nlohmann::ordered_json entry;
        entry["id"] = item->ID();
        entry["Type"] = item->Type();
        entry["Level"] = item->Level();
        const auto next = itemSettings_->GetNextLevelItemSettingsOrDefault(item->ID()).GetOrElse(nullptr);
        entry["next"] = next ? nlohmann::ordered_json(next->GetId()) : nlohmann::ordered_json(nullptr);
        auto spawners = nlohmann::ordered_json::array();
        for (const auto& spawner : itemSettings_->GetSpawners(*item)) {
            spawners.push_back(spawner->ID());
        }
        entry["spawners"] = std::move(spawners);
        catalogue.push_back(std::move(entry));
    }
    return catalogue.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Items
