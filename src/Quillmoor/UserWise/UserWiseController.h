#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Platform::Services::LiveOps {
class ILiveOpsSdk;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::UserWise {

// The game's one wrapper around the live-ops SDK: opens its session under the game-server user, waits
// for its remote configs at start-up, tells it the player's attributes from the save and hands it the
// live-ops analytics events.
class UserWiseController final : public IUserWiseController, public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IUserWiseController>;
    using Inject =
        Platform::Di::Inject<GameSave::IGameSaveController, Platform::Services::LiveOps::ILiveOpsSdk>;

    // Frame time (scaled) the start waits for the session and the configs.
    static constexpr int kInitializationTimeoutMs = 5000;

    UserWiseController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                       std::shared_ptr<Platform::Services::LiveOps::ILiveOpsSdk> sdk);
    ~UserWiseController() override;
    UserWiseController(const UserWiseController&) = delete;
    UserWiseController& operator=(const UserWiseController&) = delete;

    void Initialize(const std::shared_ptr<Platform::Services::GameServer::ISession>& session,
                    Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> Start(Platform::Async::CancellationToken ct) override;
    void SetPlayerAttributesFromSave() override;
    void SetAttribute(const std::string& name, Platform::Services::LiveOps::AttributeValue value,
                      Callback callback) override;
    void SetAttributes(std::vector<Platform::Services::LiveOps::PlayerAttribute> attributes,
                       Callback callback) override;
    void SendEvent(const std::string& eventName, EventData eventData, Callback callback) override;
    [[nodiscard]] Platform::Services::LiveOps::AttributableDataType GetUserWiseDataType(
        const Platform::Services::LiveOps::AttributeValue& value) const override;
    [[nodiscard]] std::vector<UserWiseRemoteConfiguration> GetRemoteConfigs() const override;
    void Dispose() override;

    // The account's key, from the environment or the development settings; empty when there is none
    // (the service then opens no session).
    [[nodiscard]] const std::string& GetApiKey() const;

private:
    void InitializeUserWise(const std::string& userId);
    void Userwise_OnSessionInitialized();
    void Userwise_OnRemoteConfigsLoaded();
    void OnInitializationTimeout();
    void RemoveSdkHandlers();

    Platform::Async::TaskCompletionSource<> sessionInitializeTcs_;
    Platform::Async::TaskCompletionSource<> remoteConfigsLoadedTcs_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Platform::Services::LiveOps::ILiveOpsSdk> sdk_;
    Platform::Subscription sessionInitializedHandler_;
    Platform::Subscription remoteConfigsLoadedHandler_;
    mutable std::optional<std::string> apiKey_;
};

}  // namespace Tarnwick::Quillmoor::UserWise
