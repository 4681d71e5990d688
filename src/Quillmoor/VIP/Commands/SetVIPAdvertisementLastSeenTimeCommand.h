#pragma once

#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/VIP/Commands/VIPSaveCommandBase.h"

namespace Tarnwick::Quillmoor::VIP {

// Records when the VIP advertisement was last shown; none removes the member.
class SetVIPAdvertisementLastSeenTimeCommand final : public VIPSaveCommandBase {
public:
    explicit SetVIPAdvertisementLastSeenTimeCommand(Tarnwick::Common::Option<Platform::DateTime> lastSeenTime)
        : lastSeenTime_(std::move(lastSeenTime)) {}

protected:
    void Execute(VIPSave& save) override;

private:
    Tarnwick::Common::Option<Platform::DateTime> lastSeenTime_;
};

}  // namespace Tarnwick::Quillmoor::VIP
