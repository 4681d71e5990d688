/*
 * Declares the fetch of the server's time, with its retry bounds and the shape of the answer. The
 * payload struct receives the parsed seconds and turns them into a ServerState, which the service
 * shifts by the travel time before returning it as const.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerStateService.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class IOnlinePlayModel;
class IOnlinePlayService;
class ServerState;

class ServerStateService final : public IServerStateService {
public:
    using Inject = Platform::Di::Inject<IOnlinePlayModel, IOnlinePlayService>;
    using Interfaces = Platform::Di::Interfaces<IServerStateService>;

    static constexpr const char* GetServerStateRpc = "get-server-state";
    // The wait after the first failed attempt of a call; it doubles from there up to
    // MaxRetryDelayMs.
    static constexpr int FirstRetryDelayMs = 5000;
    static constexpr int MaxRetryDelayMs = 30000;

    // The answer of "get-server-state".
    struct ServerStateResponsePayload {
        int64_t currentEpochSeconds = 0;

        // The result is mutable so that the service can still correct its time.
        [[nodiscard]] std::shared_ptr<ServerState> ToServerState() const;
        static const Platform::Json::ClassContract<ServerStateResponsePayload>& JsonContract();
    };

    ServerStateService(std::shared_ptr<IOnlinePlayModel> onlinePlayModel,
                       std::shared_ptr<IOnlinePlayService> onlinePlayService);

    Platform::Async::Task<std::shared_ptr<const IServerState>> GetServerState(
        Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<IOnlinePlayModel> onlinePlayModel_;
    std::shared_ptr<IOnlinePlayService> onlinePlayService_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
