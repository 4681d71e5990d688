#include "Platform/Services/SocialNetwork/LocalSocialNetwork.h"

#include <fmt/format.h>

#include <charconv>
#include <type_traits>
#include <utility>
#include <variant>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/Base64.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Hash.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Files.h"
#include "Platform/Services/Analytics/AnalyticsLog.h"
#include "Platform/Services/SocialNetwork/SocialNetworkSettings.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture.h"

namespace Platform::Services::SocialNetwork {
namespace {

using nlohmann::json;

constexpr const char* kAppEventsService = "facebook";

// 4.99F is kept as 4.99, not as the double nearest to the float.
double FloatAsDouble(float value) {
    const std::string text = fmt::format("{}", value);
    double widened = value;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

Analytics::AnalyticsParameter AppEventLogParameter(const std::string& name, const AppEventValue& value) {
    return std::visit(
        [&name](const auto& held) -> Analytics::AnalyticsParameter {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                return {name, held, "text"};
            } else if constexpr (std::is_same_v<Held, int32_t>) {
                return {name, int64_t{held}, "int"};
            } else if constexpr (std::is_same_v<Held, int64_t>) {
                return {name, held, "long"};
            } else if constexpr (std::is_same_v<Held, float>) {
                return {name, FloatAsDouble(held), "float"};
            } else if constexpr (std::is_same_v<Held, bool>) {
                return {name, held, "bool"};
            } else {
                return {name, std::string(Ads::PrecisionTypeName(held)), "precision"};
            }
        },
        value);
}

std::vector<Analytics::AnalyticsParameter> AppEventLogParameters(
    const std::optional<AppEventParameters>& parameters) {
    std::vector<Analytics::AnalyticsParameter> logged;
    if (parameters) {
        for (const auto& [name, value] : *parameters) {
            logged.push_back(AppEventLogParameter(name, value));
        }
    }
    return logged;
}

LocalSocialNetwork::Options GameOptions() {
    LocalSocialNetwork::Options options;
    auto key = SocialNetworkSettings::ReadTokenKey();
    if (!key.error.empty()) {
        Engine::Debug::LogError("The social network has no token key: " + key.error);
    }
    options.tokenKey = std::move(key.key);
    const auto accounts = Engine::Files::ReadStreamingAsset(SocialNetworkSettings::AccountsFile);
    std::string error = accounts.error;
    if (accounts.ok) {
        options.accounts = SocialAccount::ReadList(accounts.text, error);
    }
    if (!error.empty()) {
        Engine::Debug::LogError("The social network has no accounts: " +
                                std::string(SocialNetworkSettings::AccountsFile) + ": " + error);
    }
    options.sessionFile =
        Engine::Files::PersistentPath(LocalSocialNetwork::SessionFile).value_or(std::filesystem::path());
    return options;
}

Async::Task<> AnswerLater(std::weak_ptr<int> alive, std::function<void()> act) {
    co_await Async::DelayFrame(1);
    if (alive.lock()) {
        act();
    }
}

}  // namespace

std::optional<LocalSocialNetwork::DialogAnswer> LocalSocialNetwork::DialogAnswer::Parse(
    std::string_view word, std::optional<std::string_view> account, std::string& error) {
    if (word == "accept") {
        return DialogAnswer{Kind::Accept, std::string(account.value_or(""))};
    }
    if (account) {
        error = "'" + std::string(word) + "' takes no account";
        return std::nullopt;
    }
    if (word == "cancel") {
        return DialogAnswer{Kind::Cancel, {}};
    }
    if (word == "error") {
        return DialogAnswer{Kind::Error, {}};
    }
    error = "unknown outcome '" + std::string(word) + "' (accept [ACCOUNT], cancel, error)";
    return std::nullopt;
}

std::string LocalSocialNetwork::DialogAnswer::ToString() const {
    switch (kind) {
        case Kind::Accept:
            return account.empty() ? "accept" : "accept " + account;
        case Kind::Cancel:
            return "cancel";
        case Kind::Error:
            return "error";
    }
    return "accept";
}

LocalSocialNetwork::LocalSocialNetwork(Options options) : options_(std::move(options)) {
    if (options_.sessionFile.empty() || !Engine::Files::Exists(options_.sessionFile)) {
        return;
    }
    const auto read = Engine::Files::ReadAllText(options_.sessionFile);
    const json session = read.ok ? json::parse(read.text, nullptr, false) : json();
    const auto account = session.is_object() ? session.find("account") : session.end();
    const SocialAccount* known =
        account != session.end() && account->is_string() ? Find(account->get<std::string>()) : nullptr;
    if (!known) {
        Engine::Debug::LogWarning("The social network's session file names no known account; logged out.");
        return;
    }
    account_ = known->id;
    IssueToken();
}

LocalSocialNetwork::LocalSocialNetwork() : LocalSocialNetwork(GameOptions()) {}

LocalSocialNetwork::~LocalSocialNetwork() = default;

void LocalSocialNetwork::Later(std::function<void()> act) {
    Async::Forget(AnswerLater(alive_, std::move(act)));
}

const SocialAccount* LocalSocialNetwork::Find(std::string_view id) const {
    for (const auto& account : options_.accounts) {
        if (account.id == id) {
            return &account;
        }
    }
    return nullptr;
}

int64_t LocalSocialNetwork::Now() const {
    return options_.clock ? options_.clock() : DateTime::UtcNow().ToUnixTimeSeconds();
}

std::string LocalSocialNetwork::SignToken(std::string_view key, std::string_view accountId,
                                          int64_t expiresAt) {
    const std::string payload = json{{"id", accountId}, {"exp", expiresAt}}.dump();
    return Base64Encode(payload) + "." + Base64Encode(HmacSha256(key, payload));
}

void LocalSocialNetwork::IssueToken() {
    const int64_t expiresAt = Now() + TokenLifetimeSeconds;
    token_ = AccessToken{SignToken(options_.tokenKey, *account_, expiresAt), *account_, expiresAt};
}

void LocalSocialNetwork::LogInAs(const SocialAccount& account) {
    account_ = account.id;
    IssueToken();
    if (!options_.sessionFile.empty()) {
        const auto written =
            Engine::Files::WriteAllText(options_.sessionFile, json{{"account", account.id}}.dump(2));
        if (!written.ok) {
            Engine::Debug::LogWarning("The social network's session was not kept: " + written.error);
        }
    }
}

void LocalSocialNetwork::Init(std::function<void()> onInitComplete) {
    Later([this, onInitComplete = std::move(onInitComplete)] {
        initialized_ = true;
        if (onInitComplete) {
            onInitComplete();
        }
    });
}

void LocalSocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                  std::function<void(const LoginResult&)> callback) {
    lastPermissions_ = std::move(permissions);
    DialogAnswer answer;
    if (!queued_.empty()) {
        answer = std::move(queued_.front());
        queued_.pop_front();
    }
    Later([this, answer = std::move(answer), callback = std::move(callback)] {
        LoginResult result;
        switch (answer.kind) {
            case DialogAnswer::Kind::Accept: {
                const SocialAccount* account =
                    answer.account.empty()
                        ? (options_.accounts.empty() ? nullptr : &options_.accounts.front())
                        : Find(answer.account);
                if (account) {
                    LogInAs(*account);
                    result.outcome = LoginResult::Outcome::Success;
                } else {
                    result.error = "no account " + answer.account;
                }
                break;
            }
            case DialogAnswer::Kind::Cancel:
                result.outcome = LoginResult::Outcome::Cancelled;
                break;
            case DialogAnswer::Kind::Error:
                result.error = "the log-in failed";
                break;
        }
        if (callback) {
            callback(result);
        }
    });
}

