#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/InAppReviewSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview {

// Commands on the in-app review record; the record is created empty when absent.
class InAppReviewCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::InAppReview::InAppReviewSave,
                                                   &PlayerSave::InAppReviewSave,
                                                   &PlayerSave::SetInAppReviewSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview
