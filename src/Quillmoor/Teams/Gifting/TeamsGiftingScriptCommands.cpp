/*
 * Lets an automation script play team gifting and read its state back as JSON. Initialize
 * registers a command for the gifting actions, one for the popup and a dump. Actions log ok or
 * failed, and those that run as a task go through Play, which remembers the latest in
 * lastOperation_. The dump waits for that task for a limited time before it reads the state. The
 * tasks share the token of lifetime_, which Dispose cancels before it removes the commands.
 */
#include "Quillmoor/Teams/Gifting/TeamsGiftingScriptCommands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <functional>
#include <string>
#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/TimeoutException.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingFlowController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingService.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingTimeSkipController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingConfigOptionExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItem.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRequestUIRoot.h"
#include "Quillmoor/Teams/TeamsScriptPlay.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using Json = nlohmann::ordered_json;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Automation::ScriptFailure;
using ServicePtr = std::shared_ptr<ITeamsGiftingService>;

// How long a dump waits for the last gifting command to end.
constexpr double DumpWaitSeconds = 20;

void Report(const std::string& action, bool ok) {
    Platform::Engine::Debug::Log(std::string(TeamsGiftingScriptCommands::CommandName) + " " + action + ": " +
                                 (ok ? "ok" : "failed"));
}

// Accepts the text only if it is a number from end to end: "12a" parses as 12 but stops before the
// "a", so it is refused. Empty text and values too large for int32_t come back as an error code,
// and 0 fails the last test.
int32_t ReadHelps(const std::string& text) {
    int32_t helps = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), helps);
    if (ec != std::errc() || end != text.data() + text.size() || helps < 1) {
        throw ScriptFailure::Error("gifting ask: the helps must be a whole number of 1 or more, not '" +
                                   text + "'");
    }
    return helps;
}

using ControllerPtr = std::shared_ptr<TeamsGiftingController>;
using RequestPtr = ITeamsGiftingController::RequestPtr;

// Takes its arguments by value because the coroutine may still be suspended when the command
// handler has returned. The item may come from the offer or be made up by the script; both go
// through the same request.
Task<> Ask(ControllerPtr controller, std::string action,
           std::shared_ptr<const ITeamsGiftingRecommendedItem> item, CancellationToken ct) {
    auto call = controller->RequestHelp(std::move(item), ct);
    Report(action, co_await call);
}

// The first listed request that `pick` takes.
Task<RequestPtr> Find(ControllerPtr controller,
                      std::function<bool(const IReadOnlyTeamsGiftingHelpRequest&)> pick,
                      CancellationToken ct) {
    auto listing = controller->GetHelpRequestsCached(ct);
    const auto requests = co_await listing;
    for (const auto& request : requests) {
        if (pick(*request)) {
            co_return request;
        }
    }
    // A null pointer tells the caller that no request matched, which includes an empty listing.
    co_return RequestPtr();
}

// Helps the first request that fits. With a requester given, the user id must match exactly and
// ownId is not consulted; with none given, the first request by somebody else is taken.
Task<> Give(ControllerPtr controller, std::string ownId, std::string requester, CancellationToken ct) {
    auto found = Find(
        controller,
        [ownId, requester](const IReadOnlyTeamsGiftingHelpRequest& request) {
            const std::string& asker = request.Identifier().RequesterUserID;
            return requester.empty() ? asker != ownId : asker == requester;
        },
        ct);
    const RequestPtr chosen = co_await found;
    // Nothing to help is a state of the game, not a mistake in the script, so it is logged as
    // failed and the task ends without an exception.
    if (!chosen) {
        Platform::Engine::Debug::LogWarning("gifting give: no request to help");
        Report("give", false);
        co_return;
    }
    auto call = controller->GiveHelp(chosen, ct);
    const auto [helped, coins] = co_await call;
    Report("give", helped);
}

// Cancels or claims the player's own request.
Task<> OnOwn(ControllerPtr controller, std::string ownId, bool claim, CancellationToken ct) {
    // Names the action in the warning and in the report, so both carry the word the script used.
    const char* action = claim ? "claim" : "cancel";
    auto found = Find(
        controller,
        [ownId](const IReadOnlyTeamsGiftingHelpRequest& request) {
            return request.Identifier().RequesterUserID == ownId;
        },
        ct);
    const RequestPtr own = co_await found;
    if (!own) {
        Platform::Engine::Debug::LogWarning(std::string("gifting ") + action + ": the player has no request");
        Report(action, false);
        co_return;
    }
    if (claim) {
        auto call = controller->ClaimHelpRequest(own, ct);
        Report(action, co_await call);
    } else {
        auto call = controller->CancelHelpRequest(own, ct);
        Report(action, co_await call);
    }
}

