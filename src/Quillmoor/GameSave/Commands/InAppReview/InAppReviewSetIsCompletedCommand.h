#pragma once

#include "Quillmoor/GameSave/Commands/InAppReview/InAppReviewCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview {

// Whether the player agreed to rate the game; once true the flow never runs again.
class InAppReviewSetIsCompletedCommand final : public InAppReviewCommandBase {
public:
    explicit InAppReviewSetIsCompletedCommand(bool isCompleted) : isCompleted_(isCompleted) {}

protected:
    void Execute(::Tarnwick::Quillmoor::InAppReview::InAppReviewSave& save) override {
        save.SetIsCompleted(isCompleted_);
    }

private:
    bool isCompleted_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview
