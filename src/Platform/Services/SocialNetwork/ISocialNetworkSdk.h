#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/SocialNetwork/AccessToken.h"
#include "Platform/Services/SocialNetwork/AppEventParameters.h"
#include "Platform/Services/SocialNetwork/GraphResult.h"
#include "Platform/Services/SocialNetwork/LoginResult.h"

namespace Platform::Services::SocialNetwork {

// The social network's SDK as the game uses it. Callbacks run on the main thread, on a later frame.
class ISocialNetworkSdk {
public:
    virtual ~ISocialNetworkSdk() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    // Reports that the app came to the front.
    virtual void ActivateApp() = 0;

    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const LoginResult&)> callback) = 0;
    virtual void LogOut() = 0;

    // A GET of the graph API, `query` relative to its root.
    virtual void GraphGet(std::string query, std::function<void(const GraphResult&)> callback) = 0;
    // Asks for a fresh access token; the callback gets the error text, empty on success.
    virtual void RefreshCurrentAccessToken(std::function<void(const std::string& error)> callback) = 0;
    [[nodiscard]] virtual std::optional<AccessToken> CurrentAccessToken() const = 0;

    // App events: the id they are reported under, and the SDK's own automatic ones.
    virtual void SetUserID(const std::string& userId) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    // One app event with no value to sum when none is given, and its parameters or none at all.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::optional<AppEventParameters>& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const std::optional<AppEventParameters>& parameters) = 0;

protected:
    ISocialNetworkSdk() = default;
    ISocialNetworkSdk(const ISocialNetworkSdk&) = default;
    ISocialNetworkSdk& operator=(const ISocialNetworkSdk&) = default;
};

}  // namespace Platform::Services::SocialNetwork
