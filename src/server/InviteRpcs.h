#pragma once

#include <string>

namespace Quillmoor::Server {

class RpcRegistry;

// "get-invite-service-token": the caller's token for the invite service, {"token": base64 of
// HMAC-SHA256 of the caller's user id under the key}. Refused without a key.
void RegisterInviteRpcs(RpcRegistry& registry, std::string identityKey);

}  // namespace Quillmoor::Server
