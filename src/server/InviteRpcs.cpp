/*
 * Adds one remote procedure to the registry, whose answer depends on the caller's user id and the
 * key alone. It ignores the payload and stores nothing, so the same player gets the same token for
 * as long as the key stays the same.
 */
#include "server/InviteRpcs.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "server/RpcRegistry.h"

namespace Quillmoor::Server {

void RegisterInviteRpcs(RpcRegistry& registry, std::string identityKey) {
    registry.Register("get-invite-service-token",
                      [key = std::move(identityKey)](const RpcContext& caller,
                                                     const nlohmann::json&) -> ApiResult<std::string> {
                          // Checked on each call rather than at registration, so a missing key
                          // refuses this procedure and does not stop the registration.
                          if (key.empty()) {
                              return Errors::FailedPrecondition("The invite service has no identity key.");
                          }
                          const std::string token =
                              Platform::Base64Encode(Platform::HmacSha256(key, caller.UserId));
                          return nlohmann::json{{"token", token}}.dump();
                      });
}

}  // namespace Quillmoor::Server
