#pragma once

#include <memory>
#include <optional>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyVIPSave.h"
#include "Quillmoor/GameSave/VIPDailyGemsSave.h"
#include "Quillmoor/VIP/Save/VIPConfig.h"

namespace Tarnwick::Quillmoor::VIP {

// The VIP pass's sub-save. Absent members are left out; members this class does not know are kept as
// they were read and written back unchanged. Setting none removes a member.
class VIPSave : public IReadOnlyVIPSave {
public:
    using TimeOption = Tarnwick::Common::Option<Platform::DateTime>;

    [[nodiscard]] TimeOption StartTime() const override;
    void SetStartTime(const TimeOption& value);
    [[nodiscard]] TimeOption ExpiryTime() const override;
    void SetExpiryTime(const TimeOption& value);

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IReadOnlyVIPDailyGemsSave>> DailyGemsSave()
        const override;
    // The stored record itself, for changing it in place.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<VIPDailyGemsSave>> EditDailyGemsSave();
    void SetDailyGemsSave(const Tarnwick::Common::Option<std::shared_ptr<VIPDailyGemsSave>>& value);

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IVIPConfig>> ActiveConfig() const override;
    void SetActiveConfig(const Tarnwick::Common::Option<VIPConfig>& value);

    [[nodiscard]] Tarnwick::Common::Option<bool> HasSeenEndUI() const override;
    void SetHasSeenEndUI(const Tarnwick::Common::Option<bool>& value);
    [[nodiscard]] TimeOption AdvertisementLastSeenTime() const override;
    void SetAdvertisementLastSeenTime(const TimeOption& value);

    static const Platform::Json::ClassContract<VIPSave>& JsonContract();

private:
    std::optional<Platform::DateTime> startTime_;
    std::optional<Platform::DateTime> expiryTime_;
    std::shared_ptr<VIPDailyGemsSave> dailyGemsSave_;
    std::shared_ptr<VIPConfig> activeConfig_;
    std::optional<bool> hasSeenEndUI_;
    std::optional<Platform::DateTime> advertisementLastSeenTime_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::VIP
