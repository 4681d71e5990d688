/*
 * Registers the team remote procedures, each a handler that turns a JSON payload into a typed
 * request, checks it, calls a store of the server context and answers with JSON text. Wire tables
 * describe the payloads field by field, and the handlers that take one read it through
 * ReadPayload. The first step that refuses ends the call, and its error is passed on as it is.
 * Rules about the text and shape of a request are checked here, while rules about membership and
 * rank are left to the stores.
 */
#include "server/TeamRpcs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

#include "server/GameServerContext.h"
#include "server/RpcRegistry.h"
#include "server/TextRules.h"
#include "server/WireFormat.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;

// Both ends are allowed: a trimmed name of 3 or 20 UTF-16 units passes, one of 2 or 21 does not.
constexpr size_t kMinTeamNameLength = 3;
constexpr size_t kMaxTeamNameLength = 20;
constexpr size_t kMaxAvatarUrlLength = 64;

// What "create-team" and "update-team" take; "update-team" also names its team.
struct TeamRequest {
    // Held as the client sent it; CheckTeam makes the trimmed and checked name from it.
    std::string TeamName;
    std::string AvatarUrl;
    bool Open = false;
    int MinLevel = 0;
    uint64_t TagsBitmask = 0;
    // The table is shared, so "create-team" reads this too, but does nothing with it.
    std::string Id;
};
struct ChangeLeaderRequest {
    std::string NewLeaderUserId;
};
struct RecommendedRequest {
    int Offset = 0;
};
struct SearchRequest {
    std::string Query;
    // "" or "non-full".
    std::string Fullness;
    // "" or "open".
    std::string Type;
    uint64_t TagsBitmask = 0;
};

// Accepts a JSON integer or its decimal text; text lets a client that keeps numbers as doubles
// send masks above 2^53 exactly. So 5 and "5" both give 5, while -1, 1.5, "", "+5" and "5x" are
// refused.
ApiResult<uint64_t> ReadMask(const json& value, const std::string& name) {
    const auto refusal = [&] {
        return Errors::InvalidArgument("\"" + name + "\" must be a whole number from 0 to " +
                                       std::to_string(std::numeric_limits<uint64_t>::max()) + ".");
    };
    if (value.is_number_unsigned()) {
        return value.get<uint64_t>();
    }
    // The JSON parser stores non-negative integers as unsigned, so this branch serves values that
    // were built as signed ones in code.
    if (value.is_number_integer() && value.get<int64_t>() >= 0) {
        return uint64_t(value.get<int64_t>());
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        uint64_t mask = 0;
        // For an unsigned type from_chars takes no sign and no leading blanks, and it reports
        // overflow through `ec`: "18446744073709551616" is one too large. It stops at the first
        // character that is not a digit, so `end` must be compared with the end of the text to
        // refuse trailing characters.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), mask);
        if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) {
            return mask;
        }
    }
    return refusal();
}

// The tags mask: an unsigned 64-bit number, as a number or as text.
template <class T>
Wire::Field<T> Mask(std::string_view key, uint64_t T::*member) {
    Wire::Field<T> field;
    // Both spellings get the one key, so the caller must pass a key that reads the same in either
    // style.
    field.Snake = field.Camel = std::string(key);
    // The member pointer is captured by value because the closure outlives this call.
    field.Read = [member](const json& value, T& into, const std::string& name) -> ApiResult<void> {
        auto mask = ReadMask(value, name);
        if (!mask) {
            return MakeUnexpected(mask.Error());
        }
        into.*member = mask.Value();
        return {};
    };
    // The key is copied into the closure for the same reason: `field` is a local of this function.
    // The mask is written as a number even when it was read from text.
    field.Write = [member, key = field.Snake](const T& from, json& out) { out[key] = from.*member; };
    return field;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid;
// C++ makes that first construction thread-safe. The tables below work the same way.
const Wire::Table<TeamRequest>& TeamRequestTable() {
    static const Wire::Table<TeamRequest> table(
        "The team", {
                        Wire::Text("teamName", &TeamRequest::TeamName),
                        Wire::Text("avatarUrl", &TeamRequest::AvatarUrl),
                        Wire::Flag("open", &TeamRequest::Open),
                        Wire::Integer("minLevel", &TeamRequest::MinLevel, 0, TeamStore::MinLevelLimit),
                        Mask("tagsBitmask", &TeamRequest::TagsBitmask),
                        Wire::Text("id", &TeamRequest::Id),
                    });
    return table;
}

const Wire::Table<ChangeLeaderRequest>& ChangeLeaderRequestTable() {
    static const Wire::Table<ChangeLeaderRequest> table(
        "The request", {Wire::Text("newLeaderUserId", &ChangeLeaderRequest::NewLeaderUserId)});
    return table;
}

const Wire::Table<RecommendedRequest>& RecommendedRequestTable() {
    static const Wire::Table<RecommendedRequest> table(
        "The request",
        {Wire::Integer("offset", &RecommendedRequest::Offset, 0, std::numeric_limits<int>::max())});
    return table;
}

const Wire::Table<SearchRequest>& SearchRequestTable() {
    static const Wire::Table<SearchRequest> table("The search",
                                                  {
                                                      Wire::Text("query", &SearchRequest::Query),
                                                      Wire::Text("fullness", &SearchRequest::Fullness),
                                                      Wire::Text("type", &SearchRequest::Type),
                                                      Mask("tagsBitmask", &SearchRequest::TagsBitmask),
                                                  });
    return table;
}

// The payload must first yield an object, then the table reads its fields into a T. Either failure
// reaches the handler as the same kind of error result, so handlers need a single test.
template <class T>
ApiResult<T> ReadPayload(const json& payload, const Wire::Table<T>& table) {
    auto object = PayloadObject(payload);
    if (!object) {
        return MakeUnexpected(object.Error());
    }
    return table.Read(*object.Value());
}

// The ranges are plain ASCII and do not depend on the locale. Each byte of a multi-byte UTF-8
// character lies outside them, so a name with an accented letter is refused.
bool TeamNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '_' || c == '-';
}

