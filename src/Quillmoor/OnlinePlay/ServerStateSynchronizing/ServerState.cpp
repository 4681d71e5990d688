/*
 * Writes a server state as JSON through a one-field contract, which is the single place that ties
 * the member name "ServerTime" to the stored value.
 */
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerState.h"

#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

std::string ServerState::ToString() const {
    return Platform::Json::ToJson(*this);
}

const Platform::Json::ClassContract<ServerState>& ServerState::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<ServerState>().Field("ServerTime", &ServerState::serverTime_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
