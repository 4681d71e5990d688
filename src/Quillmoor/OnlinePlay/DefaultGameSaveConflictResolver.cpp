/*
 * Compares the two saves and hands the conflict to the manual resolver when the player has to
 * choose, or to the automatic one otherwise. The decision itself comes from the chosen resolver,
 * whose task is returned as it is.
 */
#include "Quillmoor/OnlinePlay/DefaultGameSaveConflictResolver.h"

#include <utility>

#include "Quillmoor/GameSave/Comparison/SaveComparer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

DefaultGameSaveConflictResolver::DefaultGameSaveConflictResolver(
    std::shared_ptr<IAutoGameSaveConflictResolver> autoConflictResolver,
    std::shared_ptr<IManualGameSaveConflictResolver> manualConflictResolver)
    : autoConflictResolver_(std::move(autoConflictResolver)),
      manualConflictResolver_(std::move(manualConflictResolver)) {}

Platform::Async::Task<GameSaveConflictResolverResult> DefaultGameSaveConflictResolver::ResolveConflict(
    std::string localSave, std::string remoteSave, Platform::Async::CancellationToken ct) {
    bool choiceRequired = false;
    try {
        choiceRequired = GameSave::SaveComparer::IsPlayerChoiceRequired(localSave, remoteSave);
    } catch (...) {
        // A comparison that throws becomes a failed task, so the caller meets the error where it
        // awaits the result.
        return Platform::Async::Task<GameSaveConflictResolverResult>::FromException(std::current_exception());
    }
    IGameSaveConflictResolver& resolver =
        choiceRequired ? static_cast<IGameSaveConflictResolver&>(*manualConflictResolver_)
                       : static_cast<IGameSaveConflictResolver&>(*autoConflictResolver_);
    // The saves are moved only here, because the comparison above still had to read them.
    return resolver.ResolveConflict(std::move(localSave), std::move(remoteSave), std::move(ct));
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
