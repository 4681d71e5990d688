#pragma once

#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/VIP/Commands/VIPDailyGemsSaveCommandBase.h"

namespace Tarnwick::Quillmoor::VIP {

// Records when daily gems were last paid; none removes the member.
class SetLastClaimedDateTimeCommand final : public VIPDailyGemsSaveCommandBase {
public:
    explicit SetLastClaimedDateTimeCommand(Tarnwick::Common::Option<Platform::DateTime> dateTime)
        : dateTime_(std::move(dateTime)) {}

protected:
    void Execute(VIPDailyGemsSave& save) override;

private:
    Tarnwick::Common::Option<Platform::DateTime> dateTime_;
};

}  // namespace Tarnwick::Quillmoor::VIP
