#pragma once

#include <map>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Platform::Services::SupportDesk {

// The support desk's SDK. A configuration is a JSON object passed along with every call that opens
// something ("enableLogging", "enableInAppNotification", "tags", "customIssueFields").
class ISupportDesk {
public:
    virtual ~ISupportDesk() = default;

    // `platformId` is the account's secret for this platform.
    virtual void Install(const std::string& platformId, const std::string& domain,
                         const Json::JsonValue& config) = 0;
    // "userId" and "userName".
    virtual void Login(const std::map<std::string, std::string>& userDetails) = 0;
    virtual void Logout() = 0;
    virtual void RegisterPushToken(const std::string& token) = 0;
    // A push message of the desk, as the map of its data.
    virtual void HandlePush(const std::map<std::string, std::string>& data) = 0;
    virtual void ShowFAQs(const Json::JsonValue& config) = 0;
    virtual void ShowConversation(const Json::JsonValue& config) = 0;

protected:
    ISupportDesk() = default;
    ISupportDesk(const ISupportDesk&) = default;
    ISupportDesk& operator=(const ISupportDesk&) = default;
};

}  // namespace Platform::Services::SupportDesk
