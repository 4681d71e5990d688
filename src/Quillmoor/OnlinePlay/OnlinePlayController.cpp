/*
 * Runs the game's requests against the game server client and session held by the model, and keeps
 * the cloud save in step with the device. Apart from re-authentication, a request first awaits the
 * service's session check and only then takes client and session from the model. Without both,
 * most requests give an empty or failed answer. A save is written under the last version stored in
 * CloudSaveRecord; a version conflict leads to a download, possibly a question to the conflict
 * resolver, and a second upload. A downloaded save also passes a game-version check that can hold
 * the caller behind a screen.
 */
#include "Quillmoor/OnlinePlay/OnlinePlayController.h"

#include <optional>
#include <utility>

#include "Common/BuildPipeline/IBuildInfo.h"
#include "Common/Interfaces/SerializationException.h"
#include "Common/Logging/TWDebug.h"
#include "Common/Utility/InvalidOperationException.h"
#include "Platform/Core/Version.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/GameServer/ApiResponseException.h"
#include "Platform/Services/GameServer/ApiStorageObject.h"
#include "Platform/Services/GameServer/ApiStorageObjectAck.h"
#include "Platform/Services/GameServer/ApiStorageObjectId.h"
#include "Platform/Services/GameServer/ApiWriteStorageObject.h"
#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/OnlinePlay/CloudSaveRecord.h"
#include "Quillmoor/OnlinePlay/GiftResponse.h"
#include "Quillmoor/OnlinePlay/IGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/IRemoteConfig.h"
#include "Quillmoor/OnlinePlay/ServerConfigurationSerializer.h"
#include "Quillmoor/OnlinePlay/UI/VersionMismatch/VersionMismatchUIHandle.h"
#include "Quillmoor/OnlinePlay/UI/VersionMismatch/VersionMismatchUIRoot.h"
#include "Quillmoor/PlayerProfile/PublicProfileMetadata.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIHandle.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

namespace GameServer = Platform::Services::GameServer;
using Platform::Async::Task;
using Tarnwick::Common::Option;
using NameDeclineReasonType = SetTownNameResponse::NameDeclineReasonType;

namespace {

// Owns a share of both objects, so a request in flight keeps its client and session alive even if
// the model lets go of them during a co_await.
struct Connection {
    std::shared_ptr<GameServer::IClient> client;
    std::shared_ptr<GameServer::ISession> session;
    // A client without a session, or the reverse, counts as no connection.
    explicit operator bool() const { return client && session; }
};

// Called after VerifySession, so the request uses the session the model holds by then and not one
// read before the check.
Connection Current(const IOnlinePlayModel& model) {
    return Connection{model.Client().GetOrElse(nullptr), model.Session().GetOrElse(nullptr)};
}

// Turns an empty text field of an answer into "no value", so callers test HasValue instead of
// comparing with "".
Option<std::string> NonEmpty(const std::string& text) {
    return text.empty() ? Option<std::string>() : Option<std::string>(text);
}

// Maps a refused rename to the reason shown to the player. Only HTTP 400 with gRPC status 3
// (INVALID_ARGUMENT) can name a reason; with any other pair the message is not looked at and the
// answer is Error.
NameDeclineReasonType DeclineReasonOf(const GameServer::ApiResponseException& error) {
    if (error.StatusCode() != 400 || error.GrpcStatusCode() != 3) {
        return NameDeclineReasonType::Error;
    }
    // Compared as whole texts: "invalid town name:too short" gives TooShort, while the same text
    // with anything added falls through to Error.
    const std::string& message = error.Message();
    if (message == "invalid town name:profanities") {
        return NameDeclineReasonType::Profanity;
    }
    if (message == "invalid town name:too short") {
        return NameDeclineReasonType::TooShort;
    }
    if (message == "invalid town name:too long") {
        return NameDeclineReasonType::TooLong;
    }
    return NameDeclineReasonType::Error;
}

// An empty text is blank too, since find_first_not_of then finds nothing.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// The server's answer to a write whose version is no longer the stored one.
bool IsVersionConflict(const GameServer::ApiResponseException& error) {
    // The status pair covers other invalid requests as well, so the message decides. It is
    // searched for the phrase, so text around it does no harm.
    return error.StatusCode() == 400 && error.GrpcStatusCode() == 3 &&
           error.Message().find("version check failed") != std::string::npos;
}

// A failure that wraps the one that caused it; the log shows both.
class WrappedUploadException final : public std::runtime_error, public std::nested_exception {
public:
    // std::nested_exception takes the exception being handled at the moment of construction, so an
    // object built outside a handler would carry none.
    WrappedUploadException(const std::string& message, const std::string& inner)
        : std::runtime_error(message + "\n ---> " + inner) {}
};

// An exception_ptr cannot be read directly; it is rethrown and caught to reach its text. The
// pointer must not be null, because std::rethrow_exception requires a real exception.
std::string DescribeException(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

// Called in the handler of `failure`, so the wrapper carries it as its nested error.
void LogUploadFailure(const std::exception_ptr& failure) {
    TWDebug::LogException(
        WrappedUploadException("Something went wrong when uploading", DescribeException(failure)));
}

// The provider is taken by value so that the coroutine frame owns it across the await. Missing
// build information and a missing version both become an empty text, which the version check reads
// as "unknown".
Task<std::string> ReadBuildVersion(std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> provider) {
    const auto buildInfo = co_await provider->GetAsync();
    co_return buildInfo == nullptr ? std::string() : buildInfo->Version().GetOrElse(std::string());
}

OnlinePlayController::RunningVersionSource VersionOf(
    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> provider) {
    // An empty function, not one that returns "": EnsureVersionCompatibility then skips the
    // comparison without logging a warning.
    if (provider == nullptr) {
        return {};
    }
    // The lambda is no coroutine itself; it hands a copy of the pointer to one, so the running
    // task does not depend on the lambda staying alive.
    return [provider = std::move(provider)] { return ReadBuildVersion(provider); };
}

// A gift list as "get-gift" and "consume-gift" answer it; none for an empty or null answer.
Option<std::shared_ptr<const IGiftResponse>> ReadGifts(const std::string& payload) {
    if (payload.find_first_not_of(" \t\r\n") == std::string::npos) {
        return Option<std::shared_ptr<const IGiftResponse>>();
    }
    auto document = Platform::Json::Parse(payload);
    if (!document) {
        throw Tarnwick::Interfaces::SerializationException("The gifts could not be read: " +
                                                           document.Error().ToString());
    }
    // The text "null" is valid JSON and passes the parse above, so it needs its own test before
    // the conversion to a gift response.
    if (document->is_null()) {
        return Option<std::shared_ptr<const IGiftResponse>>();
    }
    // Text that is no JSON and JSON of the wrong shape both end in a SerializationException, so a
    // damaged answer is never taken for "no gifts".
    auto response = Platform::Json::FromJsonValue<GiftResponse>(*document);
    if (!response) {
        throw Tarnwick::Interfaces::SerializationException("The gifts could not be read: " +
                                                           response.Error().ToString());
    }
    return std::shared_ptr<const IGiftResponse>(
        std::make_shared<const GiftResponse>(std::move(response).Value()));
}

}  // namespace

// Turns the provider into a version function and delegates, so the class itself knows just one
// kind of version source.
OnlinePlayController::OnlinePlayController(
    std::shared_ptr<IOnlinePlayModel> model, std::shared_ptr<IOnlinePlayService> service,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<IRemoteConfig> remoteConfig,
    std::shared_ptr<BuildPipeline::Runtime::BuildInfoProvider> buildInfoProvider)
    : OnlinePlayController(std::move(model), std::move(service), std::move(uiRootController),
                           std::move(remoteConfig), VersionOf(std::move(buildInfoProvider))) {}

// Model, service and UI root are used without a null check later and must be present; remoteConfig
// may be null and runningVersion may be empty.
OnlinePlayController::OnlinePlayController(std::shared_ptr<IOnlinePlayModel> model,
                                           std::shared_ptr<IOnlinePlayService> service,
                                           std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                                           std::shared_ptr<IRemoteConfig> remoteConfig,
                                           RunningVersionSource runningVersion)
    : model_(std::move(model)),
      service_(std::move(service)),
      uiRootController_(std::move(uiRootController)),
      remoteConfig_(std::move(remoteConfig)),
      runningVersion_(std::move(runningVersion)) {}

// There is no empty configuration to fall back on, so a missing connection throws here where the
// other requests return an empty or failed result.
Task<ConfigResponseObject> OnlinePlayController::GetConfig(GetConfigPayload payload, Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        throw Tarnwick::Common::InvalidOperationException(
            "No valid client and session when trying to get the game config.");
    }
    const GameServer::ApiRpc answer =
        co_await connection.client->RpcAsync(*connection.session, GetConfigRpc, payload.ToString());
    co_return ServerConfigurationSerializer::DeserializeConfigResponse(answer.Payload);
}

// The profiles follow the server's answer in number and order, not the request. Asked for three
// ids and answered with two users, the result holds two entries, so callers must match by id and
// not by position.
Task<GetUserProfilesResult> OnlinePlayController::GetUserProfiles(std::vector<std::string> playerIds,
                                                                  std::vector<std::string> facebookIds,
                                                                  Ct ct) {
    (void)co_await service_->VerifySession(ct);
    GetUserProfilesResult result;
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return result;
    }
    const GameServer::ApiUsers users = co_await connection.client->GetUsersAsync(
        *connection.session, std::move(playerIds), {}, std::move(facebookIds));
    result.Profiles.reserve(users.Users.size());
    for (const auto& user : users.Users) {
        // An account without a Facebook id gets no value here instead of an empty id that could be
        // compared by mistake.
        result.Profiles.emplace_back(NonEmpty(user.Id), NonEmpty(user.FacebookId),
                                     PlayerProfile::PublicProfileMetadata::Read(user));
    }
    co_return result;
}

// Passes on the service's own task; no session check comes first, as this call is itself the
// authentication.
Task<AuthenticationResult> OnlinePlayController::ReAuthenticate(Ct ct) {
    return service_->Authenticate(std::move(ct));
}

// Reads the session the model holds now, with no server call; without a session there is no id.
Option<std::string> OnlinePlayController::GetPlayerUserID() const {
    return model_->Session().Map([](const std::shared_ptr<GameServer::ISession>& s) { return s->UserId(); });
}

Option<std::string> OnlinePlayController::GetPlayerUsername() const {
    return model_->Session().Map(
        [](const std::shared_ptr<GameServer::ISession>& s) { return s->Username(); });
}

// No value can mean a missing connection or an empty or null answer. Server and parse errors are
// thrown to the caller.
Task<Option<std::shared_ptr<const IGiftResponse>>> OnlinePlayController::GetGifts(Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return Option<std::shared_ptr<const IGiftResponse>>();
    }
    const GameServer::ApiRpc answer = co_await connection.client->RpcAsync(*connection.session, GetGiftRpc);
    co_return ReadGifts(answer.Payload);
}

Task<std::vector<GiftModel>> OnlinePlayController::ConsumeGifts(Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return std::vector<GiftModel>();
    }
    const GameServer::ApiRpc answer =
        co_await connection.client->RpcAsync(*connection.session, ConsumeGiftRpc);
    // Here a missing response becomes an empty list, so the caller can loop over the result
    // without a test.
    co_return ReadGifts(answer.Payload)
        .Map([](const std::shared_ptr<const IGiftResponse>& taken) { return taken->Gifts(); })
        .GetOrElse(std::vector<GiftModel>());
}

// No connection, no stored object and an object with an empty value all give no value. One id is
// asked for, so the first object is the answer.
Task<Option<std::string>> OnlinePlayController::GetLegacyPlayerState(Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return Option<std::string>();
    }
    std::vector<GameServer::ApiReadStorageObjectId> ids{
        {GameStateCollection, LegacyPlayerStateKey, connection.session->UserId()}};
    const GameServer::ApiStorageObjects objects =
        co_await connection.client->ReadStorageObjectsAsync(*connection.session, std::move(ids));
    if (objects.Objects.empty()) {
        co_return Option<std::string>();
    }
    co_return NonEmpty(objects.Objects.front().Value);
}

// Returns normally without a connection as well, so completion alone does not tell that a delete
// request was sent.
Task<> OnlinePlayController::DeleteLegacyPlayerState(Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return;
    }
    std::vector<GameServer::ApiDeleteStorageObjectId> ids{
        {GameStateCollection, LegacyPlayerStateKey, std::nullopt}};
    co_await connection.client->DeleteStorageObjectsAsync(*connection.session, std::move(ids));
}

Task<SetTownNameResponse> OnlinePlayController::SetTownName(std::string name, Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        // Nothing was renamed, so nothing may report success.
        co_return SetTownNameResponse(false, NameDeclineReasonType::Error);
    }
    // Built by the JSON library so that quotes and backslashes in the player's text are escaped:
    // the name A"b is sent as {"townName":"A\"b"}.
    const std::string payload = Platform::Json::Dump(Platform::Json::JsonValue{{"townName", name}});
    // Only an answer from the server becomes a refusal; other exceptions, such as an unavailable
    // server, pass to the caller.
    std::optional<NameDeclineReasonType> refusal;
    try {
        (void)co_await connection.client->RpcAsync(*connection.session, SetTownNameRpc, payload);
    } catch (const GameServer::ApiResponseException& error) {
        refusal = DeclineReasonOf(error);
    }
    // Tested before the cancellation, so a refusal is reported even to a caller that has
    // cancelled.
    if (refusal) {
        co_return SetTownNameResponse(false, *refusal);
    }
    // The server has accepted the name by now: cancelling here withholds the success answer but
    // does not undo the rename.
    ct.ThrowIfCancellationRequested();
    co_return SetTownNameResponse(true, NameDeclineReasonType::None);
}

Task<Option<std::string>> OnlinePlayController::GetInviteServiceToken(Ct ct) {
    // Declared outside the try so that parsing stays out of it: the handler covers only the
    // session check and the request.
    GameServer::ApiRpc answer;
    try {
        (void)co_await service_->VerifySession(ct);
        const Connection connection = Current(*model_);
        if (!connection) {
            co_return Option<std::string>();
        }
        answer = co_await connection.client->RpcAsync(*connection.session, InviteServiceTokenRpc);
    } catch (const GameServer::ServerUnavailableException&) {
        // The game's own server cannot serve on this device now (said once already): no token.
        co_return Option<std::string>();
    }
    ct.ThrowIfCancellationRequested();
    // From here an answer that cannot be used means no token, not an error.
    const auto document = Platform::Json::Parse(answer.Payload);
    if (!document || !document->is_object()) {
        co_return Option<std::string>();
    }
    const auto token = document->find("token");
    // Each test guards the next one: the entry must exist before its type is read, and be a string
    // before its text is. {"token":5} and {"token":""} both give no token.
    if (token == document->end() || !token->is_string() || token->get<std::string>().empty()) {
        co_return Option<std::string>();
    }
    co_return Option<std::string>(token->get<std::string>());
}

Task<CloudSyncResult> OnlinePlayController::SyncWithRemote(Option<std::string> playerSave,
                                                           IGameSaveConflictResolver& conflictResolver,
                                                           Ct ct) {
    // Without a local save there is nothing to upload or to compare, so the cloud's save is taken
    // as it is and nobody is asked.
    if (!playerSave.HasValue()) {
        Option<GameServer::ApiStorageObject> downloaded;
        try {
            downloaded = co_await DownloadPlayerSave(ct);
        } catch (const GameServer::ServerUnavailableException&) {
            // The game's own server cannot serve on this device now (said once already): nothing to take.
            co_return CloudSyncResult{};
        }
        if (!downloaded.HasValue()) {
            co_return CloudSyncResult{};
        }
        const GameServer::ApiStorageObject remote = downloaded.GetOrElse(GameServer::ApiStorageObject{});
        // Stored even when the value is empty, because the object exists and the next upload must
        // name its version.
        SaveRemoteGameSaveVersion(remote.Version);
        co_return CloudSyncResult{NonEmpty(remote.Value), CloudSaveUploadOutcome::NotSent};
    }

    const std::string localSave = playerSave.GetOrElse(std::string());
    bool conflict = false;
    // Stays Refused when the server answers with an error, be it a conflict or not; the other
    // paths overwrite it.
    CloudSaveUploadOutcome outcome = CloudSaveUploadOutcome::Refused;
    try {
        const Task<bool> upload = UploadSave(localSave, ct);
        const bool sent = co_await upload;
        outcome = sent ? CloudSaveUploadOutcome::Acknowledged : CloudSaveUploadOutcome::NotSent;
    } catch (const GameServer::ApiResponseException& error) {
        // Only noted here, since co_await is not allowed inside a handler; the conflict is dealt
        // with after the try block.
        if (IsVersionConflict(error)) {
            conflict = true;
        } else {
            TWDebug::LogException(error);
        }
    } catch (const GameServer::ServerUnavailableException&) {
        // Not sent; the next save uploads the newest state.
        outcome = CloudSaveUploadOutcome::NotSent;
    }
    if (!conflict) {
        co_return CloudSyncResult{{}, outcome};
    }

    // Suppose the device stored version v1 and holds save A, while the cloud is at v2 with save B.
    // The write under v1 was refused and B is fetched here. If the resolver answers Local, v2 is
    // stored and A is uploaded; otherwise B is returned for the game to load. Exceptions from this
    // download or from the resolver reach the caller.
    const Option<GameServer::ApiStorageObject> downloaded = co_await DownloadPlayerSave(ct);
    if (!downloaded.HasValue()) {
        TWDebug::LogError("Downloading player save failed after version conflict.",
                          CallerInfo("SyncWithRemote", __FILE__, __LINE__));
        // The stored version has just been refused. Forgetting it lets the next upload go without
        // a version condition instead of running into the same conflict.
        CloudSaveRecord::ForgetVersion();
        co_return CloudSyncResult{{}, CloudSaveUploadOutcome::Refused};
    }
    // When the write was refused, UploadSave put the record of the earlier upload back, so
    // IsLastUpload below compares with that one and not with localSave.
    const GameServer::ApiStorageObject remote = downloaded.GetOrElse(GameServer::ApiStorageObject{});

    // The acknowledgement of this device's own last write was lost (killed during the upload): the cloud
    // holds nothing the player has not already got, so nobody is asked.
    if (remote.Value == localSave || CloudSaveRecord::IsLastUpload(remote.Value, SessionUserId())) {
        Platform::Engine::Debug::Log(
            "The cloud save is the one this device last uploaded; its version is taken and the save "
            "uploaded again.");
        // Must come before the upload, which reads the stored version; with the old one it would
        // be refused again.
        SaveRemoteGameSaveVersion(remote.Version);
        const Task<CloudSaveUploadOutcome> again = UploadAfterConflict(localSave, ct);
        const CloudSaveUploadOutcome upload = co_await again;
        co_return CloudSyncResult{{}, upload};
    }

    const GameSaveConflictResolverResult result =
        co_await conflictResolver.ResolveConflict(localSave, remote.Value, ct);
    // Stored only after the player's choice: if the resolver throws, the old version stays, and
    // the next sync meets the conflict again and asks again.
    SaveRemoteGameSaveVersion(remote.Version);

    if (result == GameSaveConflictResolverResult::Local) {
        const Task<CloudSaveUploadOutcome> again = UploadAfterConflict(localSave, ct);
        const CloudSaveUploadOutcome upload = co_await again;
        co_return CloudSyncResult{{}, upload};
    }
    // The local save stays unsent, hence Refused; the returned text is the cloud's save, or no
    // value if that is empty.
    co_return CloudSyncResult{NonEmpty(remote.Value), CloudSaveUploadOutcome::Refused};
}

// Makes a single attempt. A second conflict is not resolved here but reported as Refused.
Task<CloudSaveUploadOutcome> OnlinePlayController::UploadAfterConflict(std::string saveToUpload, Ct ct) {
    std::exception_ptr failure;
    try {
        const Task<bool> upload = UploadSave(std::move(saveToUpload), ct);
        const bool sent = co_await upload;
        co_return sent ? CloudSaveUploadOutcome::Acknowledged : CloudSaveUploadOutcome::NotSent;
    } catch (...) {
        // Kept past the handler, then rethrown below to sort it by type.
        failure = std::current_exception();
    }
    // Holds for all failures except a server's refusal; cancellation is also logged and answered
    // with this value, not thrown.
    CloudSaveUploadOutcome outcome = CloudSaveUploadOutcome::NotSent;
    try {
        std::rethrow_exception(failure);
    } catch (const GameServer::ApiResponseException&) {
        outcome = CloudSaveUploadOutcome::Refused;
        // Called inside the handler, as the wrapper picks up the exception being handled.
        LogUploadFailure(failure);
    } catch (...) {
        LogUploadFailure(failure);
    }
    co_return outcome;
}

Task<> OnlinePlayController::ForceUploadGameSave(std::string saveToUpload, Ct ct) {
    // Each round ends with an acknowledged write or behind the connection-failure screen; the caller
    // deletes the previous copy once this completes, so "nothing sent" never counts as done.
    while (true) {
        bool written = false;
        bool refused = false;
        try {
            // Passes a copy, because the second attempt and later rounds need the text again.
            written = co_await UploadSave(saveToUpload, ct);
        } catch (const GameServer::ApiResponseException&) {
            refused = true;
        }
        if (written) {
            co_return;
        }

        // With no refusal, reaching this line means that nothing was sent, so the round has
        // already failed and goes straight to the screen.
        bool failed = !refused;
        // Every refusal gets this second attempt, not just a version conflict.
        if (refused) {
            try {
                const Option<GameServer::ApiStorageObject> downloaded = co_await DownloadPlayerSave(ct);
                if (downloaded.HasValue()) {
                    // Takes over the cloud's version without asking anybody, so the next write
                    // replaces whatever is stored there: with the cloud at v2, the save is sent as
                    // the successor of v2.
                    SaveRemoteGameSaveVersion(downloaded.GetOrElse(GameServer::ApiStorageObject{}).Version);
                } else {
                    // The object is gone: a write without version condition puts the save back.
                    CloudSaveRecord::ForgetVersion();
                }
                failed = !(co_await UploadSave(saveToUpload, ct));
            } catch (...) {
                failed = true;
            }
        }
        // The catch-all above also swallows a cancellation. Without this check a cancelled caller
        // would be shown the failure screen.
        ct.ThrowIfCancellationRequested();
        if (!failed) {
            co_return;
        }

        TWDebug::LogError(
            "Something went wrong when trying to force upload game save to Nakama. Trying again.",
            CallerInfo("ForceUploadGameSave", __FILE__, __LINE__));
        // Held until the screen is gone: its completion lives in it.
        const auto handle = General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, ct);
        // Once the screen completes, the loop starts again with a plain upload.
        co_await handle->OnComplete();
    }
}

// The order matters: the text is recorded as sent, written, and only then is the new version
// stored. The next upload depends on that version, and conflict detection depends on the recorded
// text.
Task<bool> OnlinePlayController::UploadSave(std::string saveToUpload, Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return false;
    }
    const std::string userId = connection.session->UserId();
    // Recorded before the write, so that a device killed in the middle of it can later recognise
    // its own save in the cloud. The earlier record is kept to be put back on a refusal. It also
    // has to run before saveToUpload is moved from below.
    const std::string previousUpload = CloudSaveRecord::RecordUpload(saveToUpload, userId);
    std::vector<GameServer::ApiWriteStorageObject> objects{
        CreateUploadParams(std::move(saveToUpload), userId)};
    GameServer::ApiStorageObjectAcks acks;
    // Other failures, such as a lost connection, are not caught: the write may have arrived, so
    // the record of this upload stays.
    try {
        const Task<GameServer::ApiStorageObjectAcks> write =
            connection.client->WriteStorageObjectsAsync(*connection.session, std::move(objects));
        acks = co_await write;
    } catch (const GameServer::ApiResponseException&) {
        // Refused, so not in the cloud: what the device sent before may still be.
        CloudSaveRecord::RestoreUpload(previousUpload);
        throw;
    } catch (const GameServer::ServerUnavailableException&) {
        // The game's own server rolled it back, or never saw it.
        CloudSaveRecord::RestoreUpload(previousUpload);
        throw;
    }
    // A cancelled caller keeps the old version: the next upload then takes the conflict path.
    ct.ThrowIfCancellationRequested();
    // One object was written, so the first acknowledgement is its own. With none, the old version
    // stays stored.
    if (!acks.Acks.empty()) {
        CloudSaveRecord::StoreVersion(acks.Acks.front().Version, userId);
    }
    co_return true;
}

// No value stands for a missing connection as well as for a missing object; callers cannot tell
// the two apart.
Task<Option<GameServer::ApiStorageObject>> OnlinePlayController::DownloadPlayerSave(Ct ct) {
    (void)co_await service_->VerifySession(ct);
    const Connection connection = Current(*model_);
    if (!connection) {
        co_return Option<GameServer::ApiStorageObject>();
    }
    std::vector<GameServer::ApiReadStorageObjectId> ids{
        {GameStateCollection, PlayerSaveKey, connection.session->UserId()}};
    const GameServer::ApiStorageObjects objects =
        co_await connection.client->ReadStorageObjectsAsync(*connection.session, std::move(ids));
    Option<GameServer::ApiStorageObject> found;
    if (!objects.Objects.empty()) {
        found = Option<GameServer::ApiStorageObject>(objects.Objects.front());
    }
    // Runs before the object is handed out, so a save from a newer game holds the caller here,
    // even one that wants nothing but the version.
    co_await EnsureVersionCompatibility(found, ct);
    co_return found;
}

// Compares the game version inside the save with the running one. A save that lacks the needed
// data passes unchecked: no object, blank text, no metadata or no version. Text that cannot be
// converted to a save throws instead.
Task<> OnlinePlayController::EnsureVersionCompatibility(Option<GameServer::ApiStorageObject> storageObject,
                                                        Ct ct) {
    if (!storageObject.HasValue()) {
        co_return;
    }
    const std::string value = storageObject.GetOrElse(GameServer::ApiStorageObject{}).Value;
    if (IsBlank(value)) {
        co_return;
    }
    auto save = GameSave::SaveConverter::FromJson(value);
    if (!save) {
        throw Tarnwick::Interfaces::SerializationException("The cloud save could not be read: " +
                                                           save.Error().ToString());
    }
    const std::shared_ptr<GameSave::PlayerMetadataSave> metadata =
        (*save)->PlayerMetadataSave().GetOrElse(nullptr);
    if (metadata == nullptr) {
        co_return;
    }
    // Refers into metadata, which the local shared pointer keeps alive.
    const std::optional<std::string>& saveVersionText = metadata->ApplicationSemanticVersion();
    if (!saveVersionText || IsBlank(*saveVersionText)) {
        co_return;
    }
    const Platform::Version saveVersion(*saveVersionText);

    // No source was given at all, which is a valid setup and is not logged; a source that answers
    // with blank text is warned about below.
    if (!runningVersion_) {
        co_return;
    }
    const std::string runningText = co_await runningVersion_();
    if (IsBlank(runningText)) {
        TWDebug::LogWarning(
            "The running game's version is unknown; the cloud save's version is not checked.");
        co_return;
    }
    const Platform::Version runningVersion(runningText);
    // Only a strictly newer save is held back: 1.5.0 in the cloud stops a running 1.4.0, while
    // 1.4.0 and 1.3.0 pass.
    if (!(saveVersion > runningVersion)) {
        co_return;
    }

    const std::string storeUrl = remoteConfig_ == nullptr
                                     ? std::string()
                                     : remoteConfig_->GetValue(ForceUpdateStoreUrlKey).StringValue();
    // Shared with the screen, and kept in this frame so that the completion awaited below stays
    // alive.
    auto handle = std::make_shared<UI::VersionMismatch::VersionMismatchUIHandle>(storeUrl);
    (void)uiRootController_->ShowUI<UI::VersionMismatch::VersionMismatchUIRoot>(handle, ct, {}, true);
    // The screen never closes: only the caller's cancellation ends this wait.
    co_await handle->OnComplete();
    // Turns the end of the wait into an exception, so a cancelled caller does not go on with a
    // save its game is too old for.
    ct.ThrowIfCancellationRequested();
}

// Without a stored version for this user, Version stays as constructed and the write carries no
// condition; otherwise the server accepts it only if that version is still the current one.
GameServer::ApiWriteStorageObject OnlinePlayController::CreateUploadParams(std::string value,
                                                                           const std::string& userId) {
    GameServer::ApiWriteStorageObject request;
    request.Collection = GameStateCollection;
    request.Key = PlayerSaveKey;
    request.Value = std::move(value);
    // Another account's version would make a new user's first write fail.
    CloudSaveRecord::VersionFor(userId).MatchSome(
        [&request](const std::string& version) { request.Version = version; });
    request.PermissionRead = 1;
    request.PermissionWrite = 1;
    return request;
}

// The user is read from the session at the time of this call, so the version is filed under
// whoever is signed in now.
void OnlinePlayController::SaveRemoteGameSaveVersion(const std::string& version) const {
    CloudSaveRecord::StoreVersion(version, SessionUserId());
}

// Gives an empty id when there is no session.
std::string OnlinePlayController::SessionUserId() const {
    return GetPlayerUserID().GetOrElse(std::string());
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
