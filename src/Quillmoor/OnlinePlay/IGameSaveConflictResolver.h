#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/OnlinePlay/GameSaveConflictResolverResult.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// Decides between the device's save and the cloud's when the cloud refused an upload; both are save
// documents as JSON.
class IGameSaveConflictResolver {
public:
    virtual ~IGameSaveConflictResolver() = default;

    virtual Platform::Async::Task<GameSaveConflictResolverResult> ResolveConflict(
        std::string localSave, std::string remoteSave, Platform::Async::CancellationToken ct) = 0;

protected:
    IGameSaveConflictResolver() = default;
    IGameSaveConflictResolver(const IGameSaveConflictResolver&) = default;
    IGameSaveConflictResolver& operator=(const IGameSaveConflictResolver&) = default;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
