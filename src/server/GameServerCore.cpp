/*
 * Serves the game's HTTP API over one database. Handle splits the target and calls Serve, which
 * finds the route, checks the credentials and runs the route's prepare method; that reads the
 * request and returns a Work. The Work runs under the store's mutex inside a transaction and
 * returns an AnswerWriter, which builds the response text once the lock is released. Open sets up
 * the stores and the remote procedures before a core exists. The calls for seeds, gifts, players
 * and the configuration hash use the same stores and take the same mutex.
 */
#include "server/GameServerCore.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "Platform/Core/HexDigit.h"
#include "server/Crypto.h"
#include "server/GameRpcs.h"
#include "server/GameServerContext.h"
#include "server/GameServerDatabase.h"
#include "server/GiftingRpcs.h"
#include "server/InviteRpcs.h"
#include "server/JsonInput.h"
#include "server/PublicProfileRecord.h"
#include "server/RpcRegistry.h"
#include "server/SeedStore.h"
#include "server/SocialTokenCheck.h"
#include "server/StoreReceiptCheck.h"
#include "server/SystemServerClock.h"
#include "server/TeamRpcs.h"
#include "server/TextRules.h"
#include "server/WireMessages.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;
using Wire::Query;

// Replaces %XX by the byte it names: "a%2Fb" has 2 * 16 + 15 = 47, a slash, and becomes "a/b". A %
// without two hex digits after it is kept as it stands. An encoded plus stays a plus even with
// plusIsSpace, because a decoded byte skips the plus test.
std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            const int high = Platform::HexDigitValue(text[i + 1]);
            const int low = Platform::HexDigitValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(char(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(plusIsSpace && c == '+' ? ' ' : c);
    }
    return out;
}

// Splits before decoding, so an encoded & or = stays part of its name or value. Empty pairs are
// skipped and a name without = gets an empty value: "a=1&&b" gives a as "1" and b as "".
Query ParseQuery(std::string_view query) {
    Query params;
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        // The first = divides the pair, so "k=v=w" gives k the value "v=w".
        const size_t eq = pair.find('=');
        params.emplace(
            PercentDecode(pair.substr(0, eq), true),
            eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1), true));
    }
    return params;
}

// The path's segments, each decoded on its own, so an encoded slash stays inside its segment.
std::vector<std::string> PathSegments(std::string_view path) {
    std::vector<std::string> segments;
    // A leading slash adds no segment of its own. A trailing one adds an empty last segment:
    // "/v2/" gives "v2" and "", which is a different path from "/v2".
    size_t begin = path.empty() || path[0] != '/' ? 0 : 1;
    while (begin <= path.size()) {
        const size_t slash = path.find('/', begin);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        segments.push_back(PercentDecode(path.substr(begin, end - begin), false));
        begin = end + 1;
    }
    return segments;
}

// Returns what follows the scheme and one space, or an empty view; the case of the scheme does not
// matter, so "basic abc" with "Basic" gives "abc". The length test has to come first, as it keeps
// the index of the space inside the header. The result points into the header's text.
std::string_view AfterScheme(std::string_view header, std::string_view scheme) {
    if (header.size() <= scheme.size() + 1 || header[scheme.size()] != ' ' ||
        TextRules::Lower(header.substr(0, scheme.size())) != TextRules::Lower(scheme)) {
        return {};
    }
    return header.substr(scheme.size() + 1);
}

ResponseMessage ErrorResponse(const ApiError& error) {
    return {error.HttpStatus, Wire::ErrorBody(error)};
}

// Writes the answer once the store's lock is let go.
using AnswerWriter = std::function<std::string()>;
// A request read and checked without the store: it runs under the lock, inside the store's transaction, for
// the caller its session names (none for calls made with the server key).
using Work = std::function<ApiResult<AnswerWriter>(const SessionClaims* caller)>;

// The writer owns the message but refers to the table, so the table must still exist when the
// writer runs. The message must hold no reference into the store, as the lock is gone by then.
template <class T>
AnswerWriter Writes(const Wire::Table<T>& table, T message) {
    return [&table, message = std::move(message)] { return table.Write(message).dump(); };
}

AnswerWriter WritesEmpty() {
    return [] { return std::string("{}"); };
}

// What a caller must present: nothing, the server key, or a session's access token. Serve enforces
// it before the prepare method runs.
enum class Access { Open, ServerKey, Session };

// What a request brings, read before its route runs.
struct Incoming {
    // Refers to Serve's arguments, and the Incoming itself is gone before the lock is taken. A
    // Work therefore copies or moves what it needs into its captures.
    const RequestMessage& request;
    // The path's placeholders, in order.
    std::vector<std::string> params;
    const Query& query;
};

}  // namespace

// Holds the state behind a core and the prepare methods of its routes. A prepare method runs
// without the lock, so calls that read or write accounts, storage, purchases or teams belong in
// the Work it returns.
struct GameServerCore::Impl {
    using Prepare = ApiResult<Work> (Impl::*)(const Incoming&);

    struct Route {
        std::string_view method;
        // Path segments; "*" takes any one segment.
        std::vector<std::string_view> pattern;
        // A prepare method whose Work reads the caller needs Session here, since the other kinds
        // pass a null caller.
        Access access;
        Prepare prepare;
    };

    Impl(ServerSettings serverSettings, GameServerContext&& serverContext, StoreReceiptCheck receiptCheck)
        : settings(std::move(serverSettings)),
          context(std::move(serverContext)),
          seeds(context),
          receipts(std::move(receiptCheck)),
          socialTokens(settings.SocialTokenKey) {}

