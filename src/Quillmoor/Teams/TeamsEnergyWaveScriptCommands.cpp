/*
 * Registers script commands that drive the energy wave controller, a dump of its cached state, and
 * a preview of the reward screen. A command line arrives in a handler, which resolves the
 * controller through its Lazy and either acts at once or wraps the operation in Logged and passes
 * it to Play. The operations and the popup share one lifetime token, which Dispose cancels.
 * Initialize must run before the commands exist, and Dispose must run before the object goes,
 * because the handlers capture this.
 */
#include "Quillmoor/Teams/TeamsEnergyWaveScriptCommands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Teams/IReadOnlyTeamsEnergyWave.h"
#include "Quillmoor/Teams/TeamsEnergyWaveController.h"
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"
#include "Quillmoor/Teams/TeamsScriptPlay.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIRoot.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Json = nlohmann::ordered_json;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Ext = TeamsEnergyWaveExtensions;

// Takes the action by value because the coroutine can outlive the script line it came from. The
// line is logged only if the operation ends without throwing.
Task<> Logged(std::string action, Task<> operation) {
    co_await operation;
    Platform::Engine::Debug::Log(std::string(TeamsEnergyWaveScriptCommands::CommandName) + " " + action +
                                 ": done");
}

// Drops the wave that the update yields, so that the result fits the Task<> taken by Logged. The
// controller is held by value, which keeps it alive across the await.
Task<> Refresh(std::shared_ptr<TeamsEnergyWaveController> controller, CancellationToken ct) {
    auto refresh = controller->UpdateTeamsEnergyWave(ct);
    co_await refresh;
}

// Starts from the values for no wave and overwrites them when one is cached, so the dump has the
// same keys in either case.
Json Describe(const TeamsEnergyWaveController& controller) {
    Json dump = {{"wave", nullptr},
                 {"active", false},
                 {"onCooldown", false},
                 {"canContribute", false},
                 {"canCollect", false},
                 {"lastSeen", nullptr},
                 {"singleReward", controller.GetEnergyWaveSingleRewardAmount()}};
    // Ranging over an option runs the body once when it holds a value and not at all when empty;
    // the loops over time, profile, name and last-seen mark work the same way.
    for (const auto& wave : controller.CurrentEnergyWave().Value()) {
        Json users = Json::array();
        for (const auto& user : wave->Users()) {
            // The state is written as its number, so combined flags stay visible.
            Json entry = {{"userId", user->UserId()},
                          {"state", static_cast<int32_t>(user->State())},
                          {"contributionTime", nullptr},
                          {"townName", nullptr}};
            for (const auto& time : user->ContributionTime()) {
                entry["contributionTime"] = time.ToUnixTimeSeconds();
            }
            for (const auto& profile : user->Profile()) {
                for (const auto& name : profile->TownName()) {
                    entry["townName"] = name;
                }
            }
            users.push_back(std::move(entry));
        }
        // Each inner pair begins with a string, which is what makes nlohmann build an object here
        // rather than an array.
        dump["wave"] = {
            {"startTime", wave->StartTime().ToUnixTimeSeconds()},
            {"end", Ext::GetEnergyWaveEndTime(*wave).ToUnixTimeSeconds()},
            {"cooldownEnd", Ext::GetCooldownEndTime(*wave).ToUnixTimeSeconds()},
            {"users", std::move(users)},
            {"contributors", Ext::GetContributorsCount(*wave)},
            {"reward", Ext::GetRewardAmount(*wave, controller.GetEnergyWaveSingleRewardAmount())}};
        // Read once, so that active and onCooldown are judged at the same instant.
        const Platform::DateTime now = controller.Now();
        dump["active"] = controller.IsEnergyWaveActive(*wave, now);
        dump["onCooldown"] = controller.IsEnergyWaveOnCooldown(*wave, now);
        dump["canContribute"] = controller.CanCurrentUserContribute(*wave);
        dump["canCollect"] = controller.HasCurrentUserRewardToClaim(*wave);
    }
    // Outside the wave loop, so the mark is dumped even when no wave is cached.
    for (const auto& seen : controller.GetLastSeenEnergyWaveDateTime()) {
        dump["lastSeen"] = seen.ToIsoString();
    }
    return dump;
}

