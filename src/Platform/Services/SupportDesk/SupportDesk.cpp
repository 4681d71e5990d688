#include "Platform/Services/SupportDesk/SupportDesk.h"

#include <string>
#include <utility>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Services/SupportDesk/SupportDeskScreen.h"

namespace Platform::Services::SupportDesk {

const std::shared_ptr<SupportDesk>& SupportDesk::Instance() {
    static const std::shared_ptr<SupportDesk> desk = std::make_shared<SupportDesk>();
    return desk;
}

void SupportDesk::Install(const std::string& /*platformId*/, const std::string& domain,
                          const Json::JsonValue& config) {
    installed_ = true;
    domain_ = domain;
    TakeConfig(config);
    Save();
}

void SupportDesk::Login(const std::map<std::string, std::string>& userDetails) {
    loggedIn_ = true;
    user_ = userDetails;
    Save();
}

void SupportDesk::Logout() {
    loggedIn_ = false;
    user_.clear();
    Save();
}

void SupportDesk::RegisterPushToken(const std::string& token) {
    hasPushToken_ = !token.empty();
    Save();
}

void SupportDesk::HandlePush(const std::map<std::string, std::string>& /*data*/) {
    ++pushesHandled_;
    Save();
}

void SupportDesk::ShowFAQs(const Json::JsonValue& config) {
    TakeConfig(config);
    Show("FAQ", "Help & FAQ");
}

void SupportDesk::ShowConversation(const Json::JsonValue& config) {
    TakeConfig(config);
    Show("Conversation", "Contact us");
}

bool SupportDesk::IsScreenOpen() const {
    return static_cast<bool>(screen_);
}

void SupportDesk::TakeConfig(const Json::JsonValue& config) {
    if (!config.is_object()) {
        return;
    }
    if (const auto tags = config.find("tags"); tags != config.end() && tags->is_array()) {
        tags_ = *tags;
    }
    if (const auto fields = config.find("customIssueFields"); fields != config.end() && fields->is_object()) {
        customIssueFields_ = *fields;
    }
    if (const auto logging = config.find("enableLogging"); logging != config.end() && logging->is_boolean()) {
        enableLogging_ = logging->get<bool>();
    }
}

void SupportDesk::Show(const std::string& screen, const std::string& title) {
    screens_.push_back(screen);
    if (IsScreenOpen()) {
        Engine::Object::Destroy(screen_.Get());
    }
    std::vector<std::string> lines;
    for (const auto& tag : tags_) {
        lines.push_back("tag: " + (tag.is_string() ? tag.get<std::string>() : tag.dump()));
    }
    for (const auto& [name, field] : customIssueFields_.items()) {
        const auto value = field.is_object() ? field.find("value") : field.end();
        const std::string text =
            field.is_object() && value != field.end() && value->is_string() ? value->get<std::string>() : "";
        lines.push_back(name + ": " + text);
    }
    screen_ = &SupportDeskScreen::Open(title, lines).GetGameObject();
    Save();
}

std::string SupportDesk::DumpJson() const {
    Json::JsonValue root = Json::JsonValue::object();
    root["installed"] = installed_;
    root["domain"] = domain_;
    if (loggedIn_) {
        const auto field = [this](const char* key) {
            const auto found = user_.find(key);
            return found == user_.end() ? std::string() : found->second;
        };
        root["user"] = {{"userId", field("userId")}, {"userName", field("userName")}};
    } else {
        root["user"] = nullptr;
    }
    root["tags"] = tags_;
    root["customIssueFields"] = customIssueFields_;
    root["enableLogging"] = enableLogging_;
    root["hasPushToken"] = hasPushToken_;
    root["pushesHandled"] = pushesHandled_;
    root["screens"] = screens_;
    return Json::Dump(root, Json::Formatting::Indented);
}

void SupportDesk::Save() const {
    // A record for whoever inspects the run; a failed write changes nothing for the game.
    (void)Engine::Files::WritePersistent(RecordFile, DumpJson());
}

void SupportDesk::Reset() {
    if (IsScreenOpen()) {
        Engine::Object::Destroy(screen_.Get());
    }
    *this = SupportDesk();
}

}  // namespace Platform::Services::SupportDesk