    // Declared first, as socialTokens is built from this member; the constructor's own argument
    // has been moved from by then.
    ServerSettings settings;
    // Registered procedures keep a reference to this member, so it must stay in place for as long
    // as the registry is used.
    GameServerContext context;
    SeedStore seeds;
    StoreReceiptCheck receipts;
    SocialTokenCheck socialTokens;
    // Filled by Open and looked up by Rpc without the store's mutex.
    RpcRegistry rpcs;
    // Covers the store only: everything a request needs before or after it runs without it.
    std::mutex mutex;
    // Requests log from several threads; the log itself sees one line at a time.
    std::mutex logMutex;
    // The last write the device refused, until someone takes it.
    std::optional<std::string> storageFailure;
    // Separate from the store's mutex, so taking a failure does not wait for a request at work in
    // the store.
    std::mutex storageFailureMutex;

    // The callback runs with logMutex held, and WriteStorage can log while the store's mutex is
    // held too. The callback must therefore not call a core method that locks or logs, such as
    // ConfigHash or Handle, or the thread can block itself.
    void Log(std::string_view line) {
        if (settings.Log) {
            const std::scoped_lock lock(logMutex);
            settings.Log(line);
        }
    }

    // Built on first use and kept until the program ends, so the pointers FindRoute returns stay
    // valid. FindRoute takes the first entry that fits both path and method, so a new literal
    // segment must come before a * it overlaps with under the same method.
    static const std::vector<Route>& Routes() {
        static const std::vector<Route> routes = {
            {"GET", {"healthcheck"}, Access::Open, &Impl::Healthcheck},
            {"POST",
             {"v2", "account", "authenticate", "device"},
             Access::ServerKey,
             &Impl::AuthenticateDevice},
            {"POST",
             {"v2", "account", "authenticate", "custom"},
             Access::ServerKey,
             &Impl::AuthenticateCustom},
            {"POST",
             {"v2", "account", "authenticate", "facebook"},
             Access::ServerKey,
             &Impl::AuthenticateFacebook},
            {"POST", {"v2", "account", "link", "facebook"}, Access::Session, &Impl::LinkFacebook},
            {"POST", {"v2", "account", "session", "refresh"}, Access::ServerKey, &Impl::Refresh},
            {"GET", {"v2", "account"}, Access::Session, &Impl::GetAccount},
            {"PUT", {"v2", "account"}, Access::Session, &Impl::UpdateAccount},
            {"GET", {"v2", "user"}, Access::Session, &Impl::GetUsers},
            {"POST", {"v2", "storage"}, Access::Session, &Impl::ReadStorage},
            {"PUT", {"v2", "storage"}, Access::Session, &Impl::WriteStorage},
            {"PUT", {"v2", "storage", "delete"}, Access::Session, &Impl::DeleteStorage},
            {"GET", {"v2", "storage", "*"}, Access::Session, &Impl::ListStorage},
            {"GET", {"v2", "storage", "*", "*"}, Access::Session, &Impl::ListStorage},
            {"POST", {"v2", "rpc", "*"}, Access::Session, &Impl::Rpc},
            {"POST", {"v2", "iap", "purchase", "google"}, Access::Session, &Impl::ValidatePurchaseGoogle},
            {"GET", {"v2", "user", "*", "group"}, Access::Session, &Impl::ListUserGroups},
            {"GET", {"v2", "group", "*", "user"}, Access::Session, &Impl::ListGroupUsers},
            {"POST", {"v2", "group", "*", "join"}, Access::Session, &Impl::JoinGroup},
            {"POST", {"v2", "group", "*", "leave"}, Access::Session, &Impl::LeaveGroup},
            {"POST", {"v2", "group", "*", "add"}, Access::Session, &Impl::AddGroupUsers},
            {"POST", {"v2", "group", "*", "kick"}, Access::Session, &Impl::KickGroupUsers},
            {"DELETE", {"v2", "group", "*"}, Access::Session, &Impl::DeleteGroup},
        };
        return routes;
    }

    // The route of a method and path, with the placeholders it took; 404 for a path the API does not have,
    // 405 for one it has under other methods.
    static ApiResult<std::pair<const Route*, std::vector<std::string>>> FindRoute(
        std::string_view method, const std::vector<std::string>& segments) {
        // Set once a path fits under some method, which tells 405 from 404: PUT on
        // /v2/storage/items fits the GET entry with a * and gives 405, while a path that fits no
        // entry gives 404.
        bool pathKnown = false;
        for (const auto& route : Routes()) {
            if (route.pattern.size() != segments.size()) {
                continue;
            }
            std::vector<std::string> params;
            bool matches = true;
            for (size_t i = 0; i < segments.size() && matches; ++i) {
                if (route.pattern[i] == "*") {
                    // A placeholder refuses an empty segment, so "/v2/storage/" does not list a
                    // collection without a name.
                    matches = !segments[i].empty();
                    params.push_back(segments[i]);
                } else {
                    matches = route.pattern[i] == segments[i];
                }
            }
            if (!matches) {
                continue;
            }
            pathKnown = true;
            if (route.method == method) {
                return std::pair{&route, std::move(params)};
            }
        }
        if (pathKnown) {
            return MakeUnexpected(ApiError{405, 12, "Method not allowed."});
        }
        return Errors::NotFound("Not found.");
    }

    ApiResult<void> CheckServerKey(const RequestMessage& request) const {
        const auto credentials =
            Platform::Base64Decode(AfterScheme(request.Header("authorization"), "Basic"));
        if (!credentials) {
            return Errors::Unauthenticated("Server key required.");
        }
        // The server key is sent as the user name of Basic credentials and the password is
        // ignored. Without a colon, find gives npos and the whole text is the key.
        const std::string_view key = std::string_view(*credentials).substr(0, credentials->find(':'));
        // Compared in constant time, so the time taken does not tell how much of a key was right.
        if (!Platform::ConstantTimeEquals(key, settings.ServerKey)) {
            return Errors::Unauthenticated("Server key invalid.");
        }
        return {};
    }

    // The token's signature and expiry; whether its account still exists is asked under the lock.
    ApiResult<SessionClaims> CheckSessionToken(const RequestMessage& request) const {
        const std::string_view token = AfterScheme(request.Header("authorization"), "Bearer");
        if (token.empty()) {
            return Errors::Unauthenticated("Auth token required.");
        }
        auto claims = context.tokens.Verify(SessionTokens::Kind::Access, token);
        if (!claims) {
            return Errors::Unauthenticated("Auth token invalid.");
        }
        return std::move(*claims);
    }

    // The body as JSON; an empty body is an empty message.
    static ApiResult<json> Body(const RequestMessage& request) {
        // Comes before the content type test, so a request without a body needs no such header.
        if (request.Body.empty()) {
            return json::object();
        }
        if (!IsJsonContentType(request.Header("content-type"))) {
            return Errors::InvalidArgument("The request body must be sent as application/json.");
        }
        return JsonInput::Parse(request.Body, "The request body");
    }

    template <class T>
    static ApiResult<T> BodyMessage(const Incoming& in, const Wire::Table<T>& table) {
        auto body = Body(in.request);
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        return table.Read(body.Value());
    }

    // `sessionId`: the login a refresh continues; empty for a new one.
    AnswerWriter NewSession(const UserRecord& user, const std::map<std::string, std::string>& vars,
                            bool created, const std::string& sessionId = {}) const {
        // The tokens are issued while the Work runs; only turning them into response text waits
        // until the lock is released.
        const IssuedSession session = context.tokens.Issue(user.Id, user.Username, vars, sessionId);
        return Writes(Wire::SessionTable(), Wire::Session{created, session.Token, session.RefreshToken});
    }

    // There is nothing to read or check, yet the Work passes through the lock and a transaction
    // like the others, so it succeeds only while the database can open one.
    ApiResult<Work> Healthcheck(const Incoming&) {
        return Work([](const SessionClaims*) -> ApiResult<AnswerWriter> { return WritesEmpty(); });
    }

    // Serves device and custom ids alike; they differ in the account call and in the pending
    // seeds. Body and query are both read first, and an error in the body is reported ahead of one
    // in the query.
    ApiResult<Work> Authenticate(const Incoming& in, bool device) {
        auto body = BodyMessage(in, Wire::AccountIdTable());
        auto query = Wire::AuthenticateQueryTable().ReadQuery(in.query);
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        if (!query) {
            return MakeUnexpected(query.Error());
        }
        return Work([this, device, account = std::move(body).Value(),
                     query = std::move(query).Value()](const SessionClaims*) -> ApiResult<AnswerWriter> {
            // A request that does not say gets an account created.
            const bool create = query.Create.value_or(true);
            auto outcome = device ? context.accounts.AuthenticateDevice(account.Id, query.Username, create)
                                  : context.accounts.AuthenticateCustom(account.Id, query.Username, create);
            if (!outcome) {
                return MakeUnexpected(outcome.Error());
            }
            // Runs just for an account this call created, so a later login with the same device
            // does not apply the seeds again. It shares the transaction that creates the account.
            if (device && outcome.Value().Created) {
                seeds.ApplyPending(account.Id, outcome.Value().User.Id);
            }
            return NewSession(outcome.Value().User, account.Vars, outcome.Value().Created);
        });
    }

    ApiResult<Work> AuthenticateDevice(const Incoming& in) { return Authenticate(in, true); }
    ApiResult<Work> AuthenticateCustom(const Incoming& in) { return Authenticate(in, false); }

    // The social-network id of a request's token, checked before the lock.
    ApiResult<std::string> FacebookIdOf(const std::string& token) const {
        if (token.empty()) {
            return Errors::InvalidArgument("Facebook access token is required.");
        }
        return socialTokens.Check(token, context.clock->NowUnixSeconds());
    }

    ApiResult<Work> AuthenticateFacebook(const Incoming& in) {
        auto body = BodyMessage(in, Wire::AccountFacebookTable());
        auto query = Wire::AuthenticateFacebookQueryTable().ReadQuery(in.query);
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        if (!query) {
            return MakeUnexpected(query.Error());
        }
        // Done here because it needs no store: a refused token costs the other requests no time
        // under the lock.
        auto facebookId = FacebookIdOf(body.Value().Token);
        if (!facebookId) {
            return MakeUnexpected(facebookId.Error());
        }
        // Work is a std::function, so a capture has to be copyable; moving into it spares a copy
        // but does not lift that rule.
        return Work([this, facebookId = std::move(facebookId).Value(), vars = std::move(body.Value().Vars),
                     query = std::move(query).Value()](const SessionClaims*) -> ApiResult<AnswerWriter> {
            auto outcome = context.accounts.AuthenticateFacebook(facebookId, query.Username,
                                                                 query.Create.value_or(true));
            if (!outcome) {
                return MakeUnexpected(outcome.Error());
            }
            return NewSession(outcome.Value().User, vars, outcome.Value().Created);
        });
    }

