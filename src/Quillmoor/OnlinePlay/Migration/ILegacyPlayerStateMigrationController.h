#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// Turns the previous game generation's cloud save into today's, once, before the save is synced.
class ILegacyPlayerStateMigrationController {
public:
    virtual ~ILegacyPlayerStateMigrationController() = default;
    virtual Platform::Async::Task<> MigrateAsync(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
