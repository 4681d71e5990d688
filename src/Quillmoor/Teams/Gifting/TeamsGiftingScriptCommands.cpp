#include "Quillmoor/Teams/Gifting/TeamsGiftingScriptCommands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingService.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingConfigOptionExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItem.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using Json = nlohmann::ordered_json;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Automation::ScriptFailure;
using ServicePtr = std::shared_ptr<ITeamsGiftingService>;

void Report(const std::string& action, bool ok) {
    Platform::Engine::Debug::Log(std::string(TeamsGiftingScriptCommands::CommandName) + " " + action + ": " +
                                 (ok ? "ok" : "failed"));
}

int32_t ReadHelps(const std::string& text) {
    int32_t helps = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), helps);
    if (ec != std::errc() || end != text.data() + text.size() || helps < 1) {
        throw ScriptFailure::Error("gifting ask: the helps must be a whole number of 1 or more, not '" +
                                   text + "'");
    }
    return helps;
}

Task<> Ask(ServicePtr service, std::shared_ptr<const ITeamsGiftingRecommendedItem> item,
           Platform::TimeSpan decay, CancellationToken ct) {
    auto call = service->AskHelp(std::move(item), decay, ct);
    const auto request = co_await call;
    Report("ask", request.HasValue());
}

Task<> Give(ServicePtr service, std::string ownId, std::string requester, CancellationToken ct) {
    auto listing = service->GetRequests(ct);
    const auto state = co_await listing;
    ITeamsGiftingService::RequestPtr chosen;
    for (const auto& current : state) {
        for (const auto& request : current->HelpRequests()) {
            const std::string& asker = request->Identifier().RequesterUserID;
            if (!chosen && (requester.empty() ? asker != ownId : asker == requester)) {
                chosen = request;
            }
        }
    }
    if (!chosen) {
        Platform::Engine::Debug::LogWarning("gifting give: no request to help");
        Report("give", false);
        co_return;
    }
    auto call = service->GiveHelp(chosen, ct);
    const auto helped = co_await call;
    Report("give", helped.HasValue());
}

Task<> Cancel(ServicePtr service, CancellationToken ct) {
    auto call = service->CancelHelp(ct);
    Report("cancel", co_await call);
}

Task<> Claim(ServicePtr service, CancellationToken ct) {
    auto call = service->ClaimRequest(ct);
    Report("claim", co_await call);
}

Json Describe(const IReadOnlyTeamsGiftingHelpRequest& request) {
    Json helpers = Json::array();
    for (const auto& helper : request.Helpers()) {
        helpers.push_back({{"userId", helper->UserID()}, {"time", helper->HelpTimeUtc().ToIsoString()}});
    }
    return {{"requester", request.Identifier().RequesterUserID},
            {"item", request.RequestedItem()->ID()},
            {"helpsRequired", request.RequiredHelps()},
            {"time", request.RequestTimeUtc().ToIsoString()},
            {"decay", request.DecayTimeUtc().ToIsoString()},
            {"helpers", std::move(helpers)},
            {"complete", TeamsGiftingHelpRequestExtensions::IsComplete(request)}};
}

Json DescribeSave(const GameSave::IReadOnlyPlayerSave& save) {
    Json dump = {{"lastHelpRequestTime", nullptr},
                 {"recommendedItems", nullptr},
                 {"hasSeenRequestPopupTutorial", false}};
    const auto teams = save.TeamsSave().GetOrElse(nullptr);
    if (!teams) {
        return dump;
    }
    for (const auto& gifting : teams->GiftingSave()) {
        {
            for (const auto& time : gifting->LastHelpRequestTime()) {
                dump["lastHelpRequestTime"] = time.ToIsoString();
            }
            for (const auto& items : gifting->RecommendedItems()) {
                dump["recommendedItems"] = Json{{"first", items->FirstItemId()},
                                                {"second", items->SecondItemId()},
                                                {"third", items->ThirdItemId()}};
            }
            dump["hasSeenRequestPopupTutorial"] = gifting->HasSeenRequestPopupTutorial();
        }
    }
    return dump;
}