    ApiResult<Work> LinkFacebook(const Incoming& in) {
        auto body = BodyMessage(in, Wire::AccountFacebookTable());
        auto query = Wire::LinkFacebookQueryTable().ReadQuery(in.query);
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        if (!query) {
            return MakeUnexpected(query.Error());
        }
        auto facebookId = FacebookIdOf(body.Value().Token);
        if (!facebookId) {
            return MakeUnexpected(facebookId.Error());
        }
        return Work([this, facebookId = std::move(facebookId).Value()](
                        const SessionClaims* caller) -> ApiResult<AnswerWriter> {
            // The caller is not tested for null: the route demands a session, and Serve then
            // passes its claims.
            if (auto linked = context.accounts.LinkFacebook(caller->UserId, facebookId); !linked) {
                return MakeUnexpected(linked.Error());
            }
            return WritesEmpty();
        });
    }

    ApiResult<Work> Refresh(const Incoming& in) {
        auto body = BodyMessage(in, Wire::SessionRefreshRequestTable());
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        if (body.Value().Token.empty()) {
            return Errors::InvalidArgument("Refresh token is required.");
        }
        auto claims = context.tokens.Verify(SessionTokens::Kind::Refresh, body.Value().Token);
        if (!claims) {
            return Errors::Unauthenticated("Refresh token invalid or expired.");
        }
        return Work([this, claims = std::move(*claims),
                     vars = std::move(body.Value().Vars)](const SessionClaims*) -> ApiResult<AnswerWriter> {
            // An account that is gone gets the same answer as an invalid token, so the reply does
            // not tell the two apart.
            const auto user = context.accounts.Find(claims.UserId);
            if (!user) {
                return Errors::Unauthenticated("Refresh token invalid or expired.");
            }
            // Variables sent with the refresh replace the old ones as a whole; without them the
            // old ones carry over. With a=1 in the token and b=2 sent, the new session has b
            // alone. The token's id goes along, so the login continues.
            return NewSession(*user, vars.empty() ? claims.Vars : vars, false, claims.TokenId);
        });
    }

    ApiResult<Work> GetAccount(const Incoming&) {
        return Work([this](const SessionClaims* caller) -> ApiResult<AnswerWriter> {
            const auto user = context.accounts.Find(caller->UserId);
            if (!user) {
                return Errors::NotFound("User account not found.");
            }
            Wire::Account account;
            account.AccountUser = *user;
            for (const auto& device : context.accounts.DevicesOf(user->Id)) {
                account.Devices.push_back({device, {}});
            }
            if (!user->CustomId.empty()) {
                account.CustomId = user->CustomId;
            }
            return Writes(Wire::AccountTable(), std::move(account));
        });
    }

    ApiResult<Work> UpdateAccount(const Incoming& in) {
        auto update = BodyMessage(in, Wire::UpdateAccountRequestTable());
        if (!update) {
            return MakeUnexpected(update.Error());
        }
        // Other players see the display name; it follows the text rules of a town name.
        if (auto& name = update.Value().DisplayName) {
            // What CheckText returns replaces the sent name and is what gets stored. A request
            // without a display name skips the check.
            auto checked = TownNameRules::CheckText(*name);
            if (!checked) {
                return Errors::InvalidArgument("The display name is refused: " + checked.Error() + ".");
            }
            name = std::move(checked).Value();
        }
        return Work([this, update = std::move(update).Value()](
                        const SessionClaims* caller) -> ApiResult<AnswerWriter> {
            if (auto updated = context.accounts.Update(caller->UserId, update); !updated) {
                return MakeUnexpected(updated.Error());
            }
            return WritesEmpty();
        });
    }

    ApiResult<Work> GetUsers(const Incoming& in) {
        auto query = Wire::GetUsersQueryTable().ReadQuery(in.query);
        if (!query) {
            return MakeUnexpected(query.Error());
        }
        return Work(
            [this, query = std::move(query).Value()](const SessionClaims*) -> ApiResult<AnswerWriter> {
                return Writes(Wire::UsersTable(), Wire::Users{context.accounts.FindMany(
                                                      query.Ids, query.Usernames, query.FacebookIds)});
            });
    }

    ApiResult<Work> ReadStorage(const Incoming& in) {
        auto read = BodyMessage(in, Wire::ReadStorageObjectsRequestTable());
        if (!read) {
            return MakeUnexpected(read.Error());
        }
        return Work([this, ids = std::move(read.Value().ObjectIds)](
                        const SessionClaims* caller) -> ApiResult<AnswerWriter> {
            auto objects = context.storage.Read(caller->UserId, ids);
            if (!objects) {
                return MakeUnexpected(objects.Error());
            }
            // The objects are moved into the message, so the text can be built after the lock is
            // released even if another request changes the store meanwhile.
            return Writes(Wire::StorageObjectsTable(), Wire::StorageObjects{std::move(objects).Value()});
        });
    }

    ApiResult<Work> ListStorage(const Incoming& in) {
        auto query = Wire::ListStorageObjectsQueryTable().ReadQuery(in.query);
        if (!query) {
            return MakeUnexpected(query.Error());
        }
        // The owner in the path wins over one in the query.
        std::string owner = in.params.size() > 1 ? in.params[1] : query.Value().UserId;
        return Work(
            [this, collection = in.params[0], owner = std::move(owner),
             query = std::move(query).Value()](const SessionClaims* caller) -> ApiResult<AnswerWriter> {
                // Without a limit in the query, 100 is asked for; the cursor is passed on as it
                // was sent.
                auto page = context.storage.List(caller->UserId, collection, owner, query.Limit.value_or(100),
                                                 query.Cursor);
                if (!page) {
                    return MakeUnexpected(page.Error());
                }
                return Writes(
                    Wire::StorageObjectListTable(),
                    Wire::StorageObjectList{std::move(page.Value().Objects), std::move(page.Value().Cursor)});
            });
    }

