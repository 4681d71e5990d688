/*
 * Registers a script command that buys a live shop unit by its id and logs how the purchase ended.
 * The handler checks the unit and the shop manager while the script waits, then lets the purchase
 * run on its own in BuyAndReport. Dispose cancels the token those purchases share and removes the
 * command, and the destructor calls it too.
 */
#include "Quillmoor/Shop/ShopBuyCommand.h"

#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopManager.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

Platform::Async::Task<> BuyAndReport(ShopManager& manager, std::shared_ptr<ShopDataVariables> unit,
                                     Platform::Async::CancellationToken ct) {
    // Copied before the unit is moved into Buy, because the log line after the wait still needs
    // the id.
    const std::string id = unit->shopDataName;
    auto buying = manager.Buy(std::move(unit), ct);
    const ShopPurchaseResult result = co_await buying;
    Platform::Engine::Debug::Log(std::string(ShopBuyCommand::CommandName) + " " + id + ": " +
                                 std::string(ShopBuyCommand::ToString(result)));
}

}  // namespace

ShopBuyCommand::ShopBuyCommand(std::shared_ptr<ShopAggregate> shop) : shop_(std::move(shop)) {}

ShopBuyCommand::~ShopBuyCommand() {
    Dispose();
}

void ShopBuyCommand::Initialize() {
    // The handler captures copies of the shop pointer and the token, not this object, so a running
    // purchase does not depend on the command's lifetime.
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " UNIT", 1, 1,
        [shop = shop_, token = lifetime_.Token()](Platform::Automation::ScriptContext& /*context*/,
                                                  const Platform::Automation::ScriptLine& line) {
            const std::string& id = line.args.front();
            auto unit = shop->GetShopUnitData(id);
            if (!unit) {
                throw Platform::Automation::ScriptFailure::Error(std::string(CommandName) +
                                                                 ": no live shop unit '" + id + "'");
            }
            // Looked up on each run and not at registration, so the command may be registered
            // before the manager exists.
            if (ShopManager::instance == nullptr) {
                throw Platform::Automation::ScriptFailure::Error(std::string(CommandName) +
                                                                 ": the shop is not set up");
            }
            // A completed task is returned straight away: the script moves on before the purchase
            // result is known, and a purchase that fails is logged, not raised as a script
            // failure.
            Platform::Async::Forget(BuyAndReport(*ShopManager::instance, std::move(unit), token));
            return Platform::Async::Task<>::CompletedTask();
        });
    // Set after Register returns, so if that throws, Dispose will not unregister a command that
    // was not added.
    registered_ = true;
}

void ShopBuyCommand::Dispose() {
    lifetime_.Cancel();
    // Clears the flag while reading it, so an explicit Dispose followed by the destructor
    // unregisters once.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

std::string_view ShopBuyCommand::ToString(ShopPurchaseResult result) {
    switch (result) {
        case ShopPurchaseResult::Failure:
            return "Failure";
        case ShopPurchaseResult::NotEnoughResources:
            return "NotEnoughResources";
        case ShopPurchaseResult::Success:
            return "Success";
        case ShopPurchaseResult::Deferred:
            return "Deferred";
    }
    // Reached by a value outside the four enumerators, for instance one cast from a number.
    return "Unknown";
}

}  // namespace Tarnwick::Quillmoor::Shop
