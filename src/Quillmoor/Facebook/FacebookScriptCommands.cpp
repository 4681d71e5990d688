/*
 * Puts three commands into the global automation registry and takes them out again. Initialize
 * registers them: two handlers hold their own shared pointers, while the dump callback captures
 * this and so must be gone before the object is. Dispose does the removal, and the destructor
 * calls it again as a backstop. A script queues a dialog answer first and then starts the log-in,
 * which runs on while the script continues.
 */
#include "Quillmoor/Facebook/FacebookScriptCommands.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/SocialNetwork/LocalSocialNetwork.h"
#include "Quillmoor/Facebook/FacebookController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"

namespace Tarnwick::Quillmoor::Facebook {
namespace {

using Platform::Automation::ScriptContext;
using Platform::Automation::ScriptFailure;
using Platform::Automation::ScriptLine;
using Platform::Services::SocialNetwork::LocalSocialNetwork;

constexpr const char* kNext = "social-next";
constexpr const char* kShow = "show-social-login";

}  // namespace

// A missing token is replaced by a default one, while a missing service throws.
FacebookScriptCommands::FacebookScriptCommands(
    std::shared_ptr<FacebookController> facebookController, std::shared_ptr<LocalSocialNetwork> network,
    std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken)
    : facebookController_(std::move(facebookController)),
      network_(std::move(network)),
      onlinePlayModel_(std::move(onlinePlayModel)),
      cancellationToken_(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()) {
    if (!facebookController_ || !network_ || !onlinePlayModel_) {
        throw std::invalid_argument("FacebookScriptCommands is missing a service");
    }
}

FacebookScriptCommands::~FacebookScriptCommands() {
    Dispose();
}

void FacebookScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    registry.Register(
        kNext, std::string(kNext) + " OUTCOME [ACCOUNT]", 1, 2,
        [network = network_](ScriptContext&, const ScriptLine& line) {
            std::string error;
            // The account is optional: one argument passes none, two pass the second. An answer
            // that does not parse fails the script line with the parser's text, and nothing is
            // queued.
            const auto answer = LocalSocialNetwork::DialogAnswer::Parse(
                line.args[0],
                line.args.size() > 1 ? std::optional<std::string_view>(line.args[1]) : std::nullopt, error);
            if (!answer) {
                throw ScriptFailure::Error(std::string(kNext) + ": " + error);
            }
            network->QueueDialogAnswer(*answer);
            return Platform::Async::Task<>::CompletedTask();
        });
    registry.Register(
        kShow, kShow, 0, 0,
        [controller = facebookController_, ct = cancellationToken_](ScriptContext&, const ScriptLine&) {
            // Not awaited: the flow completes only when the player is in or gave up, so waiting
            // would hold up the script lines that answer it.
            Platform::Async::Forget(controller->ShowLogInFlow(ct));
            return Platform::Async::Task<>::CompletedTask();
        });
    // Set before the dump is registered, so Dispose still removes both commands if that call
    // throws.
    registered_ = true;
    dump_ = registry.RegisterDump("dump-social", [this] { return Dump(); });
}

void FacebookScriptCommands::Dispose() {
    // The exchange clears the flag, so a second Dispose does not unregister again.
    if (std::exchange(registered_, false)) {
        auto& registry = Platform::Automation::CommandRegistry::Global();
        registry.Unregister(kNext);
        registry.Unregister(kShow);
    }
    dump_.Dispose();
}

std::string FacebookScriptCommands::Dump() const {
    nlohmann::json dump = network_->DumpState();
    dump["isLinkingInProgress"] = facebookController_->IsLinkingInProgress();
    // Stays JSON null when there is no session.
    nlohmann::json userId = nullptr;
    for (const auto& session : onlinePlayModel_->Session()) {
        if (session) {
            userId = session->UserId();
        }
    }
    dump["userId"] = std::move(userId);
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Facebook
