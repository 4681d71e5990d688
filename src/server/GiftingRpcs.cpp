#include "server/GiftingRpcs.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "server/GameServerContext.h"
#include "server/RpcRegistry.h"
#include "server/WireFormat.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;

struct AskRequest {
    std::string Item;
    int HelpsRequired = 0;
    int DecayDuration = 0;
};
struct GiveRequest {
    std::string UserId;
    int64_t AskHelpRequestTime = 0;
};

// A 64-bit whole number, as a number or as text.
template <class T>
Wire::Field<T> Seconds(std::string_view key, int64_t T::*member) {
    Wire::Field<T> field;
    field.Snake = field.Camel = std::string(key);
    field.Read = [member](const json& value, T& into, const std::string& name) -> ApiResult<void> {
        auto parsed = Wire::Detail::ReadInteger(value, name, 0, std::numeric_limits<int64_t>::max());
        if (!parsed) {
            return MakeUnexpected(parsed.Error());
        }
        into.*member = parsed.Value();
        return {};
    };
    field.Write = [member, key = field.Snake](const T& from, json& out) { out[key] = from.*member; };
    return field;
}

const Wire::Table<AskRequest>& AskTable() {
    static const Wire::Table<AskRequest> table(
        "The help request",
        {
            Wire::Text("item", &AskRequest::Item),
            Wire::Integer("helpsRequired", &AskRequest::HelpsRequired, GiftingStore::MinHelpsRequired,
                          GiftingStore::MaxHelpsRequired),
            Wire::Integer("decayDuration", &AskRequest::DecayDuration, int(GiftingStore::MinDecaySeconds),
                          int(GiftingStore::MaxDecaySeconds)),
        });
    return table;
}

const Wire::Table<GiveRequest>& GiveTable() {
    static const Wire::Table<GiveRequest> table(
        "The help", {Wire::Text("userId", &GiveRequest::UserId),
                     Seconds("askHelpRequestTime", &GiveRequest::AskHelpRequestTime)});
    return table;
}

template <class T>
ApiResult<T> ReadPayload(const json& payload, const Wire::Table<T>& table) {
    auto object = PayloadObject(payload);
    if (!object) {
        return MakeUnexpected(object.Error());
    }
    return table.Read(*object.Value());
}

// The caller's team: a membership, not a join request.
ApiResult<std::string> TeamOf(const GameServerContext& context, const std::string& userId) {
    const auto entry = context.teams.EntryOf(userId);
    if (!entry || entry->State > int(GroupState::Member)) {
        return Errors::FailedPrecondition("not in a team");
    }
    return entry->Group.Id;
}

ApiResult<std::string> Answer(const ApiResult<HelpRequestRecord>& request) {
    if (!request) {
        return MakeUnexpected(request.Error());
    }
    return request.Value().ToJson();
}

// A missing member reads as its zero, which no rule lets through either.
ApiResult<AskRequest> CheckAsk(AskRequest request, const GameConfigStore& configs) {
    if (!configs.HasItem(request.Item)) {
        return Errors::InvalidArgument("\"item\" must be the id of an item of the game configuration.");
    }
    if (request.HelpsRequired < GiftingStore::MinHelpsRequired) {
        return Errors::InvalidArgument("\"helpsRequired\" must be a whole number from " +
                                       std::to_string(GiftingStore::MinHelpsRequired) + " to " +
                                       std::to_string(GiftingStore::MaxHelpsRequired) + ".");
    }
    if (request.DecayDuration < GiftingStore::MinDecaySeconds) {
        return Errors::InvalidArgument("\"decayDuration\" must be a whole number of seconds from " +
                                       std::to_string(GiftingStore::MinDecaySeconds) + " to " +
                                       std::to_string(GiftingStore::MaxDecaySeconds) + ".");
    }
    return request;
}

}  // namespace

void RegisterGiftingRpcs(RpcRegistry& registry, GameServerContext& context) {
    registry.Register("team-gifting-ask-help",
                      [&context](const RpcContext& caller, const json& payload) -> ApiResult<std::string> {
                          auto team = TeamOf(context, caller.UserId);
                          if (!team) {
                              return MakeUnexpected(team.Error());
                          }
                          auto request = ReadPayload(payload, AskTable());
                          if (!request) {
                              return MakeUnexpected(request.Error());
                          }
                          auto checked = CheckAsk(std::move(request).Value(), context.configs);
                          if (!checked) {
                              return MakeUnexpected(checked.Error());
                          }
                          const AskRequest& ask = checked.Value();
                          return Answer(context.gifting.Ask(team.Value(), caller.UserId, ask.Item,
                                                            ask.HelpsRequired, ask.DecayDuration));
                      });

    registry.Register(
        "team-gifting-give-help",
        [&context](const RpcContext& caller, const json& payload) -> ApiResult<std::string> {
            auto team = TeamOf(context, caller.UserId);
            if (!team) {
                return MakeUnexpected(team.Error());
            }
            auto request = ReadPayload(payload, GiveTable());
            if (!request) {
                return MakeUnexpected(request.Error());
            }
            return Answer(context.gifting.Give(team.Value(), caller.UserId, request.Value().UserId,
                                               request.Value().AskHelpRequestTime));
        });

    registry.Register("team-gifting-cancel-help",
                      [&context](const RpcContext& caller, const json&) -> ApiResult<std::string> {
                          auto team = TeamOf(context, caller.UserId);
                          if (!team) {
                              return MakeUnexpected(team.Error());
                          }
                          context.gifting.Cancel(caller.UserId);
                          return std::string("{}");
                      });

    registry.Register("team-gifting-claim-request",
                      [&context](const RpcContext& caller, const json&) -> ApiResult<std::string> {
                          auto team = TeamOf(context, caller.UserId);
                          if (!team) {
                              return MakeUnexpected(team.Error());
                          }
                          auto claimed = context.gifting.Claim(team.Value(), caller.UserId);
                          if (!claimed) {
                              return MakeUnexpected(claimed.Error());
                          }
                          // Each helper is thanked in the team's feed.
                          for (const auto& helper : claimed.Value().Helpers) {
                              context.teams.AddTimelineEvent(team.Value(), "TeamGiftingThankYou",
                                                             json::object(), helper.first);
                          }
                          return claimed.Value().ToJson();
                      });

    registry.Register("team-gifting-get-requests",
                      [&context](const RpcContext& caller, const json&) -> ApiResult<std::string> {
                          auto team = TeamOf(context, caller.UserId);
                          if (!team) {
                              return MakeUnexpected(team.Error());
                          }
                          // Ordered: the requests go out oldest first.
                          nlohmann::ordered_json requests = nlohmann::ordered_json::object();
                          for (const auto& request : context.gifting.Requests(team.Value())) {
                              requests[request.UserId] = nlohmann::ordered_json::parse(request.ToJson());
                          }
                          return nlohmann::ordered_json{{"helpRequests", std::move(requests)}}.dump();
                      });
}

}  // namespace Quillmoor::Server
