#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Services::Attribution {

class IConversionDataReceiver;

// The attribution SDK: installs, opens and selected events reported under a customer user id.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetCustomerUserId(const std::string& id) = 0;
    // `devKey` is the account's secret; `appId` is for one platform only and none elsewhere. The receiver
    // gets the conversion and attribution answers while it lives.
    virtual void InitSdk(const std::string& devKey, const std::optional<std::string>& appId,
                         std::weak_ptr<IConversionDataReceiver> receiver) = 0;
    virtual void StartSdk() = 0;
    // The host names under which the game's attribution links are served.
    virtual void SetOneLinkCustomDomain(const std::vector<std::string>& domains) = 0;
    // The device's cloud-messaging token, for uninstall tracking.
    virtual void UpdateServerUninstallToken(const std::string& token) = 0;
    virtual void SendEvent(const std::string& eventName,
                           const std::map<std::string, std::string>& values) = 0;
    // The SDK's own log.
    virtual void AFLog(const std::string& methodName, const std::string& text) = 0;

protected:
    IAttributionSdk() = default;
    IAttributionSdk(const IAttributionSdk&) = default;
    IAttributionSdk& operator=(const IAttributionSdk&) = default;
};

// A callback's JSON object as a dictionary of texts (other values as their JSON text); empty when the text
// is not a JSON object.
std::map<std::string, std::string> CallbackStringToDictionary(const std::string& json);

}  // namespace Platform::Services::Attribution
