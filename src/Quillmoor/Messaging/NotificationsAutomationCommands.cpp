/*
 * Gives automation scripts one command that queues a notification and one that dumps the
 * notification state as JSON. Initialize registers both with the global registry, and Dispose
 * takes them out again. The schedule command goes through the manager, as handlers do. The dump
 * sets the manager's pending list beside the notification center's own lists and the file on disk,
 * so the three can be compared.
 */
#include "Quillmoor/Messaging/NotificationsAutomationCommands.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Engine/Files.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"
#include "Platform/Services/Notifications/NotificationCenter.h"
#include "Quillmoor/FirebaseCloudMessaging/IFirebaseCloudMessagingController.h"
#include "Quillmoor/Messaging/DefaultSerializer.h"
#include "Quillmoor/Messaging/GameNotificationsManager.h"

namespace Tarnwick::Quillmoor::Messaging {

namespace {

using Json = nlohmann::ordered_json;
namespace Notifications = Platform::Services::Notifications;

// Marks the time as local before formatting, so fire times and delivery times in the dump are
// written alike.
std::string LocalIso(Platform::DateTime time) {
    return time.SpecifyKind(Platform::DateTimeKind::Local).ToIsoString();
}

// Serves both the scheduled and the displayed list, which therefore have the same members.
Json Entries(const std::vector<Notifications::NotificationEntry>& entries) {
    Json list = Json::array();
    for (const auto& entry : entries) {
        list.push_back(Json{{"id", entry.Id},
                            {"channel", entry.Channel},
                            {"title", entry.Notification.Title},
                            {"body", entry.Notification.Text},
                            {"fireTime", LocalIso(entry.Notification.FireTime)},
                            {"number", entry.Notification.Number}});
    }
    return list;
}

// An empty option becomes JSON null, so the member stays in the dump instead of vanishing.
template <class T>
Json OrNull(const Tarnwick::Common::Option<T>& value) {
    return value.Match([](const T& some) { return Json(some); }, [] { return Json(); });
}

// The header of the notifications file as it is on disk.
Json FileHeader(const std::filesystem::path& file) {
    // The nulls tell the cases apart: a missing file leaves exists false, while an unreadable or
    // empty one sets it to true and leaves version and count null.
    Json header{{"exists", false}, {"version", nullptr}, {"count", nullptr}};
    if (!Platform::Engine::Files::Exists(file)) {
        return header;
    }
    header["exists"] = true;
    const auto read = Platform::Engine::Files::ReadAllText(file);
    if (!read.ok) {
        return header;
    }
    const std::string& bytes = read.text;
    if (!bytes.empty()) {
        // The cast to unsigned char keeps a byte of 128 or more from turning negative.
        header["version"] = static_cast<int>(static_cast<unsigned char>(bytes[0]));
    }
    // One version byte and four count bytes are needed; a shorter file reports its version only.
    if (bytes.size() >= 5) {
        uint32_t count = 0;
        for (int index = 0; index < 4; ++index) {
            // The lowest byte comes first: the bytes 3, 1, 0, 0 give 3 + 1 * 256 = 259.
            count |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[1 + index])) << (8 * index);
        }
        // Shown as a signed number, so four bytes of 255 appear as -1.
        header["count"] = static_cast<int32_t>(count);
    }
    return header;
}

double ParseSeconds(const std::string& text, const std::string& command) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole argument must be a number: "5s" stops before its end and is refused. The parser
    // accepts "inf" and "nan", so these need the separate finite check. Negative values pass.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds)) {
        throw Platform::Automation::ScriptFailure::Error(command + ": SECONDS is not a number: " + text);
    }
    return seconds;
}

}  // namespace

NotificationsAutomationCommands::NotificationsAutomationCommands(
    std::shared_ptr<GameNotificationsManager> manager,
    std::shared_ptr<Notifications::NotificationCenter> center, std::shared_ptr<DefaultSerializer> serializer,
    std::shared_ptr<FirebaseCloudMessaging::IFirebaseCloudMessagingController> cloudMessaging)
    : manager_(std::move(manager)),
      center_(std::move(center)),
      serializer_(std::move(serializer)),
      cloudMessaging_(std::move(cloudMessaging)) {}

