#pragma once

#include "Quillmoor/Migration/IMigrationCommand.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// Drops the legacy survey state; the conversion then starts the survey afresh.
class ResetSurveyModel final : public IMigrationCommand<> {
public:
    void Execute() override;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
