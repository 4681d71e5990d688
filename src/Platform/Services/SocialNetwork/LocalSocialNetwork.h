#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Services/SocialNetwork/ISocialNetworkSdk.h"
#include "Platform/Services/SocialNetwork/SocialAccount.h"

namespace Platform::Services::SocialNetwork {

// The social network the game plays against on the desktop and in tests. It knows the accounts of its
// accounts file and answers on later frames, never inside the call. What the log-in dialog answers is
// scripted, in order; with nothing queued it accepts the first account. Tokens are {"id", "exp"} signed
// with HMAC-SHA256 under the social key, which the game server checks. The log-in outlives the process
// when there is a session file; the file keeps the account only, and a fresh token is issued at start.
class LocalSocialNetwork final : public ISocialNetworkSdk {
public:
    struct DialogAnswer {
        enum class Kind { Accept, Cancel, Error };
        Kind kind = Kind::Accept;
        // For Accept; empty: the first account.
        std::string account;

        // "accept [ACCOUNT]", "cancel", "error". None with `error` set for anything else.
        static std::optional<DialogAnswer> Parse(std::string_view word,
                                                 std::optional<std::string_view> account, std::string& error);
        [[nodiscard]] std::string ToString() const;
    };

    struct Options {
        std::vector<SocialAccount> accounts;
        std::string tokenKey;
        // Keeps the log-in across runs; empty: memory only.
        std::filesystem::path sessionFile;
        // Unix seconds; null: the device clock.
        std::function<int64_t()> clock;
    };

    static constexpr int64_t TokenLifetimeSeconds = 3600;
    static constexpr std::string_view SessionFile = "social-network/session.json";
    static constexpr std::string_view PictureQuerySuffix = "/picture?type=square&height=128&width=128";
    static constexpr int PictureSize = 128;

    explicit LocalSocialNetwork(Options options);
    // The game's network: the content's accounts and key, the session in the persistent data folder.
    LocalSocialNetwork();
    ~LocalSocialNetwork() override;
    LocalSocialNetwork(const LocalSocialNetwork&) = delete;
    LocalSocialNetwork& operator=(const LocalSocialNetwork&) = delete;

    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override { ++activations_; }
    [[nodiscard]] bool IsLoggedIn() const override { return account_.has_value(); }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const LoginResult&)> callback) override;
    void LogOut() override;
    void GraphGet(std::string query, std::function<void(const GraphResult&)> callback) override;
    void RefreshCurrentAccessToken(std::function<void(const std::string& error)> callback) override;
    [[nodiscard]] std::optional<AccessToken> CurrentAccessToken() const override { return token_; }
    // Each app-event call is a record of the analytics log under "facebook", every parameter with the
    // type it was given ("text", "int", "long", "float", "bool", "precision" by its name).
    void SetUserID(const std::string& userId) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<AppEventParameters>& parameters) override;
    void LogPurchase(float amount, const std::string& currency,
                     const std::optional<AppEventParameters>& parameters) override;

    // Scripts the next dialog that has no answer yet.
    void QueueDialogAnswer(DialogAnswer answer);
    // The last permissions asked at a log-in.
    [[nodiscard]] const std::vector<std::string>& LastPermissions() const { return lastPermissions_; }
    [[nodiscard]] const std::vector<SocialAccount>& Accounts() const { return options_.accounts; }
    // {"initialized", "activations", "loggedIn", "account" (id or null), "queued" (answers in order),
    // "appEventsUserId" (null before it is set), "autoLogAppEvents"}; never the token.
    [[nodiscard]] nlohmann::json DumpState() const;

    // A token for the account valid until `expiresAt` (Unix seconds), signed with `key`.
    [[nodiscard]] static std::string SignToken(std::string_view key, std::string_view accountId,
                                               int64_t expiresAt);

private:
    [[nodiscard]] const SocialAccount* Find(std::string_view id) const;
    [[nodiscard]] int64_t Now() const;
    void LogInAs(const SocialAccount& account);
    void IssueToken();
    [[nodiscard]] GraphResult Answer(const std::string& query) const;
    void Later(std::function<void()> act);

    Options options_;
    bool initialized_ = false;
    int activations_ = 0;
    std::optional<std::string> appEventsUserId_;
    bool autoLogAppEvents_ = false;
    std::optional<std::string> account_;
    std::optional<AccessToken> token_;
    std::deque<DialogAnswer> queued_;
    std::vector<std::string> lastPermissions_;
    // Answers for a network that is gone by then are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Platform::Services::SocialNetwork