    ApiResult<Work> WriteStorage(const Incoming& in) {
        auto request = BodyMessage(in, Wire::WriteStorageObjectsRequestTable());
        if (!request) {
            return MakeUnexpected(request.Error());
        }
        std::vector<StorageWrite> writes = std::move(request.Value().Objects);
        // Other players see a player's public profile in the account metadata, copied from each cloud save
        // once it is checked; a record that does not fit leaves the last good one in place.
        std::optional<Expected<json, std::string>> profile;
        // Every value is checked before the first is written, so one bad value refuses the whole
        // request before the lock is taken.
        for (auto& write : writes) {
            auto value = StorageStore::CheckValue(write.Value, context.storage.Limits());
            if (!value) {
                return MakeUnexpected(value.Error());
            }
            // An empty version is how a client says "no condition".
            if (write.Version && write.Version->empty()) {
                write.Version.reset();
            }
            if (write.Collection == "gamestate" && write.Key == "mainstate") {
                const json published = PublicProfileOf(value.Value());
                // The last such object in the request decides: if a first save has a profile and a
                // second has none, nothing is published.
                profile.reset();
                if (!published.is_null()) {
                    profile = PublicProfileRecord::Check(published, context.townNames);
                }
            }
        }
        return Work([this, writes = std::move(writes),
                     profile = std::move(profile)](const SessionClaims* caller) -> ApiResult<AnswerWriter> {
            auto acks = context.storage.Write(caller->UserId, writes);
            if (!acks) {
                return MakeUnexpected(acks.Error());
            }
            // There are three cases: no profile was found, one passed the check, or one was
            // refused. The first changes nothing, the second is copied to the account, and the
            // third is logged while the save itself still succeeds. The copy follows the write, so
            // a refused write publishes nothing.
            if (profile && *profile) {
                context.accounts.SetMetadataMember(caller->UserId, "publicProfile", profile->Value());
            } else if (profile) {
                Log("warning: the public profile of user " + caller->UserId +
                    " was not published: " + profile->Error());
            }
            return Writes(Wire::StorageObjectAcksTable(), Wire::StorageObjectAcks{std::move(acks).Value()});
        });
    }

    // Walks playerProfileSave, then publicProfile, and gives null where a step is missing. A
    // profile that is itself null looks the same to the caller, so both mean there is nothing to
    // publish. On a save that is no object, find gives end(), so no separate test is needed.
    static json PublicProfileOf(const json& save) {
        const auto profileSave = save.find("playerProfileSave");
        if (profileSave == save.end() || !profileSave->is_object()) {
            return nullptr;
        }
        const auto profile = profileSave->find("publicProfile");
        return profile == profileSave->end() ? json(nullptr) : *profile;
    }

    ApiResult<Work> DeleteStorage(const Incoming& in) {
        auto request = BodyMessage(in, Wire::DeleteStorageObjectsRequestTable());
        if (!request) {
            return MakeUnexpected(request.Error());
        }
        return Work([this, ids = std::move(request.Value().ObjectIds)](
                        const SessionClaims* caller) -> ApiResult<AnswerWriter> {
            if (auto deleted = context.storage.Delete(caller->UserId, ids); !deleted) {
                return MakeUnexpected(deleted.Error());
            }
            return WritesEmpty();
        });
    }

    ApiResult<Work> Rpc(const Incoming& in) {
        const std::string& id = in.params[0];
        // Looked up before the payload is read, so an unknown name is refused first. The Work
        // keeps this pointer, so a registered function has to stay in place until the Work has
        // run.
        const RpcFunction* function = rpcs.Find(id);
        if (!function) {
            return Errors::NotFound("RPC function not found.");
        }
        // The API takes the payload as a JSON string holding JSON; an empty one is none.
        json payload;
        if (!in.request.Body.empty()) {
            auto body = Body(in.request);
            if (!body) {
                return MakeUnexpected(body.Error());
            }
            if (!body.Value().is_string()) {
                return Errors::InvalidArgument("The RPC payload must be sent as a JSON string.");
            }
            // The body is decoded twice: "{\"hash\":null}" is first read as a JSON string, whose
            // text {"hash":null} is then parsed as the payload.
            const auto& text = body.Value().get_ref<const std::string&>();
            if (!text.empty()) {
                if (JsonInput::NestsTooDeep(text)) {
                    return Errors::InvalidArgument("The RPC payload nests deeper than " +
                                                   std::to_string(JsonInput::MaxDepth) + " levels.");
                }
                // Text that is no JSON becomes a discarded value, not an exception, and is passed
                // on; the procedure decides what to make of its payload.
                payload = json::parse(text, nullptr, false);
            }
        }
        return Work([function, id,
                     payload = std::move(payload)](const SessionClaims* caller) -> ApiResult<AnswerWriter> {
            // The procedure runs with the store's mutex held and a transaction open. It must not
            // call a core method that takes that mutex, such as ConfigHash, because the mutex is
            // not recursive. An error it returns keeps the transaction from being committed.
            auto answer = (*function)(
                RpcContext{caller->UserId, caller->Username, caller->Vars, caller->TokenId}, payload);
            if (!answer) {
                return MakeUnexpected(answer.Error());
            }
            return Writes(Wire::RpcTable(), Wire::Rpc{id, std::move(answer).Value()});
        });
    }

