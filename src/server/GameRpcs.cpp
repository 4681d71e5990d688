/*
 * Registers six remote procedures that read or change the state held in a GameServerContext. A
 * procedure gets the caller's identity and the payload and returns JSON text or an error, with an
 * empty text where there is nothing to tell. The lambdas keep a reference to the context, so it
 * must outlive their use and must not move after registration.
 */
#include "server/GameRpcs.h"

#include <nlohmann/json.hpp>

#include "server/AccountStore.h"
#include "server/GameServerContext.h"
#include "server/RpcRegistry.h"

namespace Quillmoor::Server {
namespace {

// Wraps the list in an object, so no gifts gives {"items":[]} rather than a missing member.
std::string GiftList(const std::vector<Gift>& gifts) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& gift : gifts) {
        items.push_back({{"id", gift.Id}, {"amount", gift.Amount}, {"type", gift.Type}});
    }
    return nlohmann::json{{"items", items}}.dump();
}

}  // namespace

void RegisterGameRpcs(RpcRegistry& registry, GameServerContext& context) {
    registry.Register("renew-access-token",
                      [&context](const RpcContext& caller, const nlohmann::json&) -> ApiResult<std::string> {
                          // The new access token carries the caller's own name, variables and
                          // session id, so the login goes on; no refresh token is issued here.
                          const std::string token = context.tokens.IssueAccessToken(
                              caller.UserId, caller.Username, caller.Vars, caller.SessionId);
                          return nlohmann::json{{"accessToken", token}}.dump();
                      });

    registry.Register(
        "get-server-state", [&context](const RpcContext&, const nlohmann::json&) -> ApiResult<std::string> {
            return nlohmann::json{{"currentEpochSeconds", context.clock->NowUnixSeconds()}}.dump();
        });

    registry.Register("get-game-configuration-v2",
                      [&context](const RpcContext&, const nlohmann::json& payload) -> ApiResult<std::string> {
                          auto request = PayloadObject(payload);
                          if (!request) {
                              return MakeUnexpected(request.Error());
                          }
                          // Stays empty for a missing or null "hash", which Get answers with the
                          // current document; a number or an object is refused rather than taken
                          // as missing.
                          std::optional<std::string> hash;
                          if (const auto member = request.Value()->find("hash");
                              member != request.Value()->end()) {
                              if (member->is_string()) {
                                  hash = member->get<std::string>();
                              } else if (!member->is_null()) {
                                  return Errors::InvalidArgument("\"hash\" must be text or null.");
                              }
                          }
                          return context.configs.Get(hash);
                      });

    // Both answer the gifts in one form: what is there to take, and what this call took.
    registry.Register("get-gift",
                      [&context](const RpcContext& caller, const nlohmann::json&) -> ApiResult<std::string> {
                          return GiftList(context.gifts.List(caller.UserId, caller.SessionId));
                      });

    registry.Register("consume-gift",
                      [&context](const RpcContext& caller, const nlohmann::json&) -> ApiResult<std::string> {
                          return GiftList(context.gifts.ConsumeListed(caller.UserId, caller.SessionId));
                      });

    registry.Register(
        "set-town-name",
        [&context](const RpcContext& caller, const nlohmann::json& payload) -> ApiResult<std::string> {
            auto request = PayloadObject(payload);
            if (!request) {
                return MakeUnexpected(request.Error());
            }
            // A missing or null name stays an empty text and goes through the same check as a sent
            // one.
            std::string name;
            if (const auto member = request.Value()->find("townName"); member != request.Value()->end()) {
                if (member->is_string()) {
                    name = member->get<std::string>();
                } else if (!member->is_null()) {
                    return Errors::InvalidArgument("\"townName\" must be text.");
                }
            }
            // Check returns the reason for a refusal, and nothing when the name may be used.
            if (auto refusal = context.townNames.Check(name)) {
                return Errors::InvalidArgument(*refusal);
            }
            // The town name is stored as the account's display name, the field an account update
            // can write too.
            AccountUpdate update;
            update.DisplayName = name;
            if (auto updated = context.accounts.Update(caller.UserId, update); !updated) {
                return MakeUnexpected(updated.Error());
            }
            return std::string();
        });
}

}  // namespace Quillmoor::Server