void LocalSocialNetwork::LogOut() {
    account_.reset();
    token_.reset();
    if (!options_.sessionFile.empty()) {
        Engine::Files::Delete(options_.sessionFile);
    }
}

GraphResult LocalSocialNetwork::Answer(const std::string& query) const {
    if (query == "/me/friends?fields=id") {
        const SocialAccount* me = account_ ? Find(*account_) : nullptr;
        if (!me) {
            return {std::nullopt, nullptr, "not logged in"};
        }
        json data = json::array();
        for (const auto& id : me->friends) {
            data.push_back({{"id", id}});
        }
        return {json{{"data", std::move(data)}}, nullptr, {}};
    }
    const std::string_view text(query);
    if (text.size() > PictureQuerySuffix.size() && text.ends_with(PictureQuerySuffix)) {
        const SocialAccount* account = Find(text.substr(0, text.size() - PictureQuerySuffix.size()));
        if (!account) {
            return {std::nullopt, nullptr, "unknown id"};
        }
        auto texture = std::make_shared<Ui::VideoTexture>(PictureSize, PictureSize);
        texture->SetName(account->id + "/picture");
        texture->SetFrame(Ui::Sprite::Create(account->picture, Engine::Vector2(PictureSize, PictureSize)));
        return {std::nullopt, std::move(texture), {}};
    }
    return {std::nullopt, nullptr, "unsupported query " + query};
}