Json DescribeConfig(const TeamsGiftingScriptCommands::ConfigOption& config) {
    const auto row = config.GetOrElse(nullptr);
    Json dump = {
        {"isEnabled", row && row->IsEnabled()},
        {"isSkipCooldownWithAdsEnabled",
         TeamsGiftingConfigOptionExtensions::IsSkipCooldownWithAdsEnabled(config)},
        {"helpCooldownTimeSeconds", TeamsGiftingConfigOptionExtensions::GetHelpCooldownTime(config).Ticks() /
                                        Platform::TimeSpan::TicksPerSecond},
        {"skipCooldownGemAmount", TeamsGiftingConfigOptionExtensions::GetSkipCooldownGemAmount(config)},
        {"helpDecayTimeSeconds", nullptr},
        {"helpingCoinsReward", TeamsGiftingConfigOptionExtensions::GetHelpingCoinsReward(config)}};
    if (row) {
        dump["helpDecayTimeSeconds"] = row->HelpDecayTime().Ticks() / Platform::TimeSpan::TicksPerSecond;
    }
    return dump;
}

Task<std::string> Dump(ServicePtr service, std::shared_ptr<GameSave::IGameSaveController> save,
                       TeamsGiftingScriptCommands::ConfigOption config, CancellationToken ct) {
    Json dump = {{"requests", nullptr}};
    auto listing = service->GetRequests(ct);
    const auto state = co_await listing;
    for (const auto& current : state) {
        dump["requests"] = Json::array();
        for (const auto& request : current->HelpRequests()) {
            dump["requests"].push_back(Describe(*request));
        }
    }
    dump["save"] = DescribeSave(*save->GetReadOnlySave());
    dump["config"] = DescribeConfig(config);
    co_return dump.dump(2);
}

}  // namespace

TeamsGiftingScriptCommands::TeamsGiftingScriptCommands(
    Platform::Di::Lazy<ITeamsGiftingService> giftingService,
    Platform::Di::Lazy<Items::IItemSettingsAggregate> itemSettingsAggregate,
    Platform::Di::Lazy<ConfigOption> giftingConfig,
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController,
    Platform::Di::Lazy<OnlinePlay::IOnlinePlayController> onlinePlayController)
    : giftingService_(std::move(giftingService)),
      itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      giftingConfig_(std::move(giftingConfig)),
      gameSaveController_(std::move(gameSaveController)),
      onlinePlayController_(std::move(onlinePlayController)) {}

TeamsGiftingScriptCommands::~TeamsGiftingScriptCommands() {
    Dispose();
}

void TeamsGiftingScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    const CancellationToken token = lifetime_.Token();
    using Platform::Automation::ScriptContext;
    using Platform::Automation::ScriptLine;
    registry.Register(
        CommandName, std::string(CommandName) + " ask ITEM HELPS | give [REQUESTER] | cancel | claim", 1, 3,
        [this, token](ScriptContext& /*context*/, const ScriptLine& line) -> Task<> {
            const std::string& action = line.args[0];
            const size_t extra = line.args.size() - 1;
            if (action == "ask" && extra == 2) {
                const auto item =
                    itemSettingsAggregate_.Value()->GetItemSettings(line.args[1]).GetOrElse(nullptr);
                if (!item) {
                    throw ScriptFailure::Error("gifting ask: no item is called '" + line.args[1] + "'");
                }
                const int32_t helps = ReadHelps(line.args[2]);
                const auto config = giftingConfig_.Value()->GetOrElse(nullptr);
                if (!config) {
                    Platform::Engine::Debug::LogWarning(
                        "gifting ask: no gifting configuration, so no decay time");
                    Report("ask", false);
                    return Task<>::CompletedTask();
                }
                return Ask(giftingService_.Value(),
                           std::make_shared<const TeamsGiftingRecommendedItem>(item, helps),
                           config->HelpDecayTime(), token);
            }
            if (action == "give" && extra <= 1) {
                const std::string ownId =
                    onlinePlayController_.Value()->GetPlayerUserID().GetOrElse(std::string());
                return Give(giftingService_.Value(), ownId, extra == 1 ? line.args[1] : std::string(), token);
            }
            if (action == "cancel" && extra == 0) {
                return Cancel(giftingService_.Value(), token);
            }
            if (action == "claim" && extra == 0) {
                return Claim(giftingService_.Value(), token);
            }
            throw ScriptFailure::Error(
                "gifting: the action is 'ask ITEM HELPS', 'give [REQUESTER]', 'cancel' or 'claim', not '" +
                action + "' with " + std::to_string(extra) + " more");
        });
    registered_ = true;
    dumpCommand_ = registry.RegisterAsyncDump(DumpCommandName, [this, token] {
        return Dump(giftingService_.Value(), gameSaveController_.Value(), *giftingConfig_.Value(), token);
    });
}

void TeamsGiftingScriptCommands::Dispose() {
    lifetime_.Cancel();
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
        dumpCommand_ = Platform::Subscription();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
