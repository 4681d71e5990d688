/*
 * Settles a conflict between two save texts by comparing them, without asking the player. The
 * comparison runs inside the call and the answer comes back as an already finished task, so the
 * token is not consulted.
 */
#include "Quillmoor/OnlinePlay/AutoGameSaveConflictResolver.h"

#include "Quillmoor/GameSave/Comparison/SaveComparer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

Platform::Async::Task<GameSaveConflictResolverResult> AutoGameSaveConflictResolver::ResolveConflict(
    std::string localSave, std::string remoteSave, Platform::Async::CancellationToken ct) {
    (void)ct;
    using Result = Platform::Async::Task<GameSaveConflictResolverResult>;
    try {
        const GameSave::SaveComparisonResult comparison =
            GameSave::SaveComparer::Compare(localSave, remoteSave);
        // The local text was passed as A, so only AIsBetter selects it.
        return Result::FromResult(comparison == GameSave::SaveComparisonResult::AIsBetter
                                      ? GameSaveConflictResolverResult::Local
                                      : GameSaveConflictResolverResult::Remote);
    } catch (...) {
        // A failed comparison travels inside the task, so the caller meets it when awaiting and
        // not at the call.
        return Result::FromException(std::current_exception());
    }
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
