/*
 * Keeps a scheduled and a displayed list and writes both, with the next id, to a JSON file after
 * each change to them. Sending inserts into the scheduled list, which stays sorted by fire time.
 * Update moves the due entries from its front to the displayed list, saves, then hands each one to
 * the desktop notifier and the event. Channels live in memory only, so they must be registered
 * again in each run.
 */
#include "Platform/Services/Notifications/NotificationCenter.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/HookPhase.h"
#include "Platform/Services/Notifications/Detail/DesktopNotifier.h"

namespace Platform::Services::Notifications {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The local wall clock as the file keeps it: no zone suffix, so the text reads as the player's own time.
std::string WallClockText(DateTime time) {
    return time.SpecifyKind(DateTimeKind::Unspecified).ToIsoString();
}

// Only a UTC time is shifted; other kinds keep their clock reading and are just marked local. On a
// device at UTC+2, 10:00 UTC becomes 12:00, while an unspecified 10:00 stays 10:00. This lets fire
// times be compared by ticks with each other and with DateTime::Now().
DateTime AsLocal(DateTime time) {
    return time.Kind() == DateTimeKind::Utc ? time.ToLocalTime() : time.SpecifyKind(DateTimeKind::Local);
}

ordered_json ToJson(const NotificationEntry& entry) {
    const NotificationRecord& record = entry.Notification;
    return ordered_json{{"id", entry.Id},
                        {"channel", entry.Channel},
                        {"title", record.Title},
                        {"text", record.Text},
                        {"fireTime", WallClockText(record.FireTime)},
                        {"smallIcon", record.SmallIcon},
                        {"largeIcon", record.LargeIcon},
                        {"autoCancel", record.ShouldAutoCancel},
                        {"number", record.Number}};
}

// The id, channel and fire time are required: one bad item throws and rejects the whole list,
// which Load catches. The other members may be absent and then take the same defaults as a new
// record.
std::vector<NotificationEntry> EntriesFrom(const json& list) {
    std::vector<NotificationEntry> entries;
    if (!list.is_array()) {
        throw std::runtime_error("a list of notifications is not an array");
    }
    for (const auto& item : list) {
        NotificationEntry entry;
        entry.Id = item.at("id").get<int32_t>();
        entry.Channel = item.at("channel").get<std::string>();
        NotificationRecord& record = entry.Notification;
        record.Title = item.value("title", std::string());
        record.Text = item.value("text", std::string());
        const auto fireTime = DateTime::ParseIso(item.at("fireTime").get<std::string>());
        if (!fireTime) {
            throw std::runtime_error("a fire time is not a date-time");
        }
        // The file holds no zone, so the text is read as this device's local time: 09:00 still
        // means 09:00 after a restart in another zone.
        record.FireTime = fireTime->SpecifyKind(DateTimeKind::Local);
        record.SmallIcon = item.value("smallIcon", std::string());
        record.LargeIcon = item.value("largeIcon", std::string());
        record.ShouldAutoCancel = item.value("autoCancel", false);
        record.Number = item.value("number", -1);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Tells whether anything was erased, so that a cancel which matches nothing does not rewrite the
// file.
template <class List>
bool RemoveId(List& list, int32_t id) {
    const auto removed = std::erase_if(list, [id](const NotificationEntry& entry) { return entry.Id == id; });
    return removed > 0;
}

// Wraps from the largest int32_t to 1 instead of overflowing, so ids counted up from a positive
// start stay positive.
int32_t Following(int32_t id) {
    return id == std::numeric_limits<int32_t>::max() ? 1 : id + 1;
}

}  // namespace

NotificationCenter::NotificationCenter(std::filesystem::path file,
                                       std::shared_ptr<detail::DesktopNotifier> notifier)
    : file_(std::move(file)), notifier_(std::move(notifier)) {
    Load();
}

NotificationCenter::~NotificationCenter() = default;

std::shared_ptr<NotificationCenter> NotificationCenter::Shared() {
    static std::shared_ptr<NotificationCenter> shared;
    const std::filesystem::path file = Engine::Application::persistentDataPath() / FileName;
    if (!shared || shared->file_ != file) {
        // The old center is released before its successor is built; a caller that still holds it
        // keeps it alive.
        shared.reset();
        auto notifier =
            Engine::Application::IsHeadless() ? nullptr : std::make_shared<detail::DesktopNotifier>();
        shared = std::make_shared<NotificationCenter>(file, std::move(notifier));
        // The center holds the hook's registration, so a strong capture here would keep the center
        // alive for as long as the hook is registered. Locking also keeps it alive while Update
        // runs.
        std::weak_ptr<NotificationCenter> weak = shared;
        shared->frameHook_ = Engine::Application::AddFrameHook(Engine::HookPhase::PollEvents, [weak] {
            if (const auto center = weak.lock()) {
                center->Update();
            }
        });
    }
    return shared;
}

void NotificationCenter::RegisterChannel(NotificationChannel channel) {
    const auto same = std::find_if(channels_.begin(), channels_.end(),
                                   [&channel](const NotificationChannel& c) { return c.Id == channel.Id; });
    if (same != channels_.end()) {
        *same = std::move(channel);
    } else {
        channels_.push_back(std::move(channel));
    }
}

int32_t NotificationCenter::SendNotification(const NotificationRecord& notification,
                                             const std::string& channelId) {
    // Skip ids still in use after a wrap-around.
    const auto inUse = [this](int32_t id) {
        const auto has = [id](const NotificationEntry& entry) { return entry.Id == id; };
        return std::any_of(scheduled_.begin(), scheduled_.end(), has) ||
               std::any_of(displayed_.begin(), displayed_.end(), has);
    };
    // With nextId_ at 5 and ids 5 and 6 taken, the loop settles on 7 and nextId_ becomes 8.
    // nextId_ has to advance before Schedule, because the Save in there writes it to the file.
    int32_t id = nextId_;
    while (inUse(id)) {
        id = Following(id);
    }
    nextId_ = Following(id);
    Schedule(NotificationEntry{id, channelId, notification});
    return id;
}

void NotificationCenter::SendNotificationWithExplicitId(const NotificationRecord& notification,
                                                        const std::string& channelId, int32_t id) {
    // Clearing the id from both lists keeps it unique across them. nextId_ is left alone, since
    // SendNotification steps over ids in use.
    RemoveId(scheduled_, id);
    RemoveId(displayed_, id);
    Schedule(NotificationEntry{id, channelId, notification});
}

void NotificationCenter::Schedule(NotificationEntry entry) {
    entry.Notification.FireTime = AsLocal(entry.Notification.FireTime);
    // The binary search relies on scheduled_ being sorted. It inserts behind entries with equal
    // ticks, so notifications for the same moment come due in the order they were sent: a new 20
    // among 10, 20, 30 goes just before the 30.
    const auto later =
        std::upper_bound(scheduled_.begin(), scheduled_.end(), entry,
                         [](const NotificationEntry& a, const NotificationEntry& b) {
                             return a.Notification.FireTime.Ticks() < b.Notification.FireTime.Ticks();
                         });
    scheduled_.insert(later, std::move(entry));
    Save();
}

void NotificationCenter::CancelScheduledNotification(int32_t id) {
    if (RemoveId(scheduled_, id)) {
        Save();
    }
}

void NotificationCenter::CancelDisplayedNotification(int32_t id) {
    if (RemoveId(displayed_, id)) {
        Save();
    }
}

void NotificationCenter::CancelAllScheduledNotifications() {
    if (!scheduled_.empty()) {
        scheduled_.clear();
        Save();
    }
}

void NotificationCenter::CancelAllDisplayedNotifications() {
    if (!displayed_.empty()) {
        displayed_.clear();
        Save();
    }
}

void NotificationCenter::Update() {
    if (scheduled_.empty()) {
        return;
    }
    // One reading of the clock decides the whole batch. Because the list is sorted, the loop can
    // stop at the first entry that is still ahead.
    const int64_t now = DateTime::Now().Ticks();
    std::vector<NotificationEntry> due;
    while (!scheduled_.empty() && scheduled_.front().Notification.FireTime.Ticks() <= now) {
        due.push_back(std::move(scheduled_.front()));
        scheduled_.erase(scheduled_.begin());
    }
    if (due.empty()) {
        return;
    }
    // displayed_ gets copies and due stays separate, because a subscriber may send or cancel and
    // so change the member lists while the loop below runs. Saving comes before the callbacks, so
    // one that throws cannot keep the move out of the file.
    displayed_.insert(displayed_.end(), due.begin(), due.end());
    Save();
    for (const NotificationEntry& entry : due) {
        if (notifier_) {
            notifier_->Show(entry);
        }
        notificationReceived_.Invoke(entry);
    }
}

void NotificationCenter::Load() {
    // A missing file is the normal first start: the lists stay empty and no warning is logged.
    if (!Engine::Files::Exists(file_)) {
        return;
    }
    const auto read = Engine::Files::ReadAllText(file_);
    try {
        if (!read.ok) {
            throw std::runtime_error(read.error);
        }
        const json document = json::parse(read.text);
        // Everything is read into locals and the members are assigned only after the last step
        // that can throw, so a bad file never leaves them half loaded.
        auto scheduled = EntriesFrom(document.at("scheduled"));
        auto displayed = EntriesFrom(document.at("displayed"));
        // The order in the file is not relied on, since Schedule and Update need a sorted list.
        // Entries with equal times keep their file order.
        std::stable_sort(scheduled.begin(), scheduled.end(), [](const auto& a, const auto& b) {
            return a.Notification.FireTime.Ticks() < b.Notification.FireTime.Ticks();
        });
        const int32_t nextId = document.value("nextId", 1);
        scheduled_ = std::move(scheduled);
        displayed_ = std::move(displayed);
        nextId_ = nextId > 0 ? nextId : 1;
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning("The local notifications in " + file_.string() +
                                  " could not be read and start empty: " + error.what());
    }
}

// Rewrites the whole file. A failed write is only logged and the lists in memory stand, so the
// next change tries again with the full state.
void NotificationCenter::Save() const {
    ordered_json scheduled = ordered_json::array();
    for (const auto& entry : scheduled_) {
        scheduled.push_back(ToJson(entry));
    }
    ordered_json displayed = ordered_json::array();
    for (const auto& entry : displayed_) {
        displayed.push_back(ToJson(entry));
    }
    const ordered_json document{{"nextId", nextId_}, {"scheduled", scheduled}, {"displayed", displayed}};
    const auto written = Engine::Files::WriteAllText(file_, document.dump(2));
    if (!written.ok) {
        Engine::Debug::LogWarning("The local notifications could not be kept: " + written.error);
    }
}

}  // namespace Platform::Services::Notifications
