/*
 * Logs the player in to the support desk and keeps one JSON config, hsConfig, that goes with the
 * installation and with each screen. Initialize fills the config, installs the SDK, logs in and
 * then subscribes to Firebase's token and message events; Dispose logs out and drops both
 * subscriptions. The two Show methods rebuild the tags and issue fields first, so a level gained
 * or a purchase made since the last screen is included. A push reaches the SDK only when its
 * origin entry names the desk.
 */
#include "Quillmoor/Helpshift/HelpshiftController.h"

#include <stdexcept>
#include <utility>

#include "Common/BuildPipeline/IBuildInfo.h"
#include "Common/Logging/TWDebug.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Services/Firebase/FirebaseMessaging.h"
#include "Platform/Services/SupportDesk/ISupportDesk.h"
#include "Platform/Services/SupportDesk/SupportDeskSettings.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/FirebaseCloudMessaging/IFirebaseCloudMessagingController.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigurationController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/IShopPurchaseHistory.h"

namespace Tarnwick::Quillmoor::Helpshift {

using Platform::Json::JsonValue;

namespace {

// Build types are ASCII words; lower-cased without the locale's say.
std::string ToLowerInvariant(std::string text) {
    // Only A to Z change: "Release" becomes "release", and other bytes stay as they are.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Expects text that is already lower-cased; "Release" as written would not match.
bool IsReleaseBuildType(const std::string& lowerBuildType) {
    return lowerBuildType == "release" || lowerBuildType == "production";
}

std::string OrEmpty(const Tarnwick::Common::Option<std::string>& value) {
    return value.GetOrElse(std::string());
}

// Gives one entry as an object, for example {"type": "singleline", "value": "Level_7"}.
JsonValue Field(const char* type, std::string value) {
    return JsonValue{{"type", type}, {"value", std::move(value)}};
}

}  // namespace

HelpshiftController::HelpshiftController(
    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<OnlinePlay::IConfigurationController> configurationController,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<Shop::IShopPurchaseHistory> shopController,
    std::shared_ptr<FirebaseCloudMessaging::IFirebaseCloudMessagingController>
        firebaseCloudMessagingController,
    std::shared_ptr<Platform::Services::SupportDesk::ISupportDesk> helpshiftSdk,
    std::shared_ptr<Platform::Services::SupportDesk::SupportDeskSettings> settings)
    : buildInfoProvider_(std::move(buildInfoProvider)),
      onlinePlayController_(std::move(onlinePlayController)),
      configurationController_(std::move(configurationController)),
      playerLevelAggregate_(std::move(playerLevelAggregate)),
      shopController_(std::move(shopController)),
      firebaseCloudMessagingController_(std::move(firebaseCloudMessagingController)),
      helpshiftSdk_(std::move(helpshiftSdk)),
      settings_(std::move(settings)) {
    // Checked once here, so the other methods use these pointers without null tests.
    if (!buildInfoProvider_ || !onlinePlayController_ || !configurationController_ ||
        !playerLevelAggregate_ || !shopController_ || !firebaseCloudMessagingController_ || !helpshiftSdk_ ||
        !settings_) {
        throw std::invalid_argument("HelpshiftController needs every one of its services");
    }
}

// The message listener holds a bare this, so it has to go before the object does. Logging out is
// left to Dispose.
HelpshiftController::~HelpshiftController() {
    tokenReceived_.Dispose();
    messageReceived_.Dispose();
}

void HelpshiftController::Initialize() {
    hsConfig = JsonValue::object();
    // RefreshConfig replaces only the tags and the issue fields, so this switch and the next keep
    // the value given here.
    hsConfig["enableLogging"] = IsLoggingEnabled();
    hsConfig["enableInAppNotification"] = true;
    RefreshConfig();
    // Incomplete settings are only logged; the installation goes ahead with what was loaded.
    if (!settings_->error.empty()) {
        Tarnwick::TWDebug::LogWarning("Support desk settings incomplete: " + settings_->error);
    }
    helpshiftSdk_->Install(settings_->platformId, settings_->domain, hsConfig);
    helpshiftSdk_->Login(UserDetails());
    // Lets Dispose know there is a login to end; it stays false if an earlier step throws.
    loggedIn_ = true;
    // A token that already exists is handed over here; the subscription below covers those that
    // arrive later.
    if (const auto token = firebaseCloudMessagingController_->GetToken(); token.HasValue()) {
        helpshiftSdk_->RegisterPushToken(token.GetOrElse(std::string()));
    }
    using Platform::Services::Firebase::FirebaseMessaging;
    // Captures the SDK and not this, so the listener needs nothing from the controller itself.
    tokenReceived_ = FirebaseMessaging::TokenReceived().Subscribe(
        [sdk = helpshiftSdk_](const std::string& token) { sdk->RegisterPushToken(token); });
    messageReceived_ = FirebaseMessaging::MessageReceived().Subscribe(
        [this](const Platform::Services::Firebase::FirebaseMessage& message) {
            OnMessageReceived(message.Data);
        });
}

void HelpshiftController::Dispose() {
    // The flag is cleared as it is read: a second Dispose finds false and skips the logout.
    if (std::exchange(loggedIn_, false)) {
        helpshiftSdk_->Logout();
    }
    tokenReceived_.Dispose();
    messageReceived_.Dispose();
}

void HelpshiftController::ShowSupportChatUI() {
    RefreshConfig();
    helpshiftSdk_->ShowConversation(hsConfig);
}

void HelpshiftController::ShowFAQsUI() {
    RefreshConfig();
    helpshiftSdk_->ShowFAQs(hsConfig);
}

// Built anew from the current language, purchase history and build. A "Debug" build adds "spam"
// and "debug_build", a "Release" build adds only "release_build", and an unknown build type adds
// neither.
std::vector<std::string> HelpshiftController::Tags() const {
    std::vector<std::string> tags{
        Platform::Localization::LocalizationManager::CurrentLanguage(), "android", "app_contact",
        shopController_->HasSuccessfulPurchases() ? "payer" : "non_payer", AppNameTag};
    const auto buildInfo = buildInfoProvider_->BuildInfo();
    if (buildInfo && buildInfo->BuildType().HasValue()) {
        const std::string buildType = ToLowerInvariant(OrEmpty(buildInfo->BuildType()));
        if (!IsReleaseBuildType(buildType)) {
            tags.emplace_back("spam");
        }
        tags.push_back(buildType + "_build");
    }
    return tags;
}

// The same eight keys are present each time: an id, name, version or build number that cannot be
// had becomes an empty string.
JsonValue HelpshiftController::CustomIssueFields() const {
    const auto buildInfo = buildInfoProvider_->BuildInfo();
    JsonValue fields = JsonValue::object();
    fields["issue_type"] = Field("dropdown", "");
    fields["note"] = Field("multiline", "");
    fields["player_id"] = Field("singleline", OrEmpty(onlinePlayController_->GetPlayerUserID()));
    fields["player_username"] = Field("singleline", OrEmpty(onlinePlayController_->GetPlayerUsername()));
    fields["app_version"] = Field("singleline", buildInfo ? OrEmpty(buildInfo->Version()) : std::string());
    fields["build_number"] =
        Field("singleline", buildInfo ? OrEmpty(buildInfo->BuildNumber()) : std::string());
    fields["player_level"] =
        Field("singleline", "Level_" + std::to_string(playerLevelAggregate_->PlayerLevel()));
    fields["config_hash"] = Field("singleline", configurationController_->ResolvedConfigHash());
    return fields;
}

std::map<std::string, std::string> HelpshiftController::UserDetails() const {
    return {{"userId", OrEmpty(onlinePlayController_->GetPlayerUserID())},
            {"userName", OrEmpty(onlinePlayController_->GetPlayerUsername())}};
}

void HelpshiftController::RefreshConfig() {
    hsConfig["tags"] = Tags();
    hsConfig["customIssueFields"] = CustomIssueFields();
}

void HelpshiftController::OnMessageReceived(const std::map<std::string, std::string>& data) {
    const auto origin = data.find(PushOriginKey);
    // The Firebase event is not the desk's alone, so a message without the key, or with another
    // origin, is dropped here.
    if (origin == data.end() || origin->second != PushOrigin) {
        return;
    }
    std::map<std::string, std::string> push;
    for (const auto& [key, value] : data) {
        push.emplace(key, value);
    }
    helpshiftSdk_->HandlePush(push);
}

bool HelpshiftController::IsLoggingEnabled() const {
    // The desk's SDK logs only outside the builds players get.
    const auto buildInfo = buildInfoProvider_->BuildInfo();
    // An unknown build type counts as a build for testing, so logging is on.
    if (!buildInfo || !buildInfo->BuildType().HasValue()) {
        return true;
    }
    return !IsReleaseBuildType(ToLowerInvariant(OrEmpty(buildInfo->BuildType())));
}

}  // namespace Tarnwick::Quillmoor::Helpshift
