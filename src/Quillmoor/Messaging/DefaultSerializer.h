#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "Quillmoor/Messaging/IPendingNotificationsSerializer.h"

namespace Tarnwick::Quillmoor::Messaging {

// The notifications to schedule again, in a small binary file: a version byte, a count, and per entry
// the id, title, body, subtitle, group, badge and delivery time (local ticks). A damaged file reads as an
// empty list with a warning; a failed write is logged and loses only that file.
class DefaultSerializer final : public IPendingNotificationsSerializer {
public:
    static constexpr uint8_t Version = 0;
    static constexpr const char* FileName = "notifications.bin";

    explicit DefaultSerializer(std::filesystem::path filename);

    void Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) override;
    [[nodiscard]] Tarnwick::Common::Option<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(
        IGameNotificationsPlatform& platform) override;

    [[nodiscard]] const std::filesystem::path& Filename() const { return filename_; }

private:
    std::filesystem::path filename_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
