/*
 * Wraps the live-ops SDK. Initialize subscribes to the SDK's two readiness events and opens it;
 * Start, which must come after, starts it and waits for both. Two completion sources carry the
 * events to the waiting Start, and a timeout or a cancel completes them as well. Player attributes
 * and analytics events go out through SetAttributes and SendEvent, while GetRemoteConfigs reads
 * the SDK's active configurations anew at each call. The SDK's callbacks capture the controller,
 * so they are detached before it goes away.
 */
#include "Quillmoor/UserWise/UserWiseController.h"

#include <fmt/format.h>

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/LiveOps/ILiveOpsSdk.h"
#include "Platform/Services/LiveOps/LiveOpsSettings.h"
#include "Platform/Services/LiveOps/RemoteConfigsModule.h"
#include "Quillmoor/Analytics/AnalyticsText.h"
#include "Quillmoor/Backpack/IReadOnlyBackpackSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerMetadataSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerResourcesSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTutorialSave.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPlayerProfileSave.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"

namespace Tarnwick::Quillmoor::UserWise {

namespace {

namespace LiveOps = Platform::Services::LiveOps;
using LiveOps::AttributableDataType;
using LiveOps::AttributeValue;
using LiveOps::PlayerAttribute;

constexpr std::string_view kCreatorMaterialPrefix = "creator_material_";

// Ends the wait of a start after the timeout, unless the start ended first (then `stop` is canceled).
Platform::Async::Task<> CancelAfter(std::shared_ptr<Platform::Async::CancellationTokenSource> source, int ms,
                                    Platform::Async::CancellationToken stop) {
    co_await Platform::Async::Delay(ms, stop, Platform::Async::DelayType::DeltaTime);
    // The source is shared with the timer, so it still exists here even if the frame of Start is
    // gone.
    source->Cancel();
}

// A missing text becomes a default value instead of an empty string. The callers name STRING
// themselves, so the declared type is the same with or without a text.
AttributeValue TextOrNull(const std::optional<std::string>& text) {
    return text ? AttributeValue(*text) : AttributeValue();
}

// "CUR_Big_CUR_Saw" -> "creator_material_big_saw": every "CUR_" goes, the rest lower-cased.
std::string CreatorMaterialAttributeName(std::string_view currencyId) {
    std::string name;
    const std::string_view prefix = Common::PlayerResources::CreatorCurrencyPrefix;
    // Each pass skips a whole prefix or copies one character. For "CUR_Big_CUR_Saw" it skips 4,
    // copies "Big_", skips 4 and copies "Saw", which leaves "Big_Saw". The prefix must not be
    // empty, or the index would stand still.
    for (std::size_t i = 0; i < currencyId.size();) {
        if (currencyId.substr(i, prefix.size()) == prefix) {
            i += prefix.size();
        } else {
            name += currencyId[i++];
        }
    }
    // Ids have to differ in more than letter case and prefixes, or two currencies would share one
    // attribute name.
    return std::string(kCreatorMaterialPrefix) + Analytics::ToLowerInvariant(name);
}

}  // namespace

UserWiseController::UserWiseController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                       std::shared_ptr<LiveOps::ILiveOpsSdk> sdk)
    : gameSaveController_(std::move(gameSaveController)), sdk_(std::move(sdk)) {
    // The members are tested because the parameters have been moved from. The other methods use
    // both pointers without a check and rely on this one.
    if (!gameSaveController_ || !sdk_) {
        throw std::invalid_argument("UserWiseController needs the save and the live-ops SDK");
    }
}

UserWiseController::~UserWiseController() {
    RemoveSdkHandlers();
}

// Only detaches from the SDK. The completion sources stay as they are, so a Start still waiting
// ends through its timeout or its token.
void UserWiseController::Dispose() {
    RemoveSdkHandlers();
}

void UserWiseController::Initialize(const std::shared_ptr<Platform::Services::GameServer::ISession>& session,
                                    Platform::Async::CancellationToken /*ct*/) {
    // A null session is accepted: the SDK is then opened with an empty user id.
    InitializeUserWise(session ? session->UserId() : std::string());
}

void UserWiseController::InitializeUserWise(const std::string& userId) {
    // Fresh sources, since one completed by an earlier round would let the next Start pass without
    // waiting.
    sessionInitializeTcs_ = {};
    remoteConfigsLoadedTcs_ = {};
    RemoveSdkHandlers();
    // Both subscriptions are made before the SDK is initialized, so an event raised during that
    // call is not missed.
    sessionInitializedHandler_ =
        sdk_->OnSessionInitialized().Subscribe([this] { Userwise_OnSessionInitialized(); });
    // Without a configurations module no event completes remoteConfigsLoadedTcs_; Start then waits
    // until the timeout or a cancel does.
    if (auto* module = sdk_->RemoteConfigsModule()) {
        remoteConfigsLoadedHandler_ =
            module->OnRemoteConfigsLoaded().Subscribe([this] { Userwise_OnRemoteConfigsLoaded(); });
    }
    sdk_->Initialize(GetApiKey(), userId);
}

// Works once per Initialize: the subscription is dropped at the first event. TrySetResult does no
// harm when the timeout has completed the source already.
void UserWiseController::Userwise_OnSessionInitialized() {
    sessionInitializedHandler_.Dispose();
    sessionInitializeTcs_.TrySetResult();
}

// Independent of the session event: the two may come in either order, because Start waits for
// both.
void UserWiseController::Userwise_OnRemoteConfigsLoaded() {
    remoteConfigsLoadedHandler_.Dispose();
    remoteConfigsLoadedTcs_.TrySetResult();
}

// Runs when the linked source in Start is canceled, by the timer or through the caller's token. It
// completes the sources with a result, not an error, so that Start resumes and the game can go on
// without the service.
void UserWiseController::OnInitializationTimeout() {
    TWDebug::LogError(fmt::format("UserWise initialization timeouted after {0}ms", kInitializationTimeoutMs));
    sessionInitializeTcs_.TrySetResult();
    remoteConfigsLoadedTcs_.TrySetResult();
    // Start no longer waits for late events. GetRemoteConfigs asks the module directly, so
    // configurations that become active later can still be read.
    RemoveSdkHandlers();
}

// Called from Initialize, the timeout, Dispose and the destructor, often with nothing left to
// remove, so disposing an empty or used subscription must have no effect.
void UserWiseController::RemoveSdkHandlers() {
    sessionInitializedHandler_.Dispose();
    remoteConfigsLoadedHandler_.Dispose();
}

Platform::Async::Task<> UserWiseController::Start(Platform::Async::CancellationToken ct) {
    // Canceled by either the caller's token or the timer, which gives both ways of ending the wait
    // one callback.
    auto linked = std::make_shared<Platform::Async::CancellationTokenSource>(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct));
    Platform::Async::CancellationTokenSource stopTimer;
    // The timer runs beside this method and is not awaited; stopTimer ends it when the wait is
    // over earlier.
    Platform::Async::Forget(CancelAfter(linked, kInitializationTimeoutMs, stopTimer.Token()));
    Platform::Subscription timeout = linked->Token().Register([this] { OnInitializationTimeout(); });

    sdk_->Start();
    // Copies: a later Initialize makes new sources, this start waits for its own.
    const auto session = sessionInitializeTcs_.GetTask();
    const auto remoteConfigs = remoteConfigsLoadedTcs_.GetTask();
    // One time limit covers both waits: if the session takes 3000 ms, 2000 ms are left for the
    // configurations.
    co_await session;
    co_await remoteConfigs;

    // Must come before the Cancel of the linked source below, which would otherwise run
    // OnInitializationTimeout and log a timeout after a good start.
    timeout.Dispose();
    // Ends the timer before the linked source is disposed, so it does not cancel that source
    // later.
    stopTimer.Cancel();
    linked->Cancel();
    linked->Dispose();
    // A cancel by the caller also completes both sources with a result, so this check is what
    // tells the cases apart: a canceled start throws, a timed-out one returns normally.
    ct.ThrowIfCancellationRequested();
}

// Collects the attributes of the save parts that exist and sends them in one call. MatchSome runs
// its function only for a part that is present, so a missing part sends nothing instead of zeros.
void UserWiseController::SetPlayerAttributesFromSave() {
    const auto save = gameSaveController_->GetReadOnlySave();
    std::vector<PlayerAttribute> attributes;
    // The type is given by hand here and not derived by GetUserWiseDataType, so it has to match
    // what the getter returns.
    const auto add = [&attributes](std::string name, AttributeValue value, AttributableDataType type) {
        attributes.push_back({std::move(name), std::move(value), type});
    };
    save->GeneralSave().MatchSome([&](const auto& general) {
        add("level", general->Level(), AttributableDataType::INTEGER);
        add("gems", general->Gems(), AttributableDataType::INTEGER);
        add("coins", general->Coins(), AttributableDataType::INTEGER);
        add("energy", general->Energy(), AttributableDataType::INTEGER);
        add("max_energy", general->MaxEnergy(), AttributableDataType::INTEGER);
        add("experience", general->Experience(), AttributableDataType::INTEGER);
    });
    save->BackpackSave().MatchSome([&](const auto& backpack) {
        add("backpack_size", backpack->BackpackSize(), AttributableDataType::INTEGER);
    });
    save->TutorialSave().MatchSome([&](const auto& tutorial) {
        add("tutorial_completed", tutorial->IsCompleted(), AttributableDataType::BOOLEAN);
        add("tutorial_step", tutorial->TutorialStep(), AttributableDataType::INTEGER);
    });
    save->BoardSave().MatchSome([&](const auto& board) {
        add("board_areas_opened", board->AreasOpened(), AttributableDataType::INTEGER);
    });
    save->PlayerProfileSave().MatchSome([&](const auto& profile) {
        add("town_name", TextOrNull(profile->TownName()), AttributableDataType::STRING);
        add("town_name_change_count", profile->TownNameChangeCount(), AttributableDataType::INTEGER);
    });
    save->PlayerMetadataSave().MatchSome([&](const auto& metadata) {
        add("session_count", metadata->SessionCount(), AttributableDataType::INTEGER);
        add("application_semantic_version", TextOrNull(metadata->ApplicationSemanticVersion()),
            AttributableDataType::STRING);
        add("last_saved", metadata->LastSaved(), AttributableDataType::DATETIME);
    });
    save->PlayerResourcesSave().MatchSome([&](const auto& resources) {
        const auto& balances = resources->PlayerResources();
        // One attribute for each creator currency: a balance of 7 for "CUR_Big_CUR_Saw" is sent as
        // creator_material_big_saw = 7.
        for (const auto& id : balances.CreatorCurrencies()) {
            add(CreatorMaterialAttributeName(id), balances.GetResource(id), AttributableDataType::INTEGER);
        }
    });
    SetAttributes(std::move(attributes), {});
}

void UserWiseController::SetAttribute(const std::string& name, AttributeValue value, Callback callback) {
    // Read before the next line moves the value away, which leaves its content unspecified.
    const auto type = GetUserWiseDataType(value);
    SetAttributes({PlayerAttribute{name, std::move(value), type}}, std::move(callback));
}

void UserWiseController::SetAttributes(std::vector<PlayerAttribute> attributes, Callback callback) {
    sdk_->SetAttributes(std::move(attributes), std::move(callback));
}

void UserWiseController::SendEvent(const std::string& eventName, EventData eventData, Callback callback) {
    LiveOps::PlayerEvent playerEvent{eventName, {}};
    playerEvent.Attributes.reserve(eventData.size());
    // The event data is this call's own copy, so the values can be moved out of it. The order of
    // the pairs is kept.
    for (auto& [name, value] : eventData) {
        const auto type = GetUserWiseDataType(value);
        playerEvent.Attributes.push_back({name, std::move(value), type});
    }
    sdk_->AssignEvent(std::move(playerEvent), std::move(callback));
}

// Chooses by the type the value holds, not by its content: an int32_t 12 gives INTEGER, 1.5f gives
// FLOAT and the text "12" stays STRING.
AttributableDataType UserWiseController::GetUserWiseDataType(const AttributeValue& value) const {
    return std::visit(
        [&value](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            // An empty value counts as text and gives no warning, in line with the STRING that a
            // missing town name is sent with.
            if constexpr (std::is_same_v<Held, std::string> || std::is_same_v<Held, std::monostate>) {
                return AttributableDataType::STRING;
            } else if constexpr (std::is_same_v<Held, int32_t>) {
                return AttributableDataType::INTEGER;
            } else if constexpr (std::is_same_v<Held, Platform::DateTime>) {
                return AttributableDataType::DATETIME;
            } else if constexpr (std::is_same_v<Held, bool>) {
                return AttributableDataType::BOOLEAN;
            } else if constexpr (std::is_same_v<Held, float>) {
                return AttributableDataType::FLOAT;
            } else {
                // Only the declared type falls back to STRING here; the value is not converted by
                // this method.
                TWDebug::LogWarning(fmt::format(
                    "Invalid data type {0} for value {1} in UserWise SDK, using AttributableDataType.STRING",
                    LiveOps::AttributeValueTypeName(value), LiveOps::AttributeValueText(value)));
                return AttributableDataType::STRING;
            }
        },
        value);
}

std::vector<UserWiseRemoteConfiguration> UserWiseController::GetRemoteConfigs() const {
    std::vector<UserWiseRemoteConfiguration> configs;
    const auto* module = sdk_->RemoteConfigsModule();
    const auto* active = module ? module->ActiveRemoteConfigs() : nullptr;
    // A missing module and a missing list look the same to the caller: both give an empty result.
    if (active == nullptr) {
        return configs;
    }
    for (const auto& remote : *active) {
        // Each entry is written out and parsed again at each call, so a caller that needs the list
        // often does better to keep it.
        auto parsed = Platform::Json::Parse(remote.Json.dump());
        // A parse error is put into the same result type as a reading error, so both end in the
        // one log entry below.
        auto config = parsed ? UserWiseRemoteConfiguration::FromJson(*parsed)
                             : Platform::Json::JsonResult<UserWiseRemoteConfiguration>(parsed.Error());
        if (config) {
            configs.push_back(std::move(*config));
        } else {
            // A bad entry is skipped and the rest is kept: with the second of three unreadable,
            // the first and third are returned in that order.
            TWDebug::LogError(fmt::format(
                "Unable to deserialize UserWise remote config JSON as UserWiseRemoteConfiguration:\n{0}",
                config.Error().ToString()));
        }
    }
    return configs;
}

// Loads the settings at the first call and keeps the key, even an empty one, so a failed load is
// logged once and not tried again. The reference stays valid as long as the controller lives.
const std::string& UserWiseController::GetApiKey() const {
    if (!apiKey_) {
        auto settings = LiveOps::LiveOpsSettings::Load();
        if (!settings.error.empty()) {
            TWDebug::LogError("The live-ops service has no API key: " + settings.error);
        }
        apiKey_ = std::move(settings.apiKey);
    }
    return *apiKey_;
}

}  // namespace Tarnwick::Quillmoor::UserWise
