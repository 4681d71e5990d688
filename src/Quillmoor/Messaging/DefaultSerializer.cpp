/*
 * Saves pending notifications to a compact binary file and rebuilds them through the platform. The
 * file holds a version byte, a count and then the entries; the Put functions write the fields and
 * Reader takes them back, so both sides must keep the same order and widths. Parse reads the whole
 * file into SavedEntry values before any notification is created, so a damaged file gives an empty
 * list and never a partial one.
 */
#include "Quillmoor/Messaging/DefaultSerializer.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Files.h"
#include "Quillmoor/Messaging/IGameNotificationsPlatform.h"

namespace Tarnwick::Quillmoor::Messaging {

namespace {

using Tarnwick::Common::Option;

constexpr const char* kDamaged = "The notifications file is damaged and was ignored.";
// hasId, four empty texts, hasBadge, delivery ticks.
constexpr std::size_t kSmallestEntry = 1 + 4 + 1 + 8;

// Writes the lowest byte first whatever the machine's byte order: 258 becomes 02 01 00 00. Going
// through unsigned keeps the shifts well defined for negative values.
void PutInt32(std::string& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFFU));
    }
}

void PutInt64(std::string& out, int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFFU));
    }
}

// Writes the length in groups of seven bits, lowest first, with the high bit set while more
// follow, then the text. A length of 300 becomes AC 02. None and an empty text are written alike,
// as a single zero byte.
void PutText(std::string& out, const Option<std::string>& value) {
    const std::string text = value.GetOrElse(std::string());
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80U) {
        out.push_back(static_cast<char>((length & 0x7FU) | 0x80U));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
    out += text;
}

// A type of its own, so that Deserialize catches damage and lets other exceptions through.
class Damaged final : public std::runtime_error {
public:
    Damaged() : std::runtime_error(kDamaged) {}
};

// Reads the file's bytes; every read past the end is damage.
class Reader {
public:
    // Only views the bytes; the caller's string must outlive the reader.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    [[nodiscard]] std::size_t Left() const { return bytes_.size() - position_; }

    uint8_t Byte() {
        Need(1);
        return static_cast<uint8_t>(bytes_[position_++]);
    }
    bool Boolean() { return Byte() != 0; }
    int32_t Int32() {
        Need(4);
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // The step through uint8_t matters: a negative char widened directly would set all the
            // higher bits.
            bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[position_++])) << shift;
        }
        return static_cast<int32_t>(bits);
    }
    int64_t Int64() {
        Need(8);
        uint64_t bits = 0;
        for (int shift = 0; shift < 64; shift += 8) {
            bits |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[position_++])) << shift;
        }
        return static_cast<int64_t>(bits);
    }
    std::string Text() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five groups, at shifts 0 to 28, cover a 32-bit length. A sixth byte would need a
            // shift of 35, so it counts as damage.
            if (shift > 28) {
                throw Damaged();
            }
            const uint8_t part = Byte();
            length |= static_cast<uint32_t>(part & 0x7FU) << shift;
            if ((part & 0x80U) == 0) {
                break;
            }
        }
        // Needed because substr would quietly return a shorter text when the length runs past the
        // end.
        Need(length);
        std::string text(bytes_.substr(position_, length));
        position_ += length;
        return text;
    }

private:
    void Need(std::size_t count) const {
        // Compares with what is left instead of adding to the position, so a huge count cannot
        // overflow.
        if (count > Left()) {
            throw Damaged();
        }
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

// One entry as stored, held apart from the platform until the whole file has proved readable.
struct SavedEntry {
    Option<int32_t> id;
    std::string title;
    std::string body;
    std::string subtitle;
    std::string group;
    Option<int32_t> badge;
    int64_t deliveryTicks = 0;
};

std::vector<SavedEntry> Parse(std::string_view bytes) {
    Reader reader(bytes);
    reader.Byte();  // the version, which nothing reads differently yet
    const int32_t count = reader.Int32();
    std::vector<SavedEntry> entries;
    // A negative count is treated like zero: an empty list, not damage.
    if (count <= 0) {
        return entries;
    }
    // Each entry takes at least 14 bytes, so 28 remaining bytes allow at most 2 entries and a
    // count of 3 is refused. This comes before reserve, so a corrupt count cannot ask for a huge
    // allocation.
    if (static_cast<std::size_t>(count) > reader.Left() / kSmallestEntry) {
        throw Damaged();
    }
    entries.reserve(static_cast<std::size_t>(count));
    for (int32_t index = 0; index < count; ++index) {
        SavedEntry entry;
        // The flag says whether four id bytes follow; the badge is stored the same way.
        if (reader.Boolean()) {
            entry.id = reader.Int32();
        }
        entry.title = reader.Text();
        entry.body = reader.Text();
        entry.subtitle = reader.Text();
        entry.group = reader.Text();
        if (reader.Boolean()) {
            entry.badge = reader.Int32();
        }
        entry.deliveryTicks = reader.Int64();
        // Rejects ticks outside DateTime's range here, before Deserialize builds a time from them.
        if (entry.deliveryTicks < 0 || entry.deliveryTicks > Platform::DateTime::MaxTicks) {
            throw Damaged();
        }
        entries.push_back(std::move(entry));
    }
    // Bytes after the last counted entry are ignored.
    return entries;
}

}  // namespace

