/*
 * Turns the shop's configs, live sections, last flash-sale reset and store products into one JSON
 * text for an automation command. Initialize registers a callback that runs ToJson, and Dispose,
 * which the destructor also runs, drops it again. ToJson asks its sources afresh on a call and
 * keeps nothing for the next one. Configured and live units go through the same helper, so both
 * lists carry the same fields and can be compared.
 */
#include "Quillmoor/Shop/ShopDumpCommand.h"

#include <nlohmann/json.hpp>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyShopSave.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/Shop/IShopCatalogConfig.h"
#include "Quillmoor/Shop/IShopSectionConfig.h"
#include "Quillmoor/Shop/IShopSectionsController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopDefinition.h"
#include "Quillmoor/Shop/ShopModel.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Json = nlohmann::ordered_json;

Json Units(const ShopAggregate& shop, const std::vector<std::shared_ptr<ShopDataVariables>>& units) {
    Json list = Json::array();
    for (const auto& unit : units) {
        Json entry;
        // The JSON type is the ordered one, so keys come out in the order they are assigned here.
        entry["shopDataName"] = unit->shopDataName;
        entry["itemDataName"] = unit->itemDataName;
        // An absent code is written as null instead of being left out, so the entries all have the
        // same keys.
        entry["CurrencyCode"] = unit->CurrencyCode.Match([](const std::string& code) { return Json(code); },
                                                         [] { return Json(nullptr); });
        // Both costs are asked of the aggregate, not read from the unit, so the dump shows the
        // aggregate's answers.
        entry["cost"] = shop.GetCost(*unit);
        entry["localizedCost"] = shop.GetLocalizedCost(*unit);
        entry["itemCount"] = unit->itemCount;
        entry["itemsRemaining"] = unit->itemsRemaining;
        entry["IsInfinite"] = unit->IsInfinite;
        list.push_back(std::move(entry));
    }
    return list;
}

// An unset time becomes null, which keeps it apart from a real time of 0 ticks.
Json Ticks(const Tarnwick::Common::Option<Platform::DateTime>& time) {
    return time.Match([](Platform::DateTime at) { return Json(at.Ticks()); }, [] { return Json(nullptr); });
}

}  // namespace

ShopDumpCommand::ShopDumpCommand(std::shared_ptr<IShopSectionsController> sections,
                                 std::shared_ptr<ShopAggregate> shop, std::shared_ptr<ShopModel> model,
                                 std::shared_ptr<IAP::IAPController> store,
                                 std::shared_ptr<GameSave::IGameSaveController> saves)
    : sections_(std::move(sections)),
      shop_(std::move(shop)),
      model_(std::move(model)),
      store_(std::move(store)),
      saves_(std::move(saves)) {}

ShopDumpCommand::~ShopDumpCommand() {
    Dispose();
}

void ShopDumpCommand::Initialize() {
    // The callback holds a bare this, so the registration must be dropped before the object dies.
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(CommandName,
                                                                                 [this] { return ToJson(); });
}

void ShopDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string ShopDumpCommand::ToJson() const {
    Json dump;
    Json configs = Json::array();
    for (const auto& config : sections_->GetActiveShopSectionConfigs()) {
        Json entry;
        entry["Identifier"] = config->Identifier();
        entry["catalog"] = sections_->GetCatalogForSection(config->Identifier())
                               .Match([](const auto& catalog) { return Json(catalog->Identifier()); },
                                      [] { return Json(nullptr); });
        // These units are made by this call and are not the live shop's, so they may differ from
        // the same section under "live".
        entry["units"] = Units(*shop_, sections_->CreateProductsForSection(config->Identifier()));
        configs.push_back(std::move(entry));
    }
    dump["configs"] = std::move(configs);
    Json live = Json::array();
    // Without a definition "live" stays an empty array, not null.
    if (const auto& definition = model_->Definition()) {
        for (const auto& section : definition->Sections()) {
            Json entry;
            entry["Id"] = section->Id();
            entry["RefreshTime"] = Ticks(section->RefreshTime());
            entry["ExpirationTime"] = Ticks(section->ExpirationTime());
            entry["units"] = Units(*shop_, section->Units());
            live.push_back(std::move(entry));
        }
    }
    dump["live"] = std::move(live);
    const auto save = saves_->GetReadOnlySave();
    // Either the whole save or its shop part may be missing; both cases end in nullptr, and the
    // reset time is then written as null.
    const auto shopSave = save ? save->ShopSave().GetOrElse(nullptr) : nullptr;
    dump["lastFlashSaleResetTime"] =
        Ticks(shopSave ? shopSave->LastFlashSaleResetTime() : Tarnwick::Common::Option<Platform::DateTime>());
    Json products = Json::array();
    for (const auto& known : store_->Products()) {
        Json entry;
        entry["id"] = known.definition.id;
        entry["localizedPriceString"] = known.metadata.localizedPriceString;
        entry["isoCurrencyCode"] = known.metadata.isoCurrencyCode;
        entry["localizedPrice"] = IAP::IAPProductAggregate::GetPrice(known);
        products.push_back(std::move(entry));
    }
    dump["products"] = std::move(products);
    // Indents by two spaces. The library throws here if a string in the dump is not valid UTF-8.
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Shop
