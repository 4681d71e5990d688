#pragma once

#include <optional>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyVIPDailyGemsSave.h"

namespace Tarnwick::Quillmoor::VIP {

// The daily-gems record inside the VIP sub-save; unknown members are kept.
class VIPDailyGemsSave final : public IReadOnlyVIPDailyGemsSave {
public:
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastClaimed() const override;
    // None removes the member.
    void SetLastClaimed(const Tarnwick::Common::Option<Platform::DateTime>& value);

    static const Platform::Json::ClassContract<VIPDailyGemsSave>& JsonContract();

private:
    std::optional<Platform::DateTime> lastClaimed_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::VIP