DefaultSerializer::DefaultSerializer(std::filesystem::path filename) : filename_(std::move(filename)) {}

void DefaultSerializer::Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) {
    // Entries go to their own buffer, because the count stands before them in the file and is
    // known only after those without a time are skipped.
    std::string entries;
    int32_t count = 0;
    for (const auto& pending : notifications) {
        const IGameNotification& notification = *pending->Notification();
        const auto deliveryTime = notification.DeliveryTime();
        if (!deliveryTime.HasValue()) {
            continue;  // nothing to schedule it by
        }
        const auto id = notification.Id();
        entries.push_back(id.HasValue() ? 1 : 0);
        id.MatchSome([&entries](int32_t value) { PutInt32(entries, value); });
        PutText(entries, notification.Title());
        PutText(entries, notification.Body());
        PutText(entries, notification.Subtitle());
        PutText(entries, notification.Group());
        const auto badge = notification.BadgeNumber();
        entries.push_back(badge.HasValue() ? 1 : 0);
        badge.MatchSome([&entries](int32_t value) { PutInt32(entries, value); });
        // Only the ticks are saved, not the time's kind; Deserialize restores them as local time.
        PutInt64(entries, deliveryTime.GetOrElse(Platform::DateTime()).Ticks());
        ++count;
    }
    std::string bytes;
    bytes.push_back(static_cast<char>(Version));
    PutInt32(bytes, count);
    bytes += entries;
    const auto written = Platform::Engine::Files::WriteAllText(filename_, bytes);
    // A failed write is logged and not reported to the caller.
    if (!written.ok) {
        TWDebug::LogError("The notifications file could not be written: " + written.error);
    }
}

// None means there was nothing saved: the file is missing or empty. An unreadable or damaged file
// gives an empty list with a warning instead, so callers can tell the two apart.
Option<std::vector<std::shared_ptr<IGameNotification>>> DefaultSerializer::Deserialize(
    IGameNotificationsPlatform& platform) {
    if (!Platform::Engine::Files::Exists(filename_)) {
        return {};
    }
    const auto read = Platform::Engine::Files::ReadAllText(filename_);
    // Only a successful read counts as empty; a failed one goes on and is handled as damage below.
    if (read.ok && read.text.empty()) {
        return {};
    }
    std::vector<SavedEntry> entries;
    try {
        if (!read.ok) {
            throw Damaged();
        }
        entries = Parse(read.text);
    } catch (const Damaged&) {
        TWDebug::LogWarning(kDamaged);
        return std::vector<std::shared_ptr<IGameNotification>>{};
    }
    std::vector<std::shared_ptr<IGameNotification>> notifications;
    notifications.reserve(entries.size());
    for (auto& entry : entries) {
        auto notification = platform.CreateNotification();
        // An entry the platform makes no notification for is left out, and the rest are still
        // restored.
        if (!notification) {
            continue;
        }
        // Without a saved id the new notification keeps its own state, and the platform can assign
        // an id when it is scheduled.
        if (entry.id.HasValue()) {
            notification->SetId(entry.id);
        }
        notification->SetTitle(std::move(entry.title));
        notification->SetBody(std::move(entry.body));
        notification->SetSubtitle(std::move(entry.subtitle));
        // On AndroidGameNotification this also sets the channel, replacing the default one given
        // at creation.
        notification->SetGroup(std::move(entry.group));
        if (entry.badge.HasValue()) {
            notification->SetBadgeNumber(entry.badge);
        }
        notification->SetDeliveryTime(Platform::DateTime(entry.deliveryTicks, Platform::DateTimeKind::Local));
        notifications.push_back(std::move(notification));
    }
    return notifications;
}

}  // namespace Tarnwick::Quillmoor::Messaging
