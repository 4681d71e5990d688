#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/Attribution/IAttributionSdk.h"

namespace Platform::Services::Attribution {

// The attribution service the game plays against locally: every call is a record of the analytics log
// under "attribution" (never the dev key), and a frame after the start the receiver gets the conversion
// data of an organic install, or a failure when the dev key is not 22 letters and digits.
class LocalAttributionSdk final : public IAttributionSdk {
public:
    static constexpr const char* kOrganicConversionData = R"({"af_status": "Organic"})";
    static constexpr const char* kInvalidKeyError = "the dev key is not valid";

    void SetCustomerUserId(const std::string& id) override;
    void InitSdk(const std::string& devKey, const std::optional<std::string>& appId,
                 std::weak_ptr<IConversionDataReceiver> receiver) override;
    void StartSdk() override;
    void SetOneLinkCustomDomain(const std::vector<std::string>& domains) override;
    void UpdateServerUninstallToken(const std::string& token) override;
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values) override;
    void AFLog(const std::string& methodName, const std::string& text) override;

private:
    std::weak_ptr<IConversionDataReceiver> receiver_;
    bool validKey_ = false;
};

}  // namespace Platform::Services::Attribution