// Other players see the name: the trimmed name, or "team name invalid".
ApiResult<std::string> CheckTeamName(std::string_view name, const TownNameRules& words) {
    // Tested on the whole name before trimming, so a hidden character at either end refuses the
    // name too.
    if (TextRules::HasHiddenCharacters(name)) {
        return Errors::InvalidArgument("team name invalid");
    }
    const std::string_view trimmed = TextRules::TrimSpaces(name);
    const size_t length = TextRules::Utf16Length(trimmed);
    // The length is taken after trimming, so "  ab  " counts as 2 and is too short. The word check
    // also gets the trimmed name, the one that will be stored.
    if (length < kMinTeamNameLength || length > kMaxTeamNameLength ||
        !std::all_of(trimmed.begin(), trimmed.end(), TeamNameCharacter) || words.HasProfanity(trimmed)) {
        return Errors::InvalidArgument("team name invalid");
    }
    return std::string(trimmed);
}

// Takes the request by value so that its avatar text can be moved into the result. The level's
// range and the mask were settled when the table read the request; the name and the avatar text
// are left to check here.
ApiResult<TeamDetails> CheckTeam(TeamRequest request, const TownNameRules& words) {
    auto name = CheckTeamName(request.TeamName, words);
    if (!name) {
        return MakeUnexpected(name.Error());
    }
    // Shown to other players as the team's logo key.
    if (TextRules::Utf16Length(request.AvatarUrl) > kMaxAvatarUrlLength ||
        TextRules::HasHiddenCharacters(request.AvatarUrl)) {
        return Errors::InvalidArgument("\"avatarUrl\" must be text of at most " +
                                       std::to_string(kMaxAvatarUrlLength) +
                                       " characters without control characters.");
    }
    // The values are given by position, so their order must follow that of TeamDetails.
    return TeamDetails{std::move(name).Value(), std::move(request.AvatarUrl), request.Open, request.MinLevel,
                       request.TagsBitmask};
}

// A team as both searches list it.
json Entry(const GroupRecord& group) {
    // "name" carries the team code that TeamStore::Create puts in that column; the name its leader
    // chose is inside "metadata". The metadata goes out as JSON text within a string, not as a
    // nested object.
    return {{"id", group.Id},
            {"name", group.Name},
            {"metadata", group.Metadata},
            {"avatar_url", group.AvatarUrl},
            {"open", {{"value", group.Open}}},
            {"edge_count", group.EdgeCount},
            {"max_count", group.MaxCount}};
}

json Entries(const std::vector<GroupRecord>& groups) {
    // Started as an array so that an empty list is sent as [] and not as null.
    json list = json::array();
    for (const auto& group : groups) {
        list.push_back(Entry(group));
    }
    return list;
}

json TimelineMessage(const TeamTimelineEvent& event) {
    // Text that does not parse comes back as a discarded value, which is no object either, so both
    // cases end as {} and the client can count on an object.
    json args = json::parse(event.Args, nullptr, false);
    if (!args.is_object()) {
        args = json::object();
    }
    // Events without a user, such as the member milestones, are sent with a null context.
    json context = nullptr;
    if (event.UserId) {
        context = {{"userId", *event.UserId}, {"userAvatarUrl", event.UserAvatarUrl}};
    }
    return {{"messageKey", event.MessageKey},
            {"args", std::move(args)},
            {"time", event.Time},
            {"context", context}};
}

}  // namespace

