#pragma once

#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/IAutoGameSaveConflictResolver.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// Keeps the device's save only when it is ahead; the cloud's copy wins every tie.
class AutoGameSaveConflictResolver final : public IAutoGameSaveConflictResolver {
public:
    using Inject = Platform::Di::Inject<>;
    using Interfaces = Platform::Di::Interfaces<IAutoGameSaveConflictResolver, IGameSaveConflictResolver>;

    Platform::Async::Task<GameSaveConflictResolverResult> ResolveConflict(
        std::string localSave, std::string remoteSave, Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
