#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/VIP/Commands/VIPSaveCommandBase.h"

namespace Tarnwick::Quillmoor::VIP {

// Sets the end of the pass, and in the same change the copy other players see in the public profile.
class SetVIPExpiryTimeCommand final : public VIPSaveCommandBase {
public:
    explicit SetVIPExpiryTimeCommand(Platform::DateTime expiryTime);

protected:
    void Execute(VIPSave& save) override;

private:
    Platform::DateTime expiryTime_;
};

}  // namespace Tarnwick::Quillmoor::VIP