// The handlers keep a reference to `context`, so it must live for as long as the registry can call
// them.
void RegisterTeamRpcs(RpcRegistry& registry, GameServerContext& context) {
    registry.Register("create-team",
                      [&context](const RpcContext& caller, const json& payload) -> ApiResult<std::string> {
                          auto request = ReadPayload(payload, TeamRequestTable());
                          if (!request) {
                              return MakeUnexpected(request.Error());
                          }
                          auto details = CheckTeam(std::move(request).Value(), context.townNames);
                          if (!details) {
                              return MakeUnexpected(details.Error());
                          }
                          auto created = context.teams.Create(caller.UserId, details.Value());
                          if (!created) {
                              return MakeUnexpected(created.Error());
                          }
                          return Entry(created.Value()).dump();
                      });

    registry.Register("update-team",
                      [&context](const RpcContext& caller, const json& payload) -> ApiResult<std::string> {
                          auto request = ReadPayload(payload, TeamRequestTable());
                          if (!request) {
                              return MakeUnexpected(request.Error());
                          }
                          // Checked here because the table is shared with "create-team", where a
                          // request has no team to name.
                          if (request.Value().Id.empty()) {
                              return Errors::InvalidArgument("\"id\" must name the team.");
                          }
                          // Copied out first: the next line moves the whole request away, and the
                          // id with it.
                          const std::string id = request.Value().Id;
                          auto details = CheckTeam(std::move(request).Value(), context.townNames);
                          if (!details) {
                              return MakeUnexpected(details.Error());
                          }
                          auto updated = context.teams.Update(caller.UserId, id, details.Value());
                          if (!updated) {
                              return MakeUnexpected(updated.Error());
                          }
                          return Entry(updated.Value()).dump();
                      });

    registry.Register("change-team-leader",
                      [&context](const RpcContext& caller, const json& payload) -> ApiResult<std::string> {
                          auto request = ReadPayload(payload, ChangeLeaderRequestTable());
                          if (!request) {
                              return MakeUnexpected(request.Error());
                          }
                          if (request.Value().NewLeaderUserId.empty()) {
                              return Errors::InvalidArgument("\"newLeaderUserId\" must name a player.");
                          }
                          auto changed =
                              context.teams.ChangeLeader(caller.UserId, request.Value().NewLeaderUserId);
                          if (!changed) {
                              return MakeUnexpected(changed.Error());
                          }
                          // There is nothing to report on success, so the answer is empty text.
                          return std::string();
                      });

    registry.Register("search-recommended-teams",
                      [&context](const RpcContext&, const json& payload) -> ApiResult<std::string> {
                          auto request = ReadPayload(payload, RecommendedRequestTable());
                          if (!request) {
                              return MakeUnexpected(request.Error());
                          }
                          // The offset counts teams, not pages, so a client gets the next page by
                          // adding "limit" to the offset it sent.
                          return json{{"limit", TeamStore::RecommendedPageSize},
                                      {"teams", Entries(context.teams.Recommended(request.Value().Offset))}}
                              .dump();
                      });

    registry.Register(
        "search-teams", [&context](const RpcContext&, const json& payload) -> ApiResult<std::string> {
            auto request = ReadPayload(payload, SearchRequestTable());
            if (!request) {
                return MakeUnexpected(request.Error());
            }
            const SearchRequest& search = request.Value();
            // An unknown word is refused, not ignored, so a misspelt filter cannot pass for an
            // unfiltered search.
            if (!search.Fullness.empty() && search.Fullness != "non-full") {
                return Errors::InvalidArgument("\"fullness\" must be \"\" or \"non-full\".");
            }
            if (!search.Type.empty() && search.Type != "open") {
                return Errors::InvalidArgument("\"type\" must be \"\" or \"open\".");
            }
            // Team names are stored lower-cased for searching, so the query is lowered to match: "
            // Red " looks for "red". After the two checks above a non-empty fullness or type can
            // be just the one known word, so testing for emptiness is enough to set the flags.
            const TeamSearch filter{TextRules::Lower(TextRules::TrimSpaces(search.Query)),
                                    !search.Fullness.empty(), !search.Type.empty(), search.TagsBitmask};
            return json{{"teams", Entries(context.teams.Search(filter))}}.dump();
        });

    // The energy wave's three calls take no payload: the session names the player, the player's team the
    // wave.
    registry.Register("energy-wave-get", [&context](const RpcContext& caller, const json&) {
        // The store's result, success or error, is the handler's answer unchanged.
        return context.energyWaves.Get(caller.UserId);
    });
    registry.Register("energy-wave-create-or-cheer", [&context](const RpcContext& caller, const json&) {
        return context.energyWaves.CreateOrCheer(caller.UserId);
    });
    registry.Register("energy-wave-collect", [&context](const RpcContext& caller, const json&) {
        return context.energyWaves.Collect(caller.UserId);
    });

    registry.Register(
        "get-team-timeline", [&context](const RpcContext& caller, const json&) -> ApiResult<std::string> {
            const auto events = context.teams.TimelineOf(caller.UserId);
            // A caller who is no member of a team gets empty text, while a member of a team
            // without recent events gets an object with an empty "messages" list.
            if (!events) {
                return std::string();
            }
            json messages = json::array();
            for (const auto& event : *events) {
                messages.push_back(TimelineMessage(event));
            }
            return json{{"messages", std::move(messages)}, {"ignoredEvents", json::object()}}.dump();
        });
}

}  // namespace Quillmoor::Server