    // The receipt is checked before the lock; only the claim of its transaction needs the store.
    ApiResult<Work> ValidatePurchaseGoogle(const Incoming& in) {
        auto request = BodyMessage(in, Wire::ValidatePurchaseRequestTable());
        if (!request) {
            return MakeUnexpected(request.Error());
        }
        auto receipt = receipts.Check(request.Value().Purchase);
        if (!receipt) {
            return MakeUnexpected(receipt.Error());
        }
        return Work(
            [this, receipt = std::move(receipt).Value(), persist = request.Value().Persist.value_or(false)](
                const SessionClaims* caller) -> ApiResult<AnswerWriter> {
                // Claims run under the lock, so two requests with one receipt are handled one
                // after the other. A request without a persist flag counts as false.
                auto purchase = context.purchases.Claim(caller->UserId, receipt, persist);
                if (!purchase) {
                    return MakeUnexpected(purchase.Error());
                }
                return Writes(Wire::ValidatePurchaseResponseTable(),
                              Wire::ValidatePurchaseResponse{{std::move(purchase).Value()}});
            });
    }

    ApiResult<Work> ListUserGroups(const Incoming& in) {
        auto query = Wire::GroupListQueryTable().ReadQuery(in.query);
        if (!query) {
            return MakeUnexpected(query.Error());
        }
        return Work([this, userId = in.params[0],
                     query = std::move(query).Value()](const SessionClaims*) -> ApiResult<AnswerWriter> {
            auto page =
                context.teams.ListUserGroups(userId, query.Limit.value_or(100), query.State, query.Cursor);
            if (!page) {
                return MakeUnexpected(page.Error());
            }
            return Writes(Wire::UserGroupListTable(), std::move(page).Value());
        });
    }

    ApiResult<Work> ListGroupUsers(const Incoming& in) {
        auto query = Wire::GroupListQueryTable().ReadQuery(in.query);
        if (!query) {
            return MakeUnexpected(query.Error());
        }
        return Work([this, groupId = in.params[0],
                     query = std::move(query).Value()](const SessionClaims*) -> ApiResult<AnswerWriter> {
            auto page =
                context.teams.ListGroupUsers(groupId, query.Limit.value_or(100), query.State, query.Cursor);
            if (!page) {
                return MakeUnexpected(page.Error());
            }
            return Writes(Wire::GroupUserListTable(), std::move(page).Value());
        });
    }

    // A group call of the caller on the path's group, answered with an empty message.
    using GroupAction = ApiResult<void> (TeamStore::*)(const std::string& callerId,
                                                       const std::string& groupId);
    using GroupUsersAction = ApiResult<void> (TeamStore::*)(const std::string& callerId,
                                                            const std::string& groupId,
                                                            const std::vector<std::string>& userIds);

    // Join, Leave and Delete differ in the TeamStore method alone, so that is passed in as a
    // member pointer. The group id is copied, as the path's parameters are gone when the Work
    // runs.
    ApiResult<Work> OnGroup(const Incoming& in, GroupAction action) {
        return Work(
            [this, action, groupId = in.params[0]](const SessionClaims* caller) -> ApiResult<AnswerWriter> {
                if (auto done = (context.teams.*action)(caller->UserId, groupId); !done) {
                    return MakeUnexpected(done.Error());
                }
                return WritesEmpty();
            });
    }

    // Works as OnGroup does, with a list of users from the query. The TeamStore method gets the
    // whole list in one call, and an error from it leaves nothing of the request committed.
    ApiResult<Work> OnGroupUsers(const Incoming& in, GroupUsersAction action) {
        auto query = Wire::GroupUserIdsQueryTable().ReadQuery(in.query);
        if (!query) {
            return MakeUnexpected(query.Error());
        }
        return Work([this, action, groupId = in.params[0], userIds = std::move(query.Value().UserIds)](
                        const SessionClaims* caller) -> ApiResult<AnswerWriter> {
            if (auto done = (context.teams.*action)(caller->UserId, groupId, userIds); !done) {
                return MakeUnexpected(done.Error());
            }
            return WritesEmpty();
        });
    }

    ApiResult<Work> JoinGroup(const Incoming& in) { return OnGroup(in, &TeamStore::Join); }
    ApiResult<Work> LeaveGroup(const Incoming& in) { return OnGroup(in, &TeamStore::Leave); }
    ApiResult<Work> DeleteGroup(const Incoming& in) { return OnGroup(in, &TeamStore::Delete); }
    ApiResult<Work> AddGroupUsers(const Incoming& in) { return OnGroupUsers(in, &TeamStore::Add); }
    ApiResult<Work> KickGroupUsers(const Incoming& in) { return OnGroupUsers(in, &TeamStore::Kick); }

