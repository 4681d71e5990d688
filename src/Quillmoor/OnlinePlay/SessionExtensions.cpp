/*
 * Converts a session's expiry from Unix seconds to a date-time, without judging whether the
 * session has expired.
 */
#include "Quillmoor/OnlinePlay/SessionExtensions.h"

#include "Platform/Services/GameServer/ISession.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

Platform::DateTime SessionExtensions::GetExpiredDate(
    const Platform::Services::GameServer::ISession& session) {
    return Platform::DateTime::FromUnixTimeSeconds(session.ExpireTime());
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
