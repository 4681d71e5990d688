#pragma once

#include <utility>

#include "Common/Option/Option.h"
#include "Quillmoor/VIP/Commands/VIPSaveCommandBase.h"

namespace Tarnwick::Quillmoor::VIP {

// Records whether the end popup was shown; none removes the member.
class SetHasSeenVIPEndedUICommand final : public VIPSaveCommandBase {
public:
    explicit SetHasSeenVIPEndedUICommand(Tarnwick::Common::Option<bool> hasSeenEndUI)
        : hasSeenEndUI_(std::move(hasSeenEndUI)) {}

protected:
    void Execute(VIPSave& save) override;

private:
    Tarnwick::Common::Option<bool> hasSeenEndUI_;
};

}  // namespace Tarnwick::Quillmoor::VIP
