/*
 * Offers the item catalogue as a JSON dump through the global automation registry. Initialize
 * registers a callback that runs ToJson on request, so each dump reads the configuration afresh.
 * Dispose withdraws the registration, and the destructor does so too.
 */
#include "Quillmoor/Items/CatalogueDumpCommand.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Items {

CatalogueDumpCommand::CatalogueDumpCommand(std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
                                           std::shared_ptr<IItemSettingsAggregate> itemSettings)
    : itemsConfig_(std::move(itemsConfig)), itemSettings_(std::move(itemSettings)) {}

CatalogueDumpCommand::~CatalogueDumpCommand() {
    // The registered callback captures a raw this, so it must be withdrawn before the object goes.
    Dispose();
}

void CatalogueDumpCommand::Initialize() {
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(CommandName,
                                                                                 [this] { return ToJson(); });
}

void CatalogueDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string CatalogueDumpCommand::ToJson() const {
    // The ordered variant keeps keys in insertion order, so entries read id, Type, Level, next,
    // spawners.
    auto catalogue = nlohmann::ordered_json::array();
    for (const auto& item : itemsConfig_->ItemConfigs()) {
        nlohmann::ordered_json entry;
        entry["id"] = item->ID();
        entry["Type"] = item->Type();
        entry["Level"] = item->Level();
        const auto next = itemSettings_->GetNextLevelItemSettingsOrDefault(item->ID()).GetOrElse(nullptr);
        // An item without a next level gets an explicit null, so the key is present in each entry.
        // Both branches are wrapped because the conditional needs one common type.
        entry["next"] = next ? nlohmann::ordered_json(next->GetId()) : nlohmann::ordered_json(nullptr);
        auto spawners = nlohmann::ordered_json::array();
        for (const auto& spawner : itemSettings_->GetSpawners(*item)) {
            spawners.push_back(spawner->ID());
        }
        // Stays an empty array when the item has no spawners.
        entry["spawners"] = std::move(spawners);
        catalogue.push_back(std::move(entry));
    }
    // Indents by two spaces; dump throws if a string isn't valid UTF-8.
    return catalogue.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Items
