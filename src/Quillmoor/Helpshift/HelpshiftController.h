/*
 * Declares the controller that tells the support desk about the player and the build. The
 * container supplies the eight services listed in Inject, and Initialize comes before the screens,
 * since it installs the SDK and logs in. Both screens send the same hsConfig, which is refreshed
 * in place, while the queries for tags, fields and user details read the services afresh and leave
 * hsConfig alone.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Helpshift/IHelpshiftController.h"

namespace Platform::Services::SupportDesk {
class ISupportDesk;
struct SupportDeskSettings;
}  // namespace Platform::Services::SupportDesk
namespace Tarnwick::Quillmoor::BuildPipeline::Runtime {
class BuildInfoProvider;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
class IConfigurationController;
}  // namespace Tarnwick::Quillmoor::OnlinePlay
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopPurchaseHistory;
}
namespace Tarnwick::Quillmoor::FirebaseCloudMessaging {
class IFirebaseCloudMessagingController;
}

namespace Tarnwick::Quillmoor::Helpshift {

// The support desk, installed and logged in while the game context lives. Every conversation carries tags
// and custom issue fields that say who the player is and which build they play, rebuilt before each screen
// opens; the device's messaging token and the desk's own push messages are handed to it.
class HelpshiftController final : public IHelpshiftController,
                                  public Platform::Di::IInitializable,
                                  public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IHelpshiftController>;
    using Inject = Platform::Di::Inject<
        BuildPipeline::Runtime::BuildInfoProvider, OnlinePlay::IOnlinePlayController,
        OnlinePlay::IConfigurationController, PlayerLevel::IPlayerLevelAggregate, Shop::IShopPurchaseHistory,
        FirebaseCloudMessaging::IFirebaseCloudMessagingController,
        Platform::Services::SupportDesk::ISupportDesk, Platform::Services::SupportDesk::SupportDeskSettings>;

    // Goes out among the tags whatever the build or the player.
    static constexpr const char* AppNameTag = "quillmoor";
    // A push belongs to the desk when its data holds this key with exactly the value of
    // PushOrigin; the comparison is case-sensitive.
    static constexpr const char* PushOriginKey = "origin";
    static constexpr const char* PushOrigin = "helpshift";

    // The parameters follow the order of the types in Inject. Throws std::invalid_argument if one
    // of the pointers is null.
    HelpshiftController(std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider,
                        std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                        std::shared_ptr<OnlinePlay::IConfigurationController> configurationController,
                        std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                        std::shared_ptr<Shop::IShopPurchaseHistory> shopController,
                        std::shared_ptr<FirebaseCloudMessaging::IFirebaseCloudMessagingController>
                            firebaseCloudMessagingController,
                        std::shared_ptr<Platform::Services::SupportDesk::ISupportDesk> helpshiftSdk,
                        std::shared_ptr<Platform::Services::SupportDesk::SupportDeskSettings> settings);
    ~HelpshiftController() override;
    // Not copyable: the login is ended by one owner, and the message listener is bound to this
    // very object.
    HelpshiftController(const HelpshiftController&) = delete;
    HelpshiftController& operator=(const HelpshiftController&) = delete;

    void Initialize() override;
    // Can be called again: the logout happens only while a login is outstanding.
    void Dispose() override;

    void ShowSupportChatUI() override;
    void ShowFAQsUI() override;

    // What goes to the desk with the next call.
    [[nodiscard]] const Platform::Json::JsonValue& Config() const { return hsConfig; }
    // Computed at each call, so it can be newer than the tags held in Config().
    [[nodiscard]] std::vector<std::string> Tags() const;
    [[nodiscard]] Platform::Json::JsonValue CustomIssueFields() const;
    // The id and name for the login; an unknown one is an empty string.
    [[nodiscard]] std::map<std::string, std::string> UserDetails() const;

private:
    // Replaces the two changing parts of hsConfig and leaves the logging and notification switches
    // alone.
    void RefreshConfig();
    void OnMessageReceived(const std::map<std::string, std::string>& data);
    [[nodiscard]] bool IsLoggingEnabled() const;

    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider_;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController_;
    std::shared_ptr<OnlinePlay::IConfigurationController> configurationController_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<Shop::IShopPurchaseHistory> shopController_;
    std::shared_ptr<FirebaseCloudMessaging::IFirebaseCloudMessagingController>
        firebaseCloudMessagingController_;
    std::shared_ptr<Platform::Services::SupportDesk::ISupportDesk> helpshiftSdk_;
    std::shared_ptr<Platform::Services::SupportDesk::SupportDeskSettings> settings_;
    // An object from the start, so keys can be set on it; Initialize begins again with an empty
    // one.
    Platform::Json::JsonValue hsConfig = Platform::Json::JsonValue::object();
    // True from Login until Dispose logs out.
    bool loggedIn_ = false;
    // Both subscriptions are ended by Dispose and again by the destructor, for an owner that never
    // called Dispose.
    Platform::Subscription tokenReceived_;
    Platform::Subscription messageReceived_;
};

}  // namespace Tarnwick::Quillmoor::Helpshift
