#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/OnlinePlay/AuthenticationResult.h"
#include "Quillmoor/OnlinePlay/CloudSyncResult.h"
#include "Quillmoor/OnlinePlay/ConfigResponseObject.h"
#include "Quillmoor/OnlinePlay/GetConfigPayload.h"
#include "Quillmoor/OnlinePlay/GetUserProfilesResult.h"
#include "Quillmoor/OnlinePlay/IGiftResponse.h"
#include "Quillmoor/OnlinePlay/SetTownNameResponse.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class IGameSaveConflictResolver;

// The game's own calls to the game server. Each verifies the session first, then uses the model's client
// and session; without them it ends at once with its fallback. Server and transport errors reach the
// caller unless an operation says otherwise.
class IOnlinePlayController {
public:
    using Ct = Platform::Async::CancellationToken;

    virtual ~IOnlinePlayController() = default;

    // Without a connection: Tarnwick::Common::InvalidOperationException.
    virtual Platform::Async::Task<ConfigResponseObject> GetConfig(GetConfigPayload payload, Ct ct) = 0;
    // One lookup by both id lists; without a connection an empty result. A user whose public profile does
    // not read gets none (and a warning); the others are kept.
    virtual Platform::Async::Task<GetUserProfilesResult> GetUserProfiles(std::vector<std::string> playerIds,
                                                                         std::vector<std::string> facebookIds,
                                                                         Ct ct) = 0;
    // Uploads the local save (none: only downloads) under the cloud's version check; on a conflict the
    // resolver picks a side, unless the cloud holds what this device itself last sent. The result holds
    // the cloud save's JSON when it is to replace the local one, and whether the upload was acknowledged.
    // Refusals other than a version conflict are logged; transport errors, time-outs and cancellation
    // fail the task.
    virtual Platform::Async::Task<CloudSyncResult> SyncWithRemote(
        Tarnwick::Common::Option<std::string> playerSave, IGameSaveConflictResolver& conflictResolver,
        Ct ct) {
        (void)playerSave;
        (void)conflictResolver;
        (void)ct;
        return Platform::Async::Task<CloudSyncResult>::FromException(
            std::make_exception_ptr(std::logic_error("cloud save transfer is not available")));
    }
    // Puts the save on the server over whatever is there, retrying behind the connection-failure screen;
    // completes only once a write was acknowledged.
    virtual Platform::Async::Task<> ForceUploadGameSave(std::string saveToUpload, Ct ct) {
        (void)saveToUpload;
        (void)ct;
        return Platform::Async::Task<>::FromException(
            std::make_exception_ptr(std::logic_error("cloud save transfer is not available")));
    }
    virtual Platform::Async::Task<AuthenticationResult> ReAuthenticate(Ct ct) = 0;
    // The current session's user id / user name; no server call.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> GetPlayerUserID() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> GetPlayerUsername() const = 0;
    // None without a connection or when the answer is empty or null.
    virtual Platform::Async::Task<Tarnwick::Common::Option<std::shared_ptr<const IGiftResponse>>> GetGifts(
        Ct ct) = 0;
    // Takes the gifts this session listed and nobody took since: the answer names what was taken, the only
    // gifts to credit (none without a connection or when another session took them first).
    virtual Platform::Async::Task<std::vector<GiftModel>> ConsumeGifts(Ct ct) = 0;
    // The previous game generation's cloud save; none when there is none.
    virtual Platform::Async::Task<Tarnwick::Common::Option<std::string>> GetLegacyPlayerState(Ct ct) = 0;
    virtual Platform::Async::Task<> DeleteLegacyPlayerState(Ct ct) = 0;
    // The server's refusals become (false, reason); without a connection (false, Error) and nothing is sent.
    // Transport errors, time-outs and cancellation fail the task.
    virtual Platform::Async::Task<SetTownNameResponse> SetTownName(std::string name, Ct ct) = 0;
    // The player's token for the invite service, issued by the game server for the session's user; none
    // without a connection or when the answer holds none. Server and transport errors fail the task.
    virtual Platform::Async::Task<Tarnwick::Common::Option<std::string>> GetInviteServiceToken(Ct ct) {
        (void)ct;
        return Platform::Async::Task<Tarnwick::Common::Option<std::string>>::FromResult(
            Tarnwick::Common::Option<std::string>());
    }
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