void LocalSocialNetwork::GraphGet(std::string query, std::function<void(const GraphResult&)> callback) {
    Later([this, query = std::move(query), callback = std::move(callback)] {
        const GraphResult result = Answer(query);
        if (callback) {
            callback(result);
        }
    });
}

void LocalSocialNetwork::RefreshCurrentAccessToken(std::function<void(const std::string& error)> callback) {
    Later([this, callback = std::move(callback)] {
        std::string error;
        if (account_) {
            IssueToken();
        } else {
            error = "not logged in";
        }
        if (callback) {
            callback(error);
        }
    });
}

void LocalSocialNetwork::QueueDialogAnswer(DialogAnswer answer) {
    queued_.push_back(std::move(answer));
}

nlohmann::json LocalSocialNetwork::DumpState() const {
    json queued = json::array();
    for (const auto& answer : queued_) {
        queued.push_back(answer.ToString());
    }
    return json{{"initialized", initialized_},
                {"activations", activations_},
                {"loggedIn", IsLoggedIn()},
                {"account", account_ ? json(*account_) : json(nullptr)},
                {"queued", std::move(queued)},
                {"appEventsUserId", appEventsUserId_ ? json(*appEventsUserId_) : json(nullptr)},
                {"autoLogAppEvents", autoLogAppEvents_}};
}

void LocalSocialNetwork::SetUserID(const std::string& userId) {
    appEventsUserId_ = userId;
    Analytics::AnalyticsLog::Write(kAppEventsService, "SetUserID", "", {{"user_id", userId}});
}

void LocalSocialNetwork::SetAutoLogAppEventsEnabled(bool enabled) {
    autoLogAppEvents_ = enabled;
    Analytics::AnalyticsLog::Write(kAppEventsService, "SetAutoLogAppEventsEnabled", "",
                                   {{"enabled", enabled}});
}

void LocalSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const std::optional<AppEventParameters>& parameters) {
    auto logged = AppEventLogParameters(parameters);
    if (valueToSum) {
        logged.insert(logged.begin(), {"valueToSum", FloatAsDouble(*valueToSum), "float"});
    }
    Analytics::AnalyticsLog::Write(kAppEventsService, "LogAppEvent", name, logged);
}

void LocalSocialNetwork::LogPurchase(float amount, const std::string& currency,
                                     const std::optional<AppEventParameters>& parameters) {
    auto logged = AppEventLogParameters(parameters);
    logged.insert(logged.begin(),
                  {{"amount", FloatAsDouble(amount), "float"}, {"currency", currency, "text"}});
    Analytics::AnalyticsLog::Write(kAppEventsService, "LogPurchase", "", logged);
}

}  // namespace Platform::Services::SocialNetwork
