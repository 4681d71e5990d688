/*
 * Gives a save without a review record a new one, marked completed if the player has already
 * finished a particular task. The record is created either way, so its presence makes later runs
 * return early.
 */
#include "Quillmoor/GameSave/Migrations/MigrateInAppReview.h"

#include <memory>

#include "Quillmoor/GameSave/InAppReviewSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/TaskSave.h"

namespace Tarnwick::Quillmoor::GameSave::Migrations {

namespace {

// Players who finished this task were asked for a review by an older release.
constexpr const char* ReviewedTaskId = "OsricTheBuilder1";

bool HasCompletedReviewedTask(const PlayerSave& save) {
    const std::shared_ptr<GameSave::TaskSave> tasks = save.TaskSave().GetOrElse(nullptr);
    if (!tasks) {
        return false;
    }
    // The first entry with this ID decides, and later duplicates are not looked at: a count of 0
    // gives false, 2 gives true. A missing task also gives false.
    for (const auto& task : tasks->Tasks()) {
        if (task && task->TaskID() == ReviewedTaskId) {
            return task->CompletionTimes() > 0;
        }
    }
    return false;
}

}  // namespace

void MigrateInAppReview::Execute(PlayerSave& save) {
    // An existing record is left untouched, so review progress already saved is not overwritten.
    if (save.InAppReviewSave().HasValue()) {
        return;
    }
    auto review = std::make_shared<InAppReview::InAppReviewSave>();
    review->SetIsCompleted(HasCompletedReviewedTask(save));
    save.SetInAppReviewSave(review);
}

}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
