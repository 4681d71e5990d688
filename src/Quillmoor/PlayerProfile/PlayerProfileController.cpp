/*
 * Runs town name changes, avatar changes and the profile screens, keeping the game server, the
 * save and the signals in step. A rename passes the local rules and the gem check, goes to the
 * server, and only an accepted name is saved; the stop signal and analytics follow, because the
 * report reads the name back from the save. Initialize must come before Run, as it notes whether
 * the player is new. Run then gives a new player a generated name through a separate path without
 * price or local checks, and finally refreshes the public record.
 */
#include "Quillmoor/PlayerProfile/PlayerProfileController.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Analytics/IPlayerAnalyticsController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerProfile/Commands/ResetTownNameChangeCounterCommand.h"
#include "Quillmoor/PlayerProfile/Commands/SetPlayerProfileAvatarNameCommand.h"
#include "Quillmoor/PlayerProfile/Commands/SetTownNameCommand.h"
#include "Quillmoor/PlayerProfile/Commands/TownNameRenamePromptedCommand.h"
#include "Quillmoor/PlayerProfile/Commands/UpdatePublicProfileFromPlayerSaveCommand.h"
#include "Quillmoor/PlayerProfile/DefaultTownNameGenerator.h"
#include "Quillmoor/PlayerProfile/IPlayerProfileService.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPlayerProfileSave.h"
#include "Quillmoor/PlayerProfile/PlayerProfileAggregate.h"
#include "Quillmoor/PlayerProfile/StartUpdatingDisplayNameSignal.h"
#include "Quillmoor/PlayerProfile/StopUpdatingDisplayNameSignal.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileAvatarPickerUIHandle.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileAvatarPickerUIRoot.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileTownNameChangeUIHandle.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileTownNameChangeUIRoot.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileUIHandle.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileUIRoot.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"
#include "Quillmoor/Root/IGameContextController.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

namespace {

using Platform::Async::Task;
using NameDeclineReasonType = IPlayerProfileController::NameDeclineReasonType;

// Passes the pointer through or throws with the dependency's label, so a missing clock reads
// "PlayerProfileController: no clock". The later methods can then use these members without null
// checks.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> dependency, const char* name) {
    if (!dependency) {
        throw std::invalid_argument(std::string("PlayerProfileController: no ") + name);
    }
    return dependency;
}

// Puts a comma between the reasons without a space; an empty list gives an empty text.
std::string JoinReasons(const std::vector<NameDeclineReasonType>& reasons) {
    std::string joined;
    for (const auto reason : reasons) {
        if (!joined.empty()) {
            joined += ",";
        }
        joined += PlayerProfileTypeDefitions::ToString(reason);
    }
    return joined;
}

// The server's answer arrives as a list even on success, so being non-empty does not mean refused:
// both an empty list and [None] return false, while one other reason is enough for true.
bool IsRefusal(const std::vector<NameDeclineReasonType>& reasons) {
    for (const auto reason : reasons) {
        if (reason != NameDeclineReasonType::None) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The VIP controller is the one pointer not passed through Required, because it may be null. The
// container arrives by reference and is kept as a weak pointer, which works only while a shared
// pointer owns it.
PlayerProfileController::PlayerProfileController(
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<Root::IGameContextController> gameContextController,
    std::shared_ptr<PlayerProfileAggregate> aggregate,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> resourceProvider,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
    std::shared_ptr<PlayerResources::IResourceController> resourceController,
    std::shared_ptr<Analytics::IPlayerAnalyticsController> playerAnalyticsController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<IPlayerProfileService> playerProfileService,
    std::shared_ptr<Time::ITimeProvider> timeProvider, std::shared_ptr<VIP::IVIPController> vipController,
    Platform::Di::Container& container)
    : signalBus_(Required(std::move(signalBus), "signal bus")),
      gameSaveController_(Required(std::move(gameSaveController), "save controller")),
      onlinePlayController_(Required(std::move(onlinePlayController), "game-server calls")),
      gameContextController_(Required(std::move(gameContextController), "game context")),
      aggregate_(Required(std::move(aggregate), "profile aggregate")),
      uiBlockController_(Required(std::move(uiBlockController), "input blocks")),
      resourceProvider_(Required(std::move(resourceProvider), "balances")),
      transactionEventFactory_(Required(std::move(transactionEventFactory), "transaction events")),
      resourceController_(Required(std::move(resourceController), "resource controller")),
      playerAnalyticsController_(Required(std::move(playerAnalyticsController), "player analytics")),
      uiRootController_(Required(std::move(uiRootController), "screen controller")),
      playerProfileService_(Required(std::move(playerProfileService), "profile service")),
      timeProvider_(Required(std::move(timeProvider), "clock")),
      vipController_(std::move(vipController)),
      container_(container.weak_from_this()) {}

Task<IPlayerProfileController::TownNameChangeResult> PlayerProfileController::RequestTownNameChange(
    std::string townName, Ct ct) {
    // Lives in the coroutine's frame, so the block spans the wait for the server and every way out
    // of the method.
    const UIBlock::UIBlockScope block(
        uiBlockController_->SetState(UIBlock::UIBlockState::Blocked, "RequestTownNameChange"));
    // The screen checks too, but a name the game server would refuse never leaves the device.
    std::vector<NameDeclineReasonType> localReasons = aggregate_->GetLocalDeclineReason(townName);
    if (!localReasons.empty()) {
        co_return TownNameChangeResult{false, std::move(localReasons)};
    }
    // Fixed before the name is saved, because the price follows the count of accepted changes.
    // Reading it again after the save could charge for the free first rename.
    const int32_t price = aggregate_->GetChangePrice();
    // A balance equal to the price is enough, and a free change passes with 0 gems. The false
    // paired with None lets the caller tell a lack of gems from a broken name rule.
    if (resourceProvider_->GetGems() < price) {
        co_return TownNameChangeResult{false, {NameDeclineReasonType::None}};
    }

    signalBus_->Fire(StartUpdatingDisplayNameSignal{townName});
    // The optional lets the answer be built inside the try block and still be used after it.
    std::optional<OnlinePlay::SetTownNameResponse> answer;
    try {
        answer.emplace(co_await onlinePlayController_->SetTownName(townName, ct));
    } catch (...) {
        // Whoever shows the name as being updated waits for the stop, also when the call failed.
        signalBus_->Fire(StopUpdatingDisplayNameSignal{false});
        throw;
    }
    const OnlinePlay::SetTownNameResponse& response = *answer;
    if (response.Succeed()) {
        // Must precede StopUpdatingDisplayName, which takes the name it reports from the save.
        gameSaveController_->ModifySave(SetTownNameCommand(townName), true);
        // The server already holds the name, so a spend refused now (the gems went elsewhere while it
        // answered, or the save refused) keeps the name and is only logged.
        if (price > 0 &&
            !resourceController_->SpendGems(price, transactionEventFactory_->CreateChangeNameTransaction(
                                                       PlayerResources::ResourceTypes::GEMS, price))) {
            TWDebug::LogWarning("The rename to \"" + townName + "\" kept its name; its " +
                                std::to_string(price) + " gems could not be paid");
        }
    }
    StopUpdatingDisplayName(response.Succeed());
    if (response.Succeed()) {
        co_return TownNameChangeResult{true, {NameDeclineReasonType::None}};
    }
    // The server gives a single reason, unlike the local check above, which may return several.
    co_return TownNameChangeResult{false, {response.DeclineReason()}};
}

Task<> PlayerProfileController::RequestRename(Ct ct) {
    const auto handle = uiRootController_->ShowUI<PlayerProfileTownNameChangeUIRoot>(
        std::make_shared<PlayerProfileTownNameChangeUIHandle>(shared_from_this()), ct, {}, true);
    // Set once the screen has been requested, without waiting for the player. Closing it without a
    // new name still counts as having been prompted.
    gameSaveController_->ModifySave(TownNameRenamePromptedCommand(), true);
    // Not a coroutine: the caller gets the handle's own task, so it waits for the screen to close,
    // not for a rename to succeed.
    return handle->OnComplete();
}

int32_t PlayerProfileController::GetNameChangeCost() const {
    return aggregate_->GetChangePrice();
}

std::vector<NameDeclineReasonType> PlayerProfileController::ValidateName(const std::string& value) const {
    return aggregate_->GetLocalDeclineReason(value);
}

Task<> PlayerProfileController::ChangePlayerAvatar(Ct ct) {
    auto handle = std::make_shared<PlayerProfileAvatarPickerUIHandle>(shared_from_this(), timeProvider_,
                                                                      vipController_);
    // Preselects the current avatar; without a profile the handle keeps its initial selection.
    for (const auto& profile : GetCurrentPlayerProfile()) {
        handle->Selection = profile->AvatarName();
    }
    uiRootController_->ShowUI<PlayerProfileAvatarPickerUIRoot>(handle, ct, {}, true);
    const UI::SpritePickerUIRootResult result = co_await handle->OnResult();
    // Runs only if the player picked something. The server is updated first, so a failed call
    // leaves the save unchanged and raises no avatar event.
    for (const std::string& avatarName : result.Selection) {
        co_await playerProfileService_->UpdateAvatar(avatarName, ct);
        gameSaveController_->ModifySave(SetPlayerProfileAvatarNameCommand(avatarName), false);
        gameSaveController_->Save(true);
        currentPlayerAvatarChanged_.Invoke(avatarName);
    }
    co_await handle->OnComplete();
}

PublicProfileOption PlayerProfileController::GetCurrentPlayerProfile() const {
    // Returns from the first pass if there is a profile; an empty option skips the loop and gives
    // none.
    for (const auto& profile : aggregate_->PlayerProfile()) {
        // Shares the sub-save's ownership, so the record stays readable while it is held.
        return std::shared_ptr<const IReadOnlyPublicProfile>(profile, &profile->PublicProfile());
    }
    return {};
}

Task<> PlayerProfileController::ShowPlayerProfile(Ct ct) {
    // The weak container is locked only for building the handle; once the container is gone, the
    // handle receives null.
    const auto handle = uiRootController_->ShowUI<PlayerProfileUIRoot>(
        std::make_shared<PlayerProfileUIHandle>(shared_from_this(), container_.lock()), ct, {}, true);
    return handle->OnComplete();
}

Task<> PlayerProfileController::RunFTUEFlow(Ct ct) {
    return RequestRename(std::move(ct));
}

void PlayerProfileController::Initialize() {
    const auto save = gameSaveController_->GetReadOnlySave();
    // A save without a general part counts as not initialised, so that player is treated as new.
    // Run relies on this noted value and does not look at the save again.
    hasSaveBeenInitialized_ =
        save->GeneralSave().Exists([](const std::shared_ptr<const GameSave::IReadOnlyGeneralSave>& general) {
            return general->HasInitialized();
        });
    // Needs shared ownership of this object, which does not exist yet in the constructor, so the
    // registration happens here.
    gameContextController_->RegisterStartupRunner(shared_from_this());
}

Task<> PlayerProfileController::Run(Ct ct) {
    // The default name comes first so that the public record refreshed below can already include
    // it.
    if (!hasSaveBeenInitialized_) {
        co_await SetDefaultName(ct);
    }
    gameSaveController_->ModifySave(
        UpdatePublicProfileFromPlayerSaveCommand(gameSaveController_->GetReadOnlySave()), true);
}

Task<> PlayerProfileController::SetDefaultName(Ct ct) {
    // Each refusal leads to a fresh random name, up to three in total. An accepted name or a
    // failed call ends the loop early.
    for (int attempt = 0; attempt < DefaultNameAttempts; ++attempt) {
        const std::string name = DefaultTownNameGenerator::GenerateNewDefaultName();
        std::vector<NameDeclineReasonType> reasons;
        try {
            reasons = co_await RequestDisplayNameChange(name, ct);
        } catch (const Platform::Async::OperationCanceledException&) {
            throw;
        } catch (const std::exception& failure) {
            // Without a default name the player keeps the settings' one; that is no reason to stop the start.
            TWDebug::LogWarning("Setting default town name failed for Name = '" + name +
                                "': " + failure.what());
            break;
        }
        if (!IsRefusal(reasons)) {
            break;
        }
        TWDebug::LogWarning("Setting default town name declined by server for Name = '" + name +
                            "': Reasons = " + JoinReasons(reasons));
    }
    // The generated name must not use up the free change. With a count of 1 the player's first own
    // rename would cost SecondChangeCost; after the reset it costs 0. This also runs when no name
    // was accepted.
    gameSaveController_->ModifySave(ResetTownNameChangeCounterCommand(), true);
}

// The path for generated names: unlike RequestTownNameChange it blocks no input, checks no local
// rules and takes no gems. It returns the server's reason as a list of one, which SetDefaultName
// passes to IsRefusal.
Task<std::vector<NameDeclineReasonType>> PlayerProfileController::RequestDisplayNameChange(
    std::string townName, Ct ct) {
    signalBus_->Fire(StartUpdatingDisplayNameSignal{townName});
    const OnlinePlay::SetTownNameResponse response =
        co_await onlinePlayController_->SetTownName(townName, ct);
    if (response.Succeed()) {
        gameSaveController_->ModifySave(SetTownNameCommand(townName), false);
        // Other players look the name up in the uploaded save, so it goes up at once.
        gameSaveController_->Save(true);
    }
    StopUpdatingDisplayName(response.Succeed());
    co_return std::vector<NameDeclineReasonType>{response.DeclineReason()};
}

// Expects an accepted name to be in the save already. The signal goes out for both outcomes, the
// analytics report only on success.
void PlayerProfileController::StopUpdatingDisplayName(bool success) {
    signalBus_->Fire(StopUpdatingDisplayNameSignal{success});
    if (success) {
        // Stays empty if the save has no profile or the profile has no name.
        std::string townName;
        for (const auto& profile : aggregate_->PlayerProfile()) {
            townName = profile->TownName().value_or(std::string());
        }
        playerAnalyticsController_->SendPlayerNameChanged(townName);
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
