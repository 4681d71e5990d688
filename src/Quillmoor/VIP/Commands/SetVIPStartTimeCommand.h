/*
 * Carries a start time from construction to execution, when it is written into the VIP sub-save
 * that the base class passes to Execute.
 */
#pragma once

#include <utility>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/VIP/Commands/VIPSaveCommandBase.h"

namespace Tarnwick::Quillmoor::VIP {

// Sets the start of the current run.
class SetVIPStartTimeCommand final : public VIPSaveCommandBase {
public:
    explicit SetVIPStartTimeCommand(Platform::DateTime dateTime) : dateTime_(std::move(dateTime)) {}

protected:
    void Execute(VIPSave& save) override;

private:
    Platform::DateTime dateTime_;
};

}  // namespace Tarnwick::Quillmoor::VIP
