/*
 * Asks the game server for its time and corrects the answer for the travel time. GetServerState
 * loops: it verifies the session, reads session and client from the model, times the remote call
 * with the device clock and returns the first readable answer. Other failures are logged and
 * followed by a growing wait, but an unavailable server ends the loop with the device's time.
 */
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerStateService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerState.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

std::shared_ptr<ServerState> ServerStateService::ServerStateResponsePayload::ToServerState() const {
    return std::make_shared<ServerState>(Platform::DateTime::FromUnixTimeSeconds(currentEpochSeconds));
}

const Platform::Json::ClassContract<ServerStateService::ServerStateResponsePayload>&
ServerStateService::ServerStateResponsePayload::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<ServerStateResponsePayload>().Field(
        "currentEpochSeconds", &ServerStateResponsePayload::currentEpochSeconds);
    return contract;
}

ServerStateService::ServerStateService(std::shared_ptr<IOnlinePlayModel> onlinePlayModel,
                                       std::shared_ptr<IOnlinePlayService> onlinePlayService)
    : onlinePlayModel_(std::move(onlinePlayModel)), onlinePlayService_(std::move(onlinePlayService)) {}

Platform::Async::Task<std::shared_ptr<const IServerState>> ServerStateService::GetServerState(
    Platform::Async::CancellationToken ct) {
    int delayMs = FirstRetryDelayMs;
    while (true) {
        // A cancellation thrown inside the try is caught and logged like other errors, so this
        // check outside it ends the loop at the latest.
        ct.ThrowIfCancellationRequested();
        try {
            (void)co_await onlinePlayService_->VerifySession(ct);
            // Read anew on each pass, after the verification, so a replaced session or client is
            // picked up.
            const auto session = onlinePlayModel_->Session().GetOrElse(nullptr);
            const auto client = onlinePlayModel_->Client().GetOrElse(nullptr);
            if (!session || !client) {
                TWDebug::LogError("Tried to get server state with invalid session or client.");
            } else {
                // The two clock readings enclose only the remote call, so time spent on the
                // verification does not count as travel time.
                const Platform::DateTime start = Platform::DeviceClock::Get().UtcNow();
                const auto answer = co_await client->RpcAsync(*session, GetServerStateRpc);
                const Platform::DateTime end = Platform::DeviceClock::Get().UtcNow();
                auto payload = Platform::Json::FromJson<ServerStateResponsePayload>(answer.Payload);
                if (!payload) {
                    // Caught by the catch-all below, so an unreadable answer is retried like a
                    // failed call.
                    throw std::runtime_error("The server state could not be read: " +
                                             payload.Error().ToString());
                }
                const auto state = payload->ToServerState();
                // The answer left the server about half a round trip ago.
                const auto halfTrip = static_cast<int64_t>(static_cast<double>((end - start).Ticks()) * 0.5);
                // With a round trip of 0.4 s, 0.2 s is added: a server time of 1000 s becomes
                // 1000.2 s.
                state->SetServerTime(state->ServerTime() + Platform::TimeSpan(halfTrip));
                co_return state;
            }
        } catch (const Platform::Services::GameServer::ServerUnavailableException&) {
            // The game's own server runs on this device's clock; while it cannot serve, that clock is
            // its time.
            co_return std::make_shared<ServerState>(Platform::DeviceClock::Get().UtcNow());
        } catch (...) {
            TWDebug::LogException(std::current_exception());
        }
        // Waits outside the handlers because C++ forbids co_await in a catch block; a missing
        // session or client leads here too.
        co_await Platform::Async::Delay(delayMs, ct, Platform::Async::DelayType::Realtime);
        // The waits run 5, 10, 20 and then 30 s: doubling 20000 gives 40000, which is cut to
        // 30000.
        delayMs = std::min(delayMs * 2, MaxRetryDelayMs);
    }
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
