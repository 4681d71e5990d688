#pragma once

#include <string>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Shop/ShopSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop {

// Starts a bundle offer: the first saved bundle with exactly this identifier (appended when there is none)
// becomes seen and active with the new end time; a bought bundle stays bought. Without a bundle list
// nothing changes.
class StartBundleCommand final : public ShopSaveCommandBase {
public:
    StartBundleCommand(std::string identifier, const Platform::DateTime& endTime);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::ShopSave& save) override;

private:
    std::string identifier_;
    Platform::DateTime endTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Shop
