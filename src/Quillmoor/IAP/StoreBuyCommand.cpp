/*
 * Registers a script command that looks up the shop unit for a product id, checks that the store
 * is ready and starts the purchase without waiting for it. Initialize adds the command to the
 * global registry and Dispose takes it out again, with registered_ keeping the two in step.
 */
#include "Quillmoor/IAP/StoreBuyCommand.h"

#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/IAPProductContentResolver.h"
#include "Quillmoor/Shop/ShopDataVariables.h"

namespace Tarnwick::Quillmoor::IAP {

StoreBuyCommand::StoreBuyCommand(std::shared_ptr<IAPController> store,
                                 std::shared_ptr<IAPProductContentResolver> contents)
    : store_(std::move(store)), contents_(std::move(contents)) {}

StoreBuyCommand::~StoreBuyCommand() {
    Dispose();
}

void StoreBuyCommand::Initialize() {
    // The handler captures copies of the shared pointers and not this, so it keeps the store and
    // the resolver alive for as long as it exists itself.
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " PRODUCT", 1, 1,
        [store = store_, contents = contents_](Platform::Automation::ScriptContext& /*context*/,
                                               const Platform::Automation::ScriptLine& line) {
            StoreProduct product;
            product.definition.id = line.args.front();
            // Looked up before the readiness check, so an unknown product is reported as such even
            // while the store is still starting.
            const auto unit = contents->GetShopUnit(product);
            if (!unit) {
                throw Platform::Automation::ScriptFailure::Error(
                    std::string(CommandName) + ": no shop unit sells '" + product.definition.id + "'");
            }
            if (!store->IsInitialized() || !store->AreProductsRetrieved()) {
                throw Platform::Automation::ScriptFailure::Error(std::string(CommandName) +
                                                                 ": the store is not ready");
            }
            // The script goes on at once; a purchase that fails later does not fail this command.
            Platform::Async::Forget(store->MakePurchaseAsync(*unit));
            return Platform::Async::Task<>::CompletedTask();
        });
    // Set last: if Register throws, Dispose has nothing to undo.
    registered_ = true;
}

void StoreBuyCommand::Dispose() {
    // The exchange clears the flag first, so the destructor's call after an explicit Dispose does
    // nothing.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::IAP
