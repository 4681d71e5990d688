#pragma once

#include <memory>
#include <utility>

#include "Common/Option/Option.h"
#include "Quillmoor/VIP/Commands/VIPSaveCommandBase.h"

namespace Tarnwick::Quillmoor::VIP {

class IVIPConfig;

// Stores a copy of the settings of a new run; none, or settings that are no VIPConfig, remove them.
class SetActiveVIPConfigurationCommand final : public VIPSaveCommandBase {
public:
    explicit SetActiveVIPConfigurationCommand(
        Tarnwick::Common::Option<std::shared_ptr<const IVIPConfig>> config)
        : config_(std::move(config)) {}

protected:
    void Execute(VIPSave& save) override;

private:
    Tarnwick::Common::Option<std::shared_ptr<const IVIPConfig>> config_;
};

}  // namespace Tarnwick::Quillmoor::VIP
