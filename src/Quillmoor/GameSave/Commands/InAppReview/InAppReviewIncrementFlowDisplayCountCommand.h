/*
 * Raises the stored count of review flow displays by one.
 */
#pragma once

#include "Quillmoor/GameSave/Commands/InAppReview/InAppReviewCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview {

// The review flow started once more.
class InAppReviewIncrementFlowDisplayCountCommand final : public InAppReviewCommandBase {
protected:
    void Execute(::Tarnwick::Quillmoor::InAppReview::InAppReviewSave& save) override {
        // Nothing here checks whether a display was already counted, so two runs add two.
        save.SetFlowDisplayCount(save.FlowDisplayCount() + 1);
    }
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview
