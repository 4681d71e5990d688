/*
 * Declares the controller through which the game reaches its game server, with the RPC names,
 * storage keys and remote configuration key it uses. The public methods are the requests of
 * IOnlinePlayController; the private ones form the cloud save path, where uploads carry the stored
 * version and downloads are checked against the running game. The object keeps no state per call:
 * what calls share lies in the model's session and the stored save record.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::BuildPipeline::Runtime {
class BuildInfoProvider;
}

namespace Platform::Services::GameServer {
// Declared only, since the private signatures below just name them; the full types are needed
// where the methods are defined.
struct ApiStorageObject;
struct ApiWriteStorageObject;
}  // namespace Platform::Services::GameServer

namespace Tarnwick::Quillmoor::OnlinePlay {

class IOnlinePlayModel;
class IOnlinePlayService;
class IRemoteConfig;

// The order of types in Inject matches the first constructor's parameters, so a change to one
// needs the same change in the other. The two marked Optional are the ones that default to null
// there.
class OnlinePlayController final : public IOnlinePlayController {
public:
    using Inject = Platform::Di::Inject<IOnlinePlayModel, IOnlinePlayService, Tarnwick::UI::IUIRootController,
                                        Platform::Di::Optional<IRemoteConfig>,
                                        Platform::Di::Optional<BuildPipeline::Runtime::BuildInfoProvider>>;
    using Interfaces = Platform::Di::Interfaces<IOnlinePlayController>;

    // These names are the contract with the server; a changed text here needs a matching function
    // there.
    static constexpr const char* GetConfigRpc = "get-game-configuration-v2";
    static constexpr const char* GetGiftRpc = "get-gift";
    static constexpr const char* ConsumeGiftRpc = "consume-gift";
    static constexpr const char* SetTownNameRpc = "set-town-name";
    static constexpr const char* InviteServiceTokenRpc = "get-invite-service-token";
    // Holds both saves. They differ by key alone, so the legacy one can be read and deleted
    // without touching the current one.
    static constexpr const char* GameStateCollection = "gamestate";
    static constexpr const char* LegacyPlayerStateKey = "mainstate_legacy";
    static constexpr const char* PlayerSaveKey = "mainstate";
    static constexpr const char* PlayerSaveVersionPrefsKey = "nakama.player_save_version";
    // Looked up in the remote configuration only when the version-mismatch screen is about to be
    // shown.
    static constexpr const char* ForceUpdateStoreUrlKey = "forceUpdateStoreUrl";

    // Without remote configuration the version-mismatch screen gets an empty store address; without build
    // information the cloud save's game version is not checked.
    OnlinePlayController(
        std::shared_ptr<IOnlinePlayModel> model, std::shared_ptr<IOnlinePlayService> service,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<IRemoteConfig> remoteConfig = nullptr,
        std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider = nullptr);

    // The running game's version text (empty: unknown) from another source than the build information.
    using RunningVersionSource = std::function<Platform::Async::Task<std::string>()>;
    OnlinePlayController(std::shared_ptr<IOnlinePlayModel> model, std::shared_ptr<IOnlinePlayService> service,
                         std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                         std::shared_ptr<IRemoteConfig> remoteConfig, RunningVersionSource runningVersion);

    Platform::Async::Task<ConfigResponseObject> GetConfig(GetConfigPayload payload, Ct ct) override;
    Platform::Async::Task<GetUserProfilesResult> GetUserProfiles(std::vector<std::string> playerIds,
                                                                 std::vector<std::string> facebookIds,
                                                                 Ct ct) override;
    Platform::Async::Task<AuthenticationResult> ReAuthenticate(Ct ct) override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUserID() const override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUsername() const override;
    // Reads the waiting gifts; ConsumeGifts uses a separate RPC and returns the gifts named in
    // that answer.
    Platform::Async::Task<Tarnwick::Common::Option<std::shared_ptr<const IGiftResponse>>> GetGifts(
        Ct ct) override;
    Platform::Async::Task<std::vector<GiftModel>> ConsumeGifts(Ct ct) override;
    // No value also when there is no connection, so it does not prove that no legacy save exists.
    Platform::Async::Task<Tarnwick::Common::Option<std::string>> GetLegacyPlayerState(Ct ct) override;
    Platform::Async::Task<> DeleteLegacyPlayerState(Ct ct) override;
    Platform::Async::Task<SetTownNameResponse> SetTownName(std::string name, Ct ct) override;
    Platform::Async::Task<Tarnwick::Common::Option<std::string>> GetInviteServiceToken(Ct ct) override;
    // Gives back a save only when the game should load the cloud's one; the outcome tells what
    // became of the local save. The resolver is held by reference and must outlive the returned
    // task.
    Platform::Async::Task<CloudSyncResult> SyncWithRemote(Tarnwick::Common::Option<std::string> playerSave,
                                                          IGameSaveConflictResolver& conflictResolver,
                                                          Ct ct) override;
    // Returns only after an acknowledged write, and otherwise keeps trying or throws.
    Platform::Async::Task<> ForceUploadGameSave(std::string saveToUpload, Ct ct) override;

private:
    // False when nothing was sent (no client or session).
    Platform::Async::Task<bool> UploadSave(std::string saveToUpload, Ct ct);
    // The upload after a conflict: its failure is logged, not thrown.
    Platform::Async::Task<CloudSaveUploadOutcome> UploadAfterConflict(std::string saveToUpload, Ct ct);
    // Can wait until cancelled when the stored save comes from a newer game.
    Platform::Async::Task<Tarnwick::Common::Option<Platform::Services::GameServer::ApiStorageObject>>
    DownloadPlayerSave(Ct ct);
    Platform::Async::Task<> EnsureVersionCompatibility(
        Tarnwick::Common::Option<Platform::Services::GameServer::ApiStorageObject> storageObject, Ct ct);
    // Static because all it needs beyond its arguments is the stored version in CloudSaveRecord.
    [[nodiscard]] static Platform::Services::GameServer::ApiWriteStorageObject CreateUploadParams(
        std::string value, const std::string& userId);
    // Kept for the session's user.
    void SaveRemoteGameSaveVersion(const std::string& version) const;
    [[nodiscard]] std::string SessionUserId() const;

    std::shared_ptr<IOnlinePlayModel> model_;
    std::shared_ptr<IOnlinePlayService> service_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    // May be null; tested before use.
    std::shared_ptr<IRemoteConfig> remoteConfig_;
    // An empty function switches the game-version check off.
    RunningVersionSource runningVersion_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