    // Everything but the store's own work happens outside the lock, so one large or slow request never holds
    // up the others.
    ApiResult<std::string> Serve(const RequestMessage& request, std::string_view rawPath,
                                 const Query& query) {
        // The order decides which error a request gets: an unknown path first, then an oversized
        // body, then bad credentials, and after those what the route itself refuses.
        const auto found = FindRoute(request.Method, PathSegments(rawPath));
        if (!found) {
            return MakeUnexpected(found.Error());
        }
        const Route& route = *found.Value().first;
        // Stands ahead of the prepare method, which is where a body is parsed. A body of exactly
        // the limit passes.
        if (request.Body.size() > settings.MaxRequestBodyBytes) {
            return Errors::TooLarge("The request body must be at most " +
                                    std::to_string(settings.MaxRequestBodyBytes) + " bytes.");
        }
        std::optional<SessionClaims> session;
        if (route.access == Access::ServerKey) {
            if (auto key = CheckServerKey(request); !key) {
                return MakeUnexpected(key.Error());
            }
        } else if (route.access == Access::Session) {
            auto claims = CheckSessionToken(request);
            if (!claims) {
                return MakeUnexpected(claims.Error());
            }
            session = std::move(claims).Value();
        }
        auto work = (this->*route.prepare)(Incoming{request, std::move(found.Value().second), query});
        if (!work) {
            return MakeUnexpected(work.Error());
        }
        // An ApiResult holds either a value or an error, so it starts as an error that the Work's
        // result replaces.
        ApiResult<AnswerWriter> answer = Errors::Internal("Internal error.");
        {
            const std::scoped_lock lock(mutex);
            // Declared after the lock, so it is destroyed before the lock is released: a
            // transaction without a commit ends while no other request can use the store.
            Transaction transaction(*context.db);
            // A token can outlive its account. This is asked under the same lock as the Work, so
            // the account cannot vanish in between.
            if (session && !context.accounts.Find(session->UserId)) {
                return Errors::Unauthenticated("Auth token invalid.");
            }
            answer = work.Value()(session ? &*session : nullptr);
            // A refusal commits nothing, even if the Work had written before it found the error.
            if (answer) {
                transaction.Commit();
            }
        }
        if (!answer) {
            return MakeUnexpected(answer.Error());
        }
        // Builds the text now that the lock is free; a failure here can no longer undo what was
        // committed.
        return answer.Value()();
    }
};

GameServerCore::GameServerCore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here, where Impl is complete, because the unique_ptr has to delete it.
GameServerCore::~GameServerCore() = default;

// Builds a ready core or returns the reason it cannot. A missing server key or a database failure
// is fatal; an unreadable profanity list, configuration or catalogue is logged and the server
// starts without it.
Expected<std::shared_ptr<GameServerCore>, std::string> GameServerCore::Open(ServerSettings settings) {
    if (settings.ServerKey.empty()) {
        return MakeUnexpected(std::string("the game server needs a server key"));
    }
    if (!settings.Clock) {
        settings.Clock = std::make_shared<SystemServerClock>();
    }
    auto db = GameServerDatabase::Open(settings.DataDirectory, settings.Log);
    if (!db) {
        return MakeUnexpected(db.Error());
    }
    try {
        // A secret from the settings wins and is not stored. Without one, the secret is read back
        // from the meta table, so tokens issued before a restart can still be verified; a new one
        // is made only if none is stored.
        std::string secret = settings.TokenSecret;
        if (secret.empty()) {
            auto stored = db.Value()->Prepare("SELECT value FROM meta WHERE key = 'token_secret'");
            if (stored.Step()) {
                secret = stored.Text(0);
            } else {
                secret = Crypto::RandomHex(32);
                db.Value()
                    ->Prepare("INSERT INTO meta (key, value) VALUES ('token_secret', ?1)")
                    .Bind(1, secret)
                    .Run();
            }
        }
        auto townNames = TownNameRules::Load(settings.ContentDirectory / "server" / "profanities.txt");
        if (!townNames && settings.Log) {
            settings.Log("error: " + townNames.Error() + "; town names are checked without it");
        }
        SessionTokens tokens(secret, settings.AccessTokenLifetimeSeconds,
                             settings.RefreshTokenLifetimeSeconds, settings.Clock);
        GameServerContext context(std::move(db).Value(), settings.Clock, std::move(tokens),
                                  townNames ? std::move(townNames).Value() : TownNameRules(),
                                  {settings.MaxStorageValueBytes, settings.MaxStorageObjectsPerUser},
                                  settings.MaxTeamMembers,
                                  {settings.EnergyWaveDurationSeconds, settings.EnergyWaveCooldownSeconds});
        // Loaded before the core exists, so no request meets a half-read configuration. After a
        // failed load, requests for it are answered with an error.
        if (auto loaded = context.configs.Load(settings.ContentDirectory / "game-config.json");
            !loaded && settings.Log) {
            settings.Log("error: " + loaded.Error() + "; configuration requests will fail");
        }
        std::set<std::string> productIds;
        const auto catalog = settings.ContentDirectory / ServerSettings::StoreCatalogFile;
        // The error-code form of exists gives false instead of throwing. A missing catalogue is
        // not logged; the set of product ids just stays empty.
        if (std::error_code ec; std::filesystem::exists(catalog, ec)) {
            auto read = StoreReceiptCheck::ReadProductIds(catalog);
            if (read) {
                productIds = std::move(read).Value();
            } else if (settings.Log) {
                settings.Log("error: " + read.Error() + "; every purchase will be refused");
            }
        }
        StoreReceiptCheck receiptCheck(settings.StoreReceiptKey, std::move(productIds));
        // The last use of the local settings and context; from here on they are reached through
        // impl.
        auto impl = std::make_unique<Impl>(std::move(settings), std::move(context), std::move(receiptCheck));
        // Registered after the move, as the procedures keep a reference to the context and must
        // get the one that lives in impl.
        RegisterGameRpcs(impl->rpcs, impl->context);
        RegisterTeamRpcs(impl->rpcs, impl->context);
        RegisterGiftingRpcs(impl->rpcs, impl->context);
        RegisterInviteRpcs(impl->rpcs, impl->settings.InviteIdentityKey);
        return std::shared_ptr<GameServerCore>(new GameServerCore(std::move(impl)));
    } catch (const DatabaseError& e) {
        return MakeUnexpected(std::string("cannot prepare the game server database: ") + e.what());
    }
}