// Gives JSON null without an offer, otherwise an array in slot order: index 0 is slot 1 of the
// request command.
Json DescribeOffer(const ITeamsGiftingController::OfferOption& offer) {
    const auto current = offer.GetOrElse(nullptr);
    if (!current) {
        return nullptr;
    }
    Json slots = Json::array();
    // Listing addresses avoids copying the shared pointers; current keeps the offer alive during
    // the loop.
    for (const auto* item : {&current->First(), &current->Second(), &current->Third()}) {
        // nlohmann builds an object from a list of pairs that each start with a string, so this
        // appends one object with two keys.
        slots.push_back({{"item", (*item)->ItemData()->ID()}, {"helps", (*item)->RequiredHelps()}});
    }
    return slots;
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
    // The defaults go in first, so the dump has the same keys whether or not the player has a
    // teams or gifting save.
    Json dump = {{"lastHelpRequestTime", nullptr},
                 {"recommendedItems", nullptr},
                 {"hasSeenRequestPopupTutorial", false}};
    const auto teams = save.TeamsSave().GetOrElse(nullptr);
    if (!teams) {
        return dump;
    }
    for (const auto& gifting : teams->GiftingSave()) {
        {
            // With nothing to walk, this loop and the next leave the null defaults in place.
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

// Most values come from helpers that take the option itself, so they are written with or without a
// row. The null test on row makes isEnabled false when there is no configuration.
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
    // The decay time is read from the row directly and stays null without one.
    if (row) {
        dump["helpDecayTimeSeconds"] = row->HelpDecayTime().Ticks() / Platform::TimeSpan::TicksPerSecond;
    }
    return dump;
}

// A reference that yields no object counts as hidden.
bool IsShown(const Platform::Engine::ObjectRef<Platform::Engine::GameObject>& group) {
    const Platform::Engine::GameObject* object = group.Get();
    return object != nullptr && object->ActiveSelf();
}

// The request popup on screen, or null.
Json DescribePopup() {
    // Returns in its first turn, so with several popups loaded just the first one found is
    // described.
    for (const auto* popup : Platform::Engine::Object::FindObjectsOfType<UI::TeamsGiftingRequestUIRoot>()) {
        Json selected = nullptr;
        int slot = 1;
        for (const auto* toggle :
             {&popup->FirstItemToggle, &popup->SecondItemToggle, &popup->ThirdItemToggle}) {
            // Should more than one toggle be on, the last one wins; with none on, selected stays
            // null.
            if (const Platform::Ui::Toggle* control = toggle->Get(); control != nullptr && control->IsOn()) {
                selected = slot;
            }
            // Counts missing toggles as well, so the number still names the right slot: with no
            // first toggle and the second one on, selected is 2.
            ++slot;
        }
        const Platform::Ui::Button* request = popup->RequestButton.Get();
        // The panel is "cooldown" whenever the request group is not shown; the cooldown group
        // itself is not looked at.
        return {{"panel", IsShown(popup->RequestButtonUIGroup) ? "request" : "cooldown"},
                {"selected", selected},
                {"requestInteractable", request != nullptr && request->IsInteractable()},
                {"adSkipShown", IsShown(popup->CooldownSkipWithAdUIGroup)}};
    }
    return nullptr;
}

const char* NameOf(TeamsGiftingFlowRequestPopupResult result) {
    // Has no default branch, so compilers that warn about unhandled enumerators can point out a
    // new result. A value outside the enum ends up as "None".
    switch (result) {
        case TeamsGiftingFlowRequestPopupResult::HasRequestedHelp:
            return "HasRequestedHelp";
        case TeamsGiftingFlowRequestPopupResult::HasShownTeaser:
            return "HasShownTeaser";
        case TeamsGiftingFlowRequestPopupResult::None:
            break;
    }
    return "None";
}

// Logs the result once the popup flow has ended, which may be long after the command itself has
// returned.
Task<> Popup(std::shared_ptr<ITeamsGiftingFlowController> flow, CancellationToken ct) {
    auto shown = flow->ShowTeamsGiftingPopup(ct);
    const TeamsGiftingFlowRequestPopupResult result = co_await shown;
    Platform::Engine::Debug::Log(std::string(TeamsGiftingScriptCommands::PopupCommandName) + ": " +
                                 NameOf(result));
}

// Gathers the state in several steps with waits between them, so it is not a snapshot of one
// instant: the game can move on between the listing and the later fields. The arguments are copies
// for the same reason, as the coroutine may outlive the call that made it.
Task<std::string> Dump(ServicePtr service, ControllerPtr controller,
                       std::shared_ptr<ITeamsGiftingTimeSkipController> timeSkip,
                       std::shared_ptr<GameSave::IGameSaveController> save,
                       TeamsGiftingScriptCommands::ConfigOption config, Task<> lastOperation,
                       CancellationToken ct) {
    // IsValid is asked first so that an empty task is not queried. An operation that has already
    // ended is not awaited, so its failure does not reach the dump.
    if (lastOperation.IsValid() && !lastOperation.IsCompleted()) {
        // An operation held by a screen nobody answers would hold the dump for ever.
        try {
            // When the time runs out, the dump goes on and shows the state as it is with the
            // operation still pending. Just the timeout is caught; another exception from this
            // wait would end the dump.
            co_await Platform::Async::Timeout(lastOperation,
                                              Platform::TimeSpan::FromSeconds(DumpWaitSeconds));
        } catch (const Platform::Async::TimeoutException&) {
        }
    }
    Json dump = {{"requests", nullptr}};
    auto listing = service->GetRequests(ct);
    const auto state = co_await listing;
    for (const auto& current : state) {
        // Replaces the null from above, so a reader can tell "no state" (null) from "a state
        // without requests" (an empty array).
        dump["requests"] = Json::array();
        for (const auto& request : current->HelpRequests()) {
            dump["requests"].push_back(Describe(*request));
        }
    }
    dump["save"] = DescribeSave(*save->GetReadOnlySave());
    dump["config"] = DescribeConfig(config);
    dump["enabled"] = controller->IsFeatureEnabled();
    dump["offer"] = DescribeOffer(controller->GetRecommendedItems());
    auto active = controller->HasCurrentUserActiveHelpRequest(ct);
    dump["activeOwnRequest"] = co_await active;
    dump["claimable"] = controller->HasCurrentUserClaimableRequest().Value();
    // Written before the loop so that the key exists even if there is no time to report;
    // cooldownEnd below works the same way.
    dump["cachedUntil"] = nullptr;
    for (const auto& until : controller->CachedUntil()) {
        dump["cachedUntil"] = until.ToIsoString();
    }
    dump["cooldownEnd"] = nullptr;
    for (const auto& end : timeSkip->GetCooldownEndTime()) {
        dump["cooldownEnd"] = end.ToIsoString();
    }
    dump["skipPrice"] = timeSkip->GetTimeSkipCostInGems();
    dump["canSkipWithAd"] = timeSkip->CanTimeBeSkippedWithAd();
    dump["popup"] = DescribePopup();
    // Indents by two spaces; ordered_json keeps the keys in the order they were added.
    co_return dump.dump(2);
}

}  // namespace

// Stores the lazy handles without asking any of them for its value; that happens when a command or
// a dump runs, so this object can be built before the services are needed.
TeamsGiftingScriptCommands::TeamsGiftingScriptCommands(
    Platform::Di::Lazy<ITeamsGiftingService> giftingService,
    Platform::Di::Lazy<TeamsGiftingController> giftingController,
    Platform::Di::Lazy<Items::IItemSettingsAggregate> itemSettingsAggregate,
    Platform::Di::Lazy<ConfigOption> giftingConfig,
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController,
    Platform::Di::Lazy<OnlinePlay::IOnlinePlayController> onlinePlayController,
    Platform::Di::Lazy<Tarnwick::UI::IUIRootController> uiRootController,
    Platform::Di::Lazy<ITeamsGiftingFlowController> giftingFlowController,
    Platform::Di::Lazy<ITeamsGiftingTimeSkipController> timeSkipController)
    : giftingService_(std::move(giftingService)),
      giftingController_(std::move(giftingController)),
      itemSettingsAggregate_(std::move(itemSettingsAggregate)),
      giftingConfig_(std::move(giftingConfig)),
      gameSaveController_(std::move(gameSaveController)),
      onlinePlayController_(std::move(onlinePlayController)),
      uiRootController_(std::move(uiRootController)),
      giftingFlowController_(std::move(giftingFlowController)),
      timeSkipController_(std::move(timeSkipController)) {}

// The registered handlers capture this, so they must be gone from the registry before the object
// is. An earlier call to Dispose does no harm.
TeamsGiftingScriptCommands::~TeamsGiftingScriptCommands() {
    Dispose();
}

// The copy must be taken before the move. Each call replaces the previous task, so a dump waits
// for the newest operation and not for older ones still running.
Task<> TeamsGiftingScriptCommands::Play(Task<> operation) {
    lastOperation_ = operation;
    return PlayUntilDoneOrScreen(std::move(operation), uiRootController_.Value(), lifetime_.Token());
}

// Must be paired with Dispose, as the handlers hold this and a copy of the lifetime token.
void TeamsGiftingScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    const CancellationToken token = lifetime_.Token();
    using Platform::Automation::ScriptContext;
    using Platform::Automation::ScriptLine;
    registry.Register(
        CommandName,
        std::string(CommandName) +
            " ask ITEM HELPS | request SLOT | give [REQUESTER] | cancel | claim | new-offer",
        1, 3, [this, token](ScriptContext& /*context*/, const ScriptLine& line) -> Task<> {
            const std::string& action = line.args[0];
            // Counts what follows the action: "ask ITEM 3" has three arguments, so extra is 2. The
            // handler needs at least one argument, since args[0] is read above and the unsigned
            // subtraction would wrap on an empty list.
            const size_t extra = line.args.size() - 1;
            const auto controller = giftingController_.Value();
            const auto ownId = [this] {
                return onlinePlayController_.Value()->GetPlayerUserID().GetOrElse(std::string());
            };
            // Each branch tests the action and its argument count together, so "ask" with a single
            // argument falls through to the usage error at the end.
            if (action == "ask" && extra == 2) {
                const auto item =
                    itemSettingsAggregate_.Value()->GetItemSettings(line.args[1]).GetOrElse(nullptr);
                // A wrong name is a mistake in the script and throws, unlike a missing offer or
                // request, which is just reported as failed.
                if (!item) {
                    throw ScriptFailure::Error("gifting ask: no item is called '" + line.args[1] + "'");
                }
                // Builds a new item from the script's values, so neither the item nor its helps
                // has to be part of the current offer. ReadHelps runs before Play, so a bad number
                // throws without replacing lastOperation_.
                return Play(
                    Ask(controller, action,
                        std::make_shared<const TeamsGiftingRecommendedItem>(item, ReadHelps(line.args[2])),
                        token));
            }
            if (action == "request" && extra == 1) {
                const std::string& slot = line.args[1];
                // Checked as text, so forms such as "01" are refused and the choice below can
                // treat whatever is left as slot 3.
                if (slot != "1" && slot != "2" && slot != "3") {
                    throw ScriptFailure::Error("gifting request: the slot is 1, 2 or 3, not '" + slot + "'");
                }
                const auto offer = controller->GetRecommendedItems().GetOrElse(nullptr);
                if (!offer) {
                    Platform::Engine::Debug::LogWarning("gifting request: there is no offer");
                    Report(action, false);
                    return Task<>::CompletedTask();
                }
                // Refers to a pointer inside the offer; Ask takes its own copy, so the item
                // survives when offer goes out of scope.
                const auto& item = slot == "1"   ? offer->First()
                                   : slot == "2" ? offer->Second()
                                                 : offer->Third();
                return Play(Ask(controller, action, item, token));
            }
            if (action == "give" && extra <= 1) {
                // An empty requester stands for anyone but the player.
                return Play(Give(controller, ownId(), extra == 1 ? line.args[1] : std::string(), token));
            }
            if ((action == "cancel" || action == "claim") && extra == 0) {
                return Play(OnOwn(controller, ownId(), action == "claim", token));
            }
            if (action == "new-offer" && extra == 0) {
                // Finishes at once and bypasses Play, so a following dump still waits for the
                // operation before it. An empty result is reported as failed.
                Report(action, controller->UpdateRecommendedItems().HasValue());
                return Task<>::CompletedTask();
            }
            // Reached by unknown actions and by known ones with the wrong number of arguments,
            // which is why the message includes the count.
            throw ScriptFailure::Error(
                "gifting: the action is 'ask ITEM HELPS', 'request SLOT', 'give [REQUESTER]', 'cancel', "
                "'claim' or "
                "'new-offer', not '" +
                action + "' with " + std::to_string(extra) + " more");
        });
    registry.Register(PopupCommandName, PopupCommandName, 0, 0,
                      [this, token](ScriptContext& /*context*/, const ScriptLine& /*line*/) -> Task<> {
                          // Not waited for: the script answers the popup.
                          return PlayUntilDoneOrScreen(Popup(giftingFlowController_.Value(), token),
                                                       uiRootController_.Value(), token);
                      });
    // Tells Dispose that there are commands to remove.
    registered_ = true;
    // The handler reads lastOperation_ when a dump is asked for, not at registration, so it sees
    // the latest task. The configuration option is copied into the coroutine.
    dumpCommand_ = registry.RegisterAsyncDump(DumpCommandName, [this, token] {
        return Dump(giftingService_.Value(), giftingController_.Value(), timeSkipController_.Value(),
                    gameSaveController_.Value(), *giftingConfig_.Value(), lastOperation_, token);
    });
}

// Can be called repeatedly: the exchange clears the flag, so the commands are unregistered once.
// The token is cancelled first, so that running operations are told to stop before their commands
// disappear.
void TeamsGiftingScriptCommands::Dispose() {
    lifetime_.Cancel();
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
        Platform::Automation::CommandRegistry::Global().Unregister(PopupCommandName);
        // The dump is held by its subscription instead of being unregistered by name.
        dumpCommand_ = Platform::Subscription();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
