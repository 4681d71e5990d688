/*
 * Gives automation scripts a view of the team feed: one command marks it as seen, and a dump
 * writes it as JSON. The dump walks the messages the timeline controller last published, turns
 * each into an entry through its concrete interface, then adds the unseen flag, the badges and the
 * state of the open view. It reads what is held and asks for no refresh, so it shows the feed as
 * of the last one. Both callbacks capture this object raw and stay registered until Dispose.
 */
#include "Quillmoor/Teams/Timeline/TeamsFeedScriptCommands.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Teams/Gifting/IReadOnlyTeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpRequestTimelineMessage.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpTimelineMessage.h"
#include "Quillmoor/Teams/ITeamsNotificationController.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineEnergyWaveEndedMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineEnergyWaveStartedMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineFullTeamMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineGiftingThankYouMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineJoinMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMembersMilestoneMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelinePromotionMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineTeamCreationMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineController.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineViewDump.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

namespace {

using Json = nlohmann::ordered_json;

// A missing profile and a profile without a town name both give JSON null, so callers need no
// check of their own.
Json TownName(const std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile>& profile) {
    if (!profile) {
        return nullptr;
    }
    return profile->TownName().Match([](const std::string& name) { return Json(name); },
                                     [] { return Json(); });
}

// The message key a message came from, the player it names and its count.
Json Describe(const ITeamsTimelineMessage& message) {
    // These four keys are in each entry, null where the kind has nothing to put there, and the
    // ordered JSON type keeps them in this sequence.
    Json entry = {
        {"kind", nullptr}, {"time", message.Time().ToIsoString()}, {"player", nullptr}, {"count", nullptr}};
    // The message interfaces derive virtually from the base, which rules out a static_cast down;
    // the type is found by trying each in turn, and the first match wins.
    if (const auto* created = dynamic_cast<const ITeamsTimelineTeamCreationMessage*>(&message)) {
        entry["kind"] = "TeamCreation";
        entry["player"] = TownName(created->PublicProfile());
    } else if (const auto* joined = dynamic_cast<const ITeamsTimelineJoinMessage*>(&message)) {
        entry["kind"] = "Join";
        entry["player"] = TownName(joined->PublicProfile());
    } else if (const auto* milestone = dynamic_cast<const ITeamsTimelineMembersMilestoneMessage*>(&message)) {
        // The suffix is fixed, so a milestone of 10 gives kind "10thJoin" and count 10.
        entry["kind"] = std::to_string(milestone->MilestoneCount()) + "thJoin";
        entry["count"] = milestone->MilestoneCount();
    } else if (dynamic_cast<const ITeamsTimelineFullTeamMessage*>(&message) != nullptr) {
        entry["kind"] = "FullTeam";
    } else if (const auto* promotion = dynamic_cast<const ITeamsTimelinePromotionMessage*>(&message)) {
        entry["kind"] = "Promotion";
        // The player is the new leader; the old leader's name is not written.
        entry["player"] = TownName(promotion->NewLeader());
    } else if (const auto* started = dynamic_cast<const ITeamsTimelineEnergyWaveStartedMessage*>(&message)) {
        entry["kind"] = "CheerStart";
        entry["player"] = started->PlayerName().Match([](const std::string& name) { return Json(name); },
                                                      [] { return Json(); });
    } else if (dynamic_cast<const ITeamsTimelineEnergyWaveEndedMessage*>(&message) != nullptr) {
        entry["kind"] = "CheerEnd";
    } else if (const auto* thanks = dynamic_cast<const ITeamsTimelineGiftingThankYouMessage*>(&message)) {
        entry["kind"] = "TeamGiftingThankYou";
        entry["player"] = TownName(thanks->PublicProfile());
    } else if (const auto* request =
                   dynamic_cast<const Gifting::ITeamsGiftingHelpRequestTimelineMessage*>(&message)) {
        entry["kind"] = "GiftingHelpRequest";
        // The profile is optional here; an absent one becomes a null pointer, which TownName turns
        // into JSON null.
        entry["player"] = TownName(request->PlayerProfile().GetOrElse(nullptr));
        // The keys from here to helpsRequired exist on help requests only, so a script has to
        // expect them to be absent elsewhere.
        entry["own"] = request->IsOwnPlayer();
        entry["canHelp"] = request->CanHelp();
        entry["item"] = request->HelpRequest()->RequestedItem()->ID();
        entry["helps"] = request->HelpRequest()->Helpers().size();
        entry["helpsRequired"] = request->HelpRequest()->RequiredHelps();
    } else if (const auto* help = dynamic_cast<const Gifting::ITeamsGiftingHelpTimelineMessage*>(&message)) {
        entry["kind"] = "GiftingHelp";
        entry["player"] = TownName(help->PlayerProfile().GetOrElse(nullptr));
    }
    // A message of a type not tried above keeps a null kind but still shows its time, so it stays
    // visible in the dump.
    return entry;
}

}  // namespace

// The shared pointers passed in are kept as weak ones, so these commands do not prolong the life
// of either controller.
TeamsFeedScriptCommands::TeamsFeedScriptCommands(
    std::shared_ptr<TeamsTimelineController> timelineController,
    std::shared_ptr<ITeamsNotificationController> notificationController)
    : timelineController_(std::move(timelineController)),
      notificationController_(std::move(notificationController)) {}

TeamsFeedScriptCommands::~TeamsFeedScriptCommands() {
    Dispose();
}

void TeamsFeedScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    registry.Register(SeenCommandName, SeenCommandName, 0, 0,
                      [this](Platform::Automation::ScriptContext& /*context*/,
                             const Platform::Automation::ScriptLine& /*line*/) {
                          // With the controller gone the command does nothing and still succeeds.
                          if (const auto feed = timelineController_.lock()) {
                              feed->NotifyTimelineMessagesSeen();
                          }
                          return Platform::Async::Task<>::CompletedTask();
                      });
    registered_ = true;
    dump_ = registry.RegisterDump(DumpCommandName, [this] {
        // These defaults are what a script reads when a controller is gone: no messages, nothing
        // unseen, a null last look and empty flags.
        Json dump = {
            {"messages", Json::array()}, {"unseen", false}, {"lastSeen", nullptr}, {"flags", Json::object()}};
        if (const auto feed = timelineController_.lock()) {
            for (const auto& message : feed->Messages().Value()) {
                dump["messages"].push_back(Describe(*message));
            }
            dump["unseen"] = feed->HasUserUnseenMessages().Value();
            // The option is walked like a list of at most one value, so lastSeen stays null when
            // no look is recorded.
            for (const auto& seen : feed->MessagesLastSeen()) {
                dump["lastSeen"] = seen.ToIsoString();
            }
        }
        // Locked apart from the feed, so the badges are still dumped when the timeline controller
        // is gone, and the other way round.
        if (const auto badges = notificationController_.lock()) {
            dump["flags"] = {{"general", badges->HasPendingGeneralNotifications().Value()},
                             {"gifting", badges->HasPendingGiftingNotifications().Value()},
                             {"energyWave", badges->HasPendingEnergyWaveNotifications().Value()},
                             {"any", badges->HasPendingNotifications().Value()}};
        }
        // Added outside both locks, as the view's state does not come from either controller.
        dump["view"] = TeamsTimelineViewDump::Dump();
        return dump.dump(2);
    });
}

void TeamsFeedScriptCommands::Dispose() {
    dump_.Dispose();
    // Clearing the flag while reading it lets Dispose run twice, by hand and from the destructor,
    // with a single Unregister.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(SeenCommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
