#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The game-server calls the legacy server-state migration needs: the previous generation's cloud save, an
// upload that replaces the cloud save whatever its version, and the removal of the legacy object.
// Failures (transport, server, cancellation) fail the tasks.
class ILegacyPlayerStateStorage {
public:
    using Ct = Platform::Async::CancellationToken;

    virtual ~ILegacyPlayerStateStorage() = default;

    // None when the server holds no legacy object.
    virtual Platform::Async::Task<Tarnwick::Common::Option<std::string>> GetLegacyPlayerState(Ct ct) = 0;
    virtual Platform::Async::Task<> ForceUploadGameSave(std::string playerSaveJson, Ct ct) = 0;
    virtual Platform::Async::Task<> DeleteLegacyPlayerState(Ct ct) = 0;

protected:
    ILegacyPlayerStateStorage() = default;
    ILegacyPlayerStateStorage(const ILegacyPlayerStateStorage&) = default;
    ILegacyPlayerStateStorage& operator=(const ILegacyPlayerStateStorage&) = default;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
