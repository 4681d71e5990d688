/*
 * Declares the resolver that sits in front of the automatic and the manual one and passes a
 * conflict on to one of them. It keeps no state besides those two, and it is offered both under
 * its own interface and under the general IGameSaveConflictResolver.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/IAutoGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/IDefaultGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/IManualGameSaveConflictResolver.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// Asks the player only when the two saves differ noticeably; decides on its own otherwise.
class DefaultGameSaveConflictResolver final : public IDefaultGameSaveConflictResolver {
public:
    using Inject = Platform::Di::Inject<IAutoGameSaveConflictResolver, IManualGameSaveConflictResolver>;
    using Interfaces = Platform::Di::Interfaces<IDefaultGameSaveConflictResolver, IGameSaveConflictResolver>;

    // Neither pointer may be null, since ResolveConflict dereferences the chosen one directly.
    DefaultGameSaveConflictResolver(std::shared_ptr<IAutoGameSaveConflictResolver> autoConflictResolver,
                                    std::shared_ptr<IManualGameSaveConflictResolver> manualConflictResolver);

    Platform::Async::Task<GameSaveConflictResolverResult> ResolveConflict(
        std::string localSave, std::string remoteSave, Platform::Async::CancellationToken ct) override;

private:
    // Takes the conflict when the comparison finds that no player choice is required.
    std::shared_ptr<IAutoGameSaveConflictResolver> autoConflictResolver_;
    std::shared_ptr<IManualGameSaveConflictResolver> manualConflictResolver_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
