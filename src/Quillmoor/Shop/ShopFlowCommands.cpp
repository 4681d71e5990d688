/*
 * Lets automation scripts open the shop's screens by registering three commands that start flows
 * on the flow controller. A handler starts its flow, leaves it running and reports completion at
 * once, so a script can go on while the screen is still up. The flows share the token of
 * lifetime_, which Dispose cancels before it takes the commands out of the registry.
 */
#include "Quillmoor/Shop/ShopFlowCommands.h"

#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

// Used for registering and unregistering alike, so a command is removed under the very name it was
// added with.
constexpr const char* Open = "shop-open";
constexpr const char* Product = "shop-product";
constexpr const char* Collect = "shop-collect";

}  // namespace

ShopFlowCommands::ShopFlowCommands(std::shared_ptr<IShopFlowController> flow,
                                   std::shared_ptr<ShopAggregate> shop)
    : flow_(std::move(flow)), shop_(std::move(shop)) {}

ShopFlowCommands::~ShopFlowCommands() {
    Dispose();
}

void ShopFlowCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    registry.Register(
        Open, std::string(Open) + " [SECTION]", 0, 1,
        [this](Platform::Automation::ScriptContext&, const Platform::Automation::ScriptLine& line) {
            Tarnwick::Common::Option<std::string> section;
            if (!line.args.empty()) {
                section = line.args.front();
            }
            Platform::Async::Forget(
                flow_->ShowShop(section, ShopNavigationSource::ShopButton, lifetime_.Token()));
            return Platform::Async::Task<>::CompletedTask();
        });
    // Runs before the flow is started, so an unknown unit fails the script line and opens no
    // popup. It reads the first argument unchecked and therefore needs a command that demands one.
    // The handlers below copy this lambda, as it is local to Initialize and they outlive that
    // call.
    const auto unitOf = [this](const char* command, const Platform::Automation::ScriptLine& line) {
        auto unit = shop_->GetShopUnitData(line.args.front());
        if (!unit) {
            throw Platform::Automation::ScriptFailure::Error(std::string(command) + ": no live shop unit '" +
                                                             line.args.front() + "'");
        }
        return unit;
    };
    registry.Register(
        Product, std::string(Product) + " UNIT", 1, 1,
        [this, unitOf](Platform::Automation::ScriptContext&, const Platform::Automation::ScriptLine& line) {
            Platform::Async::Forget(flow_->ShowProductUI(unitOf(Product, line), lifetime_.Token()));
            return Platform::Async::Task<>::CompletedTask();
        });
    registry.Register(
        Collect, std::string(Collect) + " UNIT", 1, 1,
        [this, unitOf](Platform::Automation::ScriptContext&, const Platform::Automation::ScriptLine& line) {
            Platform::Async::Forget(
                flow_->ShowShopPurchaseCollectPopup(unitOf(Collect, line), lifetime_.Token()));
            return Platform::Async::Task<>::CompletedTask();
        });
    // Set last, so Dispose unregisters only after all three registrations went through.
    registered_ = true;
}

void ShopFlowCommands::Dispose() {
    lifetime_.Cancel();
    // The exchange lets Dispose run twice, as when the destructor follows an explicit call,
    // without unregistering again.
    if (std::exchange(registered_, false)) {
        auto& registry = Platform::Automation::CommandRegistry::Global();
        registry.Unregister(Open);
        registry.Unregister(Product);
        registry.Unregister(Collect);
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