// A whole number of energy, 0 or more.
int32_t Amount(const std::string& text) {
    int32_t value = 0;
    // from_chars stops at the first character it cannot use, hence the check that it reached the
    // end: "12x" parses 12 but is refused. Empty text and "+5" fail as invalid, "3000000000" as
    // out of range for 32 bits, and "-5" parses but falls to the sign check.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
        throw Platform::Automation::ScriptFailure::Error(
            std::string(TeamsEnergyWaveScriptCommands::RewardPopupCommandName) +
            ": the energy must be a whole number of 0 or more, not '" + text + "'");
    }
    return value;
}

}  // namespace

TeamsEnergyWaveScriptCommands::TeamsEnergyWaveScriptCommands(
    Platform::Di::Lazy<TeamsEnergyWaveController> energyWaveController,
    Platform::Di::Lazy<Tarnwick::UI::IUIRootController> uiRootController,
    Platform::Di::Lazy<Haptics::IHapticsController> hapticsController)
    : energyWaveController_(std::move(energyWaveController)),
      uiRootController_(std::move(uiRootController)),
      hapticsController_(std::move(hapticsController)) {}

// Covers an owner that never called Dispose; after an earlier Dispose the commands are not
// unregistered a second time.
TeamsEnergyWaveScriptCommands::~TeamsEnergyWaveScriptCommands() {
    Dispose();
}

// Ties the wait to the lifetime token, so a script line does not go on waiting on a disposed
// object.
Task<> TeamsEnergyWaveScriptCommands::Play(Task<> operation) {
    return PlayUntilDoneOrScreen(std::move(operation), uiRootController_.Value(), lifetime_.Token());
}

void TeamsEnergyWaveScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    // Copied into the handlers, so they all pass on the token that Dispose cancels.
    const CancellationToken token = lifetime_.Token();
    // The handlers index line.args without a size check and rely on the counts given at
    // registration: 1 here, 2 for the popup.
    registry.Register(CommandName, std::string(CommandName) + " refresh|cheer|collect|seen", 1, 1,
                      [this, token](Platform::Automation::ScriptContext& /*context*/,
                                    const Platform::Automation::ScriptLine& line) {
                          const std::string& action = line.args[0];
                          // Resolved when a command runs, not in Initialize, so registering does
                          // not force the controller into being.
                          const auto controller = energyWaveController_.Value();
                          // Marking the card seen is a plain call with nothing to await, so it
                          // bypasses Logged and writes no "done" line.
                          if (action == "seen") {
                              controller->NotifyEnergyWaveSeen();
                              return Task<>::CompletedTask();
                          }
                          if (action == "refresh") {
                              return Play(Logged(action, Refresh(controller, token)));
                          }
                          if (action == "cheer") {
                              return Play(Logged(action, controller->CreateOrContributeToEnergyWave(token)));
                          }
                          if (action == "collect") {
                              return Play(Logged(action, controller->CollectEnergyWaveReward(token)));
                          }
                          throw Platform::Automation::ScriptFailure::Error(
                              std::string(CommandName) +
                              ": the action is refresh, cheer, collect or seen, not '" + action + "'");
                      });
    registry.Register(
        RewardPopupCommandName, std::string(RewardPopupCommandName) + " REWARD BEFORE", 2, 2,
        [this, token](Platform::Automation::ScriptContext& /*context*/,
                      const Platform::Automation::ScriptLine& line) {
            // Both amounts are read before the screen is asked for, so a bad second argument fails
            // the line without opening anything.
            const int32_t reward = Amount(line.args[0]);
            const int32_t before = Amount(line.args[1]);
            (void)uiRootController_.Value()->ShowUI<TeamsEnergyWaveRewardUIRoot>(
                std::make_shared<TeamsEnergyWaveRewardUIHandle>(reward, before, hapticsController_.Value()),
                token, {}, true);
            return Task<>::CompletedTask();
        });
    // Tells Dispose that both commands are in the global registry; the dump has its own
    // subscription.
    registered_ = true;
    dump_ = registry.RegisterDump(DumpCommandName,
                                  [this] { return Describe(*energyWaveController_.Value()).dump(2); });
}

void TeamsEnergyWaveScriptCommands::Dispose() {
    // Cancelled first, so operations still running are told to stop before their commands are
    // withdrawn.
    lifetime_.Cancel();
    dump_.Dispose();
    // The exchange clears the flag as it reads it, so repeated calls, including the one from the
    // destructor, unregister once.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
        Platform::Automation::CommandRegistry::Global().Unregister(RewardPopupCommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