// Turns a result into a 200 or the error's own status, and a standard exception into a 500 whose
// cause goes to the log and not to the client. The request line is logged with its status at the
// end, after a failure too.
ResponseMessage GameServerCore::Handle(const RequestMessage& request) {
    const size_t question = request.Target.find('?');
    // Logged as sent, still encoded, so no request can write a line of its own into the log.
    const std::string_view rawPath = std::string_view(request.Target).substr(0, question);
    ResponseMessage response;
    try {
        // The query begins after the first question mark. The split comes before decoding, so an
        // encoded one stays in the path.
        const Query query = question == std::string::npos
                                ? Query()
                                : ParseQuery(std::string_view(request.Target).substr(question + 1));
        auto body = impl_->Serve(request, rawPath, query);
        response = body ? ResponseMessage{200, std::move(body).Value()} : ErrorResponse(body.Error());
    } catch (const DatabaseError& e) {
        // Serve has already unwound here, so the store's mutex and the transaction are gone. A
        // later failure replaces one that has not been taken yet.
        if (e.IsStorageFailure()) {
            const std::scoped_lock lock(impl_->storageFailureMutex);
            impl_->storageFailure = e.what();
        }
        impl_->Log("error: " + request.Method + " " + std::string(rawPath) + " failed: " + e.what());
        response = ErrorResponse({500, 13, "Internal error."});
    } catch (const std::exception& e) {
        impl_->Log("error: " + request.Method + " " + std::string(rawPath) + " failed: " + e.what());
        response = ErrorResponse({500, 13, "Internal error."});
    }
    impl_->Log(request.Method + " " + std::string(rawPath) + " " + std::to_string(response.Status));
    return response;
}

Expected<void, std::string> GameServerCore::ImportSeed(const std::filesystem::path& file) {
    const std::scoped_lock lock(impl_->mutex);
    try {
        // Committed on success alone, so a seed file that is refused halfway leaves the database
        // as it was.
        Transaction transaction(*impl_->context.db);
        auto imported = impl_->seeds.Import(file);
        if (imported) {
            transaction.Commit();
        }
        return imported;
    } catch (const DatabaseError& e) {
        return MakeUnexpected(std::string("cannot import the seed file: ") + e.what());
    }
}

Expected<void, std::string> GameServerCore::AddGiftForDevice(const std::string& deviceId, const Gift& gift) {
    const std::scoped_lock lock(impl_->mutex);
    try {
        // Gifts belong to accounts, not devices, so a device without an account gets an error; the
        // gift is not kept for later.
        const auto userId = impl_->context.accounts.UserOfDevice(deviceId);
        if (!userId) {
            return MakeUnexpected(std::string("the device has no account yet"));
        }
        impl_->context.gifts.Add(*userId, gift);
        return {};
    } catch (const DatabaseError& e) {
        return MakeUnexpected(std::string("cannot add the gift: ") + e.what());
    }
}

// Creates the account if need be, then sets its name, profile and social link. It stops at the
// first step that is refused and returns that step's message.
Expected<void, std::string> GameServerCore::AddOrUpdatePlayer(const OtherPlayer& player) {
    const std::scoped_lock lock(impl_->mutex);
    try {
        auto& context = impl_->context;
        const auto account = context.accounts.EnsureAccount(player.UserId);
        if (!account) {
            return MakeUnexpected(account.Error().Message);
        }
        // The same rules as a profile a player publishes.
        const auto profile = PublicProfileRecord::Check(
            json{{"level", player.Level}, {"townName", player.TownName}}, context.townNames);
        if (!profile) {
            return MakeUnexpected(profile.Error());
        }
        AccountUpdate update;
        // The town name is kept in two places, here as the display name and below inside the
        // public profile, so both have to be set together.
        update.DisplayName = player.TownName;
        if (const auto updated = context.accounts.Update(player.UserId, update); !updated) {
            return MakeUnexpected(updated.Error().Message);
        }
        context.accounts.SetMetadataMember(player.UserId, "publicProfile", profile.Value());
        // An empty social id means no link is wanted; it does not remove one that exists.
        if (!player.SocialId.empty()) {
            if (const auto linked = context.accounts.LinkFacebook(player.UserId, player.SocialId); !linked) {
                return MakeUnexpected(linked.Error().Message);
            }
        }
        return {};
    } catch (const DatabaseError& e) {
        return MakeUnexpected(std::string("cannot set up the player: ") + e.what());
    }
}

// Returns a copy made under the lock, empty when the configuration could not be loaded.
std::optional<std::string> GameServerCore::ConfigHash() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->context.configs.CurrentHash();
}

std::optional<std::string> GameServerCore::TakeStorageFailure() {
    const std::scoped_lock lock(impl_->storageFailureMutex);
    // Hands the failure over and clears it, so it is reported once.
    return std::exchange(impl_->storageFailure, std::nullopt);
}

// The same registry Open filled, so procedures added through it can be reached by the rpc route.
RpcRegistry& GameServerCore::Rpcs() {
    return impl_->rpcs;
}

}  // namespace Quillmoor::Server
