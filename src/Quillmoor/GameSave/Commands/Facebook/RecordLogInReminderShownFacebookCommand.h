#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Facebook/FacebookCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Facebook {

// Counts one showing of the log-in reminder and records when it was shown.
class RecordLogInReminderShownFacebookCommand final : public FacebookCommandBase {
public:
    explicit RecordLogInReminderShownFacebookCommand(const Platform::DateTime& utcNow);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::FacebookSave& save) override;

private:
    Platform::DateTime utcNow_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Facebook
