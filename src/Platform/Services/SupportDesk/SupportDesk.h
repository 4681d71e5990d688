#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/SupportDesk/ISupportDesk.h"

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Services::SupportDesk {

// The support desk played locally: it keeps what the game gave it ("support-desk.json" in the data
// folder, shown by `dump-support-desk`, never the platform id or the push token) and opens the plain
// overlay "SupportDeskScreen" for the FAQ and the conversation.
class SupportDesk final : public ISupportDesk {
public:
    static constexpr const char* RecordFile = "support-desk.json";

    // The SDK's one instance.
    [[nodiscard]] static const std::shared_ptr<SupportDesk>& Instance();

    void Install(const std::string& platformId, const std::string& domain,
                 const Json::JsonValue& config) override;
    void Login(const std::map<std::string, std::string>& userDetails) override;
    void Logout() override;
    void RegisterPushToken(const std::string& token) override;
    void HandlePush(const std::map<std::string, std::string>& data) override;
    void ShowFAQs(const Json::JsonValue& config) override;
    void ShowConversation(const Json::JsonValue& config) override;

    [[nodiscard]] bool IsScreenOpen() const;
    // {"installed", "domain", "user": {"userId", "userName"} or null, "tags", "customIssueFields",
    // "enableLogging", "hasPushToken", "pushesHandled", "screens"}.
    [[nodiscard]] std::string DumpJson() const;
    // Forgets everything and closes the screen (tests).
    void Reset();

private:
    void TakeConfig(const Json::JsonValue& config);
    void Show(const std::string& screen, const std::string& title);
    void Save() const;

    bool installed_ = false;
    std::string domain_;
    bool loggedIn_ = false;
    std::map<std::string, std::string> user_;
    Json::JsonValue tags_ = Json::JsonValue::array();
    Json::JsonValue customIssueFields_ = Json::JsonValue::object();
    bool enableLogging_ = false;
    bool hasPushToken_ = false;
    int pushesHandled_ = 0;
    std::vector<std::string> screens_;
    Engine::ObjectRef<Engine::GameObject> screen_;
};

}  // namespace Platform::Services::SupportDesk
