/*
 * Lets scripts change the embedded game server directly, without sending a client request. Each
 * command parses its arguments, fetches the opened server, does the work on a worker and turns a
 * refusal into a script error that starts with the command's name. Registration returns a
 * subscription that takes both commands out again. A command needs a server that an earlier
 * request has opened.
 */
#include "Platform/Services/GameServer/EmbeddedGameServerCommands.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Async/Worker.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/LaunchOptions.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Services/GameServer/EmbeddedGameServer.h"
#include "server/GameServerCore.h"

namespace Platform::Services::GameServer {
namespace {

using Automation::ScriptFailure;

constexpr const char* kServerGift = "server-gift";
constexpr const char* kServerAddPlayer = "server-add-player";

// The running embedded server; a script error when the game plays against another one or has not
// reached its own yet.
std::shared_ptr<Quillmoor::Server::GameServerCore> EmbeddedCore(const std::string& command) {
    // The server address is tested first, so that a game playing elsewhere gets that reason and
    // not the one about a missing account.
    if (!Automation::LaunchOptions::Current().serverUrl.empty()) {
        throw ScriptFailure::Error(command + ": the game plays against " +
                                   Automation::LaunchOptions::Current().serverUrl +
                                   "; only the embedded game server takes this command");
    }
    auto core = EmbeddedGameServer::OpenedCore();
    if (!core) {
        throw ScriptFailure::Error(command + ": this device has no account on the embedded game server yet");
    }
    return core;
}

Async::Task<> ServerGift(Automation::ScriptContext& /*context*/, const Automation::ScriptLine& line) {
    Quillmoor::Server::Gift gift;
    // The three arguments are indexed without a check here; the counts given in Register are what
    // guarantees them.
    gift.Type = line.args[0];
    gift.Id = line.args[1];
    const std::string& amount = line.args[2];
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), gift.Amount);
    // Both tests are needed: "12x" parses as 12 without an error but stops before the end, while
    // empty text reports an error. A bad amount is thus rejected before the server is looked up.
    if (error != std::errc() || end != amount.data() + amount.size()) {
        throw ScriptFailure::Error(std::string(kServerGift) + ": the amount \"" + amount +
                                   "\" is no whole number");
    }
    const auto core = EmbeddedCore(kServerGift);
    // The device id is read before the switch to the worker. The lambda copies the core, the id
    // and the gift, so the worker depends on nothing owned by the script line, and the server
    // cannot go away during the call.
    const std::string deviceId = Engine::DeviceInfo::DeviceUniqueIdentifier();
    // Off the main thread: the server may be busy with a request on its worker.
    const auto added =
        Async::RunOnWorker([core, deviceId, gift] { return core->AddGiftForDevice(deviceId, gift); });
    const auto result = co_await added;
    if (!result) {
        throw ScriptFailure::Error(std::string(kServerGift) + ": " + result.Error());
    }
}

Async::Task<> ServerAddPlayer(Automation::ScriptContext& /*context*/, const Automation::ScriptLine& line) {
    Quillmoor::Server::GameServerCore::OtherPlayer player;
    player.UserId = line.args[0];
    player.TownName = line.args[1];
    const std::string& level = line.args[2];
    const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), player.Level);
    if (error != std::errc() || end != level.data() + level.size()) {
        throw ScriptFailure::Error(std::string(kServerAddPlayer) + ": the level \"" + level +
                                   "\" is no whole number");
    }
    // The social id is optional: with three arguments the player's SocialId keeps its default.
    if (line.args.size() > 3) {
        player.SocialId = line.args[3];
    }
    const auto core = EmbeddedCore(kServerAddPlayer);
    // Runs on a worker for the same reason as the gift, with its own copies of the core and the
    // player.
    const auto added = Async::RunOnWorker([core, player] { return core->AddOrUpdatePlayer(player); });
    const auto result = co_await added;
    if (!result) {
        throw ScriptFailure::Error(std::string(kServerAddPlayer) + ": " + result.Error());
    }
}

}  // namespace

Subscription EmbeddedGameServerCommands::Register(Automation::CommandRegistry& registry) {
    // The two numbers are the least and most arguments. They must stay in step with the handlers,
    // which read the first three unconditionally.
    registry.Register(kServerGift, std::string(kServerGift) + " TYPE ID AMOUNT", 3, 3, &ServerGift);
    registry.Register(kServerAddPlayer, std::string(kServerAddPlayer) + " USERID TOWNNAME LEVEL [SOCIALID]",
                      3, 4, &ServerAddPlayer);
    // The registry is captured by reference, so it must outlive the subscription.
    return Subscription([&registry] {
        registry.Unregister(kServerGift);
        registry.Unregister(kServerAddPlayer);
    });
}

}  // namespace Platform::Services::GameServer