// The dump callback points at this object, so it must leave the registry before the object goes.
NotificationsAutomationCommands::~NotificationsAutomationCommands() {
    Dispose();
}

void NotificationsAutomationCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    // The callback shares ownership of the manager and uses nothing else of this object.
    registry.Register(ScheduleCommandName, "schedule-notification TITLE BODY SECONDS", 3, 3,
                      [manager = manager_](Platform::Automation::ScriptContext&,
                                           const Platform::Automation::ScriptLine& line) {
                          // Parsed first, so a bad number fails the command before a notification
                          // is created.
                          const double seconds = ParseSeconds(line.args[2], line.command);
                          const auto notification = manager->CreateNotification();
                          // A handler skips this case quietly, but a script has to learn that
                          // nothing was queued, so the command fails.
                          if (!notification) {
                              throw Platform::Automation::ScriptFailure::Error(line.command +
                                                                               ": no notifications platform");
                          }
                          notification->SetTitle(line.args[0]);
                          notification->SetBody(line.args[1]);
                          // The delay counts from the moment the command runs, not from its
                          // registration.
                          notification->SetDeliveryTime(Platform::DateTime::Now().AddSeconds(seconds));
                          manager->ScheduleNotification(notification);
                          // The work is done synchronously, so the returned task is already
                          // complete.
                          return Platform::Async::Task<>::CompletedTask();
                      });
    // Set only after Register has returned, so Dispose does not remove a command that was not
    // added.
    scheduleRegistered_ = true;
    // The dump is ended through its subscription, whereas the schedule command is removed by name.
    dump_ = registry.RegisterDump(DumpCommandName, [this] { return ToJson(); });
}

void NotificationsAutomationCommands::Dispose() {
    dump_.Dispose();
    // The flag lets the destructor repeat an explicit Dispose without unregistering the name
    // again.
    if (std::exchange(scheduleRegistered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(ScheduleCommandName);
    }
}

// Builds the dump afresh on each call and changes none of the state it reports.
std::string NotificationsAutomationCommands::ToJson() const {
    Json channels = Json::array();
    for (const auto& channel : center_->Channels()) {
        channels.push_back(Json{{"id", channel.Id},
                                {"name", channel.Name},
                                {"description", channel.Description},
                                {"importance", static_cast<int>(channel.Importance)},
                                {"lockScreenVisibility", static_cast<int>(channel.LockScreenVisibility)}});
    }
    Json pending = Json::array();
    for (const auto& entry : manager_->PendingNotifications()) {
        const auto& notification = *entry->Notification();
        pending.push_back(Json{
            {"id", OrNull(notification.Id())},
            {"title", OrNull(notification.Title())},
            {"deliveryTime",
             notification.DeliveryTime().Match(
                 [](const Platform::DateTime& time) { return Json(LocalIso(time)); }, [] { return Json(); })},
            {"badge", OrNull(notification.BadgeNumber())}});
    }
    // The JSON type keeps insertion order, so the sections appear in the order of these
    // assignments.
    Json dump;
    dump["channels"] = std::move(channels);
    dump["scheduled"] = Entries(center_->Scheduled());
    dump["displayed"] = Entries(center_->Displayed());
    dump["manager"] = Json{{"inForeground", manager_->IsInForeground()}, {"pending", std::move(pending)}};
    dump["file"] = FileHeader(serializer_->Filename());
    // Reports only whether a token exists.
    dump["cloudMessaging"] =
        Json{{"registered", cloudMessaging_->IsRegistered()},
             {"hasToken", cloudMessaging_->GetToken().HasValue()},
             {"topics", Platform::Services::Firebase::FirebaseStandIn::SubscribedTopics()}};
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Messaging
