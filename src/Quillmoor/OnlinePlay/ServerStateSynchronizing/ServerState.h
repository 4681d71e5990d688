/*
 * Holds one reading of the server's clock. The setter is absent from the interface, so the code
 * that creates a state can still correct it, while readers who receive it as a const IServerState
 * cannot change it.
 */
#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerState.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class ServerState final : public IServerState {
public:
    ServerState() = default;
    explicit ServerState(Platform::DateTime serverTime) : serverTime_(serverTime) {}

    [[nodiscard]] Platform::DateTime ServerTime() const override { return serverTime_; }
    void SetServerTime(Platform::DateTime value) { serverTime_ = value; }

    // {"ServerTime": ...}
    [[nodiscard]] std::string ToString() const;

    static const Platform::Json::ClassContract<ServerState>& JsonContract();

private:
    Platform::DateTime serverTime_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
