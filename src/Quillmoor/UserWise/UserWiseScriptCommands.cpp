/*
 * Connects two automation entries to the live-ops services: one parses its single argument into a
 * start outcome and hands it to the local SDK, the other returns JSON that joins the SDK's state
 * with the bundle ids found in the remote configs. Initialize puts both into the global registry,
 * and Dispose, which the destructor also calls, takes them out again.
 */
#include "Quillmoor/UserWise/UserWiseScriptCommands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Services/LiveOps/LocalLiveOpsSdk.h"
#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::UserWise {
namespace {

using Platform::Automation::ScriptContext;
using Platform::Automation::ScriptFailure;
using Platform::Automation::ScriptLine;
using Platform::Services::LiveOps::LocalLiveOpsSdk;

constexpr const char* kNextStart = "liveops-next-start";

}  // namespace

UserWiseScriptCommands::UserWiseScriptCommands(std::shared_ptr<LocalLiveOpsSdk> sdk,
                                               std::shared_ptr<IUserWiseController> userWiseController)
    : sdk_(std::move(sdk)), userWiseController_(std::move(userWiseController)) {
    // Both pointers are checked once here, so the handler and Dump can use them without a null
    // test.
    if (!sdk_ || !userWiseController_) {
        throw std::invalid_argument("UserWiseScriptCommands is missing a service");
    }
}

UserWiseScriptCommands::~UserWiseScriptCommands() {
    Dispose();
}

void UserWiseScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    // The handler holds its own shared pointer to the SDK instead of this object, so it stays
    // valid whatever happens to the object.
    registry.Register(kNextStart, std::string(kNextStart) + " ok|session-only|none", 1, 1,
                      [sdk = sdk_](ScriptContext&, const ScriptLine& line) {
                          const auto outcome = LocalLiveOpsSdk::ParseStartOutcome(line.args[0]);
                          if (!outcome) {
                              throw ScriptFailure::Error(std::string(kNextStart) + ": '" + line.args[0] +
                                                         "' is not ok, session-only or none");
                          }
                          sdk->SetNextStartOutcome(*outcome);
                          return Platform::Async::Task<>::CompletedTask();
                      });
    registered_ = true;
    // This callback captures the raw object pointer, so the dump must be disposed before the
    // object's memory goes; the destructor ensures it.
    dump_ = registry.RegisterDump("dump-liveops", [this] { return Dump(); });
}

void UserWiseScriptCommands::Dispose() {
    // The exchange clears the flag as it reads it, so a second Dispose, such as an explicit one
    // followed by the destructor's, does not unregister the name again.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(kNextStart);
    }
    dump_.Dispose();
}

std::string UserWiseScriptCommands::Dump() const {
    auto dump = sdk_->DumpState();
    // The shop's reading of the configs: each bundle id once, in the configs' order.
    std::vector<std::string> bundleIds;
    for (const auto& config : userWiseController_->GetRemoteConfigs()) {
        config.BundleConfig().MatchSome([&bundleIds](const UserWiseBundleConfig& bundle) {
            // Ids b, a, b come out as b, a: the first occurrence fixes the place.
            if (std::find(bundleIds.begin(), bundleIds.end(), bundle.bundleId) == bundleIds.end()) {
                bundleIds.push_back(bundle.bundleId);
            }
        });
    }
    dump["bundleIds"] = bundleIds;
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::UserWise
