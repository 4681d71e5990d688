/*
 * Runs the life of the vault: creates it, collects gems from merges, shows its badge and popups,
 * sells it and ends it. The save holds the vault's state, and the methods read it afresh and
 * change it through commands. The idle pass updates state, then badge, then picks a popup; a merge
 * updates the amounts and may lead to a popup once its animation is done. A purchase reaches
 * OpenVault either from the awaited shop call or from the purchase signal, and purchasesWaiting_
 * keeps one purchase from being paid by both. Initialize must run before idle, merge and purchase
 * events arrive.
 */
#include "Quillmoor/Vault/VaultController.h"

#include <algorithm>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyVaultSave.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/IAP/OnIAPPurchaseCompletedSignal.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseUIHandle.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseUIRoot.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Badges/AssetAddressBadgeLoader.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Badges/TimedBadge.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/Vault/Commands/CollectGemsVaultCommand.h"
#include "Quillmoor/Vault/Commands/CreateNewVaultCommand.h"
#include "Quillmoor/Vault/Commands/EndWithoutPurchaseVaultCommand.h"
#include "Quillmoor/Vault/Commands/MarkLastPurchaseChanceSeenVaultCommand.h"
#include "Quillmoor/Vault/Commands/MarkMaxTargetReachedSeenVaultCommand.h"
#include "Quillmoor/Vault/Commands/MarkMinTargetReachedSeenVaultCommand.h"
#include "Quillmoor/Vault/Commands/MarkVaultPopupSeenVaultCommand.h"
#include "Quillmoor/Vault/Commands/PurchaseVaultCommand.h"
#include "Quillmoor/Vault/Commands/RecordMergeVaultCommand.h"
#include "Quillmoor/Vault/IVaultAnalyticsController.h"
#include "Quillmoor/Vault/IVaultConfig.h"
#include "Quillmoor/Vault/ReadOnlyVaultSaveExtensions.h"
#include "Quillmoor/Vault/UI/IVaultCollectGemsUIController.h"
#include "Quillmoor/Vault/UI/VaultUIResult.h"
#include "Quillmoor/Vault/UI/VaultUIRoot.h"
#include "Quillmoor/Vault/VaultConfigExtensions.h"

namespace Tarnwick::Quillmoor::Vault {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Tarnwick::Common::Option;

constexpr const char* NoConfigError = "Attempt to show vault UI without valid config.";
constexpr const char* NoVaultError = "Attempt to show vault UI without valid vault.";
constexpr const char* NoShopDataError = "Unable to retrieve shop data variables for vault";

// The context as the shop's product analytics names it: the member's name.
std::string ContextName(VaultAnalyticsUIContext context) {
    // There is no default branch, so a compiler can warn about an enumerator left out. A value
    // outside the enum falls through to its number, for example "9". These names differ from the
    // vault event's own texts, where MinTargetReached is "min_target_reached".
    switch (context) {
        case VaultAnalyticsUIContext::Started:
            return "Started";
        case VaultAnalyticsUIContext::MinTargetReached:
            return "MinTargetReached";
        case VaultAnalyticsUIContext::MaxTargetReached:
            return "MaxTargetReached";
        case VaultAnalyticsUIContext::LastChance:
            return "LastChance";
        case VaultAnalyticsUIContext::MapBadge:
            return "MapBadge";
        case VaultAnalyticsUIContext::FlyBadge:
            return "FlyBadge";
        case VaultAnalyticsUIContext::None:
            return "None";
    }
    return std::to_string(static_cast<int32_t>(context));
}

// These three tests are shared by AutomaticPopupContext, which picks the popup, and RunPopupFlow,
// which marks it as seen, so both agree on what is due.
bool IsFirstPopupDue(const IReadOnlyVaultSave& save) {
    return !save.HasSeenVaultPopup();
}
// Reaching the target exactly is enough: with a minimum of 50, an amount of 50 makes the popup due
// until its seen flag is set.
bool IsMinimumPopupDue(const IReadOnlyVaultSave& save, const IVaultConfig& config) {
    return !save.HasSeenMinTargetReached() && save.CollectedAmount() >= config.MinTargetAmount();
}
bool IsMaximumPopupDue(const IReadOnlyVaultSave& save, const IVaultConfig& config) {
    return !save.HasSeenMaxTargetReached() && save.CollectedAmount() >= config.MaxTargetAmount();
}

}  // namespace

// A null token pointer is replaced by a default token. The configuration, flow controller, merge
// receiver, shop aggregate and signal bus are tested for null where they are used; the other
// dependencies are used or passed on without a test and must be present.
VaultController::VaultController(
    std::shared_ptr<const ConfigOption> vaultConfig_,
    std::shared_ptr<IVaultCollectGemsUIController> vaultCollectGemsUIController_,
    std::shared_ptr<IVaultAnalyticsController> vaultAnalyticsController_,
    std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController_,
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController_,
    std::shared_ptr<Time::ITimeController> timeController_,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_,
    std::shared_ptr<PlayerLevel::IPlayerLevelController> playerLevelController_,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_,
    std::shared_ptr<Haptics::IHapticsController> hapticsController_,
    std::shared_ptr<Audio::IAudioController> audioController_,
    std::shared_ptr<PlayerResources::IResourceController> resourceController_,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_,
    std::shared_ptr<Shop::IShopController> shopController_,
    std::shared_ptr<MergeReceiver> itemMergeEventReceiver_,
    std::shared_ptr<UI::Badges::IBadgeController> badgeController_,
    std::shared_ptr<Shop::ShopAggregate> shopAggregate_,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken_,
    std::shared_ptr<Platform::Di::SignalBus> signalBus_)
    : vaultConfig(std::move(vaultConfig_)),
      vaultCollectGemsUIController(std::move(vaultCollectGemsUIController_)),
      vaultAnalyticsController(std::move(vaultAnalyticsController_)),
      shopAnalyticsController(std::move(shopAnalyticsController_)),
      applicationFlowController(std::move(applicationFlowController_)),
      timeController(std::move(timeController_)),
      gameSaveController(std::move(gameSaveController_)),
      playerLevelController(std::move(playerLevelController_)),
      uiRootController(std::move(uiRootController_)),
      hapticsController(std::move(hapticsController_)),
      audioController(std::move(audioController_)),
      resourceController(std::move(resourceController_)),
      transactionEventFactory(std::move(transactionEventFactory_)),
      shopController(std::move(shopController_)),
      itemMergeEventReceiver(std::move(itemMergeEventReceiver_)),
      badgeController(std::move(badgeController_)),
      shopAggregate(std::move(shopAggregate_)),
      cancellationToken(cancellationToken_ ? *cancellationToken_ : CancellationToken()),
      signalBus(std::move(signalBus_)) {}

VaultController::~VaultController() = default;

void VaultController::Initialize() {
    // Requires that a shared_ptr already owns the controller, so this can't be done in the
    // constructor.
    const auto self = shared_from_this();
    // The flag stops a second registration and tells Dispose whether there is one to undo.
    if (applicationFlowController && !registeredIdleHandler_) {
        applicationFlowController->RegisterIdleHandler(self);
        registeredIdleHandler_ = true;
    }
    if (itemMergeEventReceiver) {
        itemMergeEventReceiver->Register(self);
    }
    if (signalBus) {
        // A weak pointer, so that the subscription, which this object holds itself, does not keep
        // the controller alive.
        const std::weak_ptr<VaultController> weak = self;
        purchaseCompleted_ = signalBus->Subscribe<IAP::OnIAPPurchaseCompletedSignal>(
            [weak](const IAP::OnIAPPurchaseCompletedSignal& signal) {
                if (const auto controller = weak.lock()) {
                    controller->OnPurchaseCompleted(signal);
                }
            });
    }
}

void VaultController::Dispose() {
    // The subscription goes first, so no completed purchase is handled afterwards. The call below
    // uses shared_from_this, so Dispose must run while the controller is still owned and not from
    // its destructor.
    purchaseCompleted_.Dispose();
    if (registeredIdleHandler_ && applicationFlowController) {
        applicationFlowController->UnRegisterIdleHandler(shared_from_this());
        registeredIdleHandler_ = false;
    }
}

// Null stands for every case in which the vault is off: no option object, an empty option, a null
// configuration or a disabled one. Callers need a single test.
std::shared_ptr<const IVaultConfig> VaultController::EnabledConfig() const {
    return vaultConfig ? VaultConfigExtensions::GetEnabledConfig(*vaultConfig).GetOrElse(nullptr) : nullptr;
}

// Null means that there is no save or that it holds no vault yet. Callers fetch it again after a
// command instead of relying on the earlier pointer to show the change.
std::shared_ptr<const IReadOnlyVaultSave> VaultController::VaultSave() const {
    const auto save = gameSaveController->GetReadOnlySave();
    return save ? save->VaultSave().GetOrElse(nullptr) : nullptr;
}

// Finds the shop entry for the configured product. The result is null when the vault is off, the
// shop data is missing or no product is set, and callers also treat a failed lookup as null.
std::shared_ptr<Shop::ShopDataVariables> VaultController::VaultShopUnit() const {
    const auto config = EnabledConfig();
    if (!config || !shopAggregate) {
        return nullptr;
    }
    return config->ProductIdentifier().Match(
        [&](const std::string& name) { return shopAggregate->GetShopUnitData(name); },
        [] { return std::shared_ptr<Shop::ShopDataVariables>(); });
}

Platform::DateTime VaultController::Now() const {
    return timeController->CurrentUtc();
}

Platform::DateTime VaultController::Deadline(const IReadOnlyVaultSave& save, const IVaultConfig& config) {
    // Saturates at the calendar's ends, as the remaining time does.
    const Platform::DateTime start = save.StartTime().GetOrElse(Platform::DateTime::MinValue());
    // Compares against the room left instead of adding first, so the sum can't overflow. With 100
    // ticks of room, an active time of 100 or more gives the calendar's end, and 99 is added
    // normally. The second test does the same for a negative duration at the calendar's start.
    const int64_t room = Platform::DateTime::MaxValue().Ticks() - start.Ticks();
    const int64_t active = config.ActiveDuration().Ticks();
    if (active >= room) {
        return Platform::DateTime::MaxValue();
    }
    if (active <= -start.Ticks()) {
        return Platform::DateTime::MinValue();
    }
    return Platform::DateTime(start.Ticks() + active, Platform::DateTimeKind::Utc);
}

// ---- Idle

Task<> VaultController::Handle(CancellationToken ct) {
    // The order matters: the state step may create or end a vault, the badge step reads the save
    // that results, and the popup is chosen last. A vault created here can thus get its badge and
    // first popup in the same pass.
    UpdateState();
    UpdateBadge();
    return ShowAutomaticPopup(std::move(ct));
}

// The same two steps without a popup; RunPopupFlow uses it after its own popup has closed.
void VaultController::Update() {
    UpdateState();
    UpdateBadge();
}

// Moves the vault at most one step per call: none to running, running to ended, or ended to a new
// one after the cooldown. A disabled configuration leaves the save untouched.
void VaultController::UpdateState() {
    const auto config = EnabledConfig();
    if (!config) {
        return;
    }
    const auto save = VaultSave();
    if (!save) {
        // The unlock level guards the first vault alone; the later ones depend on the cooldown.
        if (playerLevelController->PlayerLevel() >= config->UnlockLevel()) {
            CreateVault(config);
        }
        return;
    }
    const Platform::DateTime now = Now();
    // An end time marks a finished vault, bought or not, and HasPurchased selects which cooldown
    // applies.
    if (const auto end = save->EndTime(); end.HasValue()) {
        const Platform::TimeSpan cooldown = save->HasPurchased() ? config->CooldownDurationAfterPurchase()
                                                                 : config->CooldownDurationAfterTimeout();
        const Platform::DateTime ended = end.GetOrElse({});
        // Past the calendar's end the cooldown never runs out.
        const bool over = cooldown.Ticks() < Platform::DateTime::MaxValue().Ticks() - ended.Ticks() &&
                          ended.Ticks() + cooldown.Ticks() < now.Ticks();
        // The comparison is strict: if the vault ended at tick 1000 with a cooldown of 500, tick
        // 1500 is still cooling down and 1501 creates the next one.
        if (over) {
            CreateVault(config);
        }
        return;
    }
    // Without a start there is no deadline to count from, so the vault is ended and the timeout
    // cooldown begins.
    if (!save->StartTime().HasValue()) {
        TWDebug::LogError("Detected vault without a start time in player save.");
        EndVault();
        return;
    }
    if (!(now > Deadline(*save, *config))) {
        return;
    }
    // Past the deadline, a vault below its minimum ends at once. One that can be bought stays
    // until its last-chance popup has been seen: with a minimum of 50, an amount of 30 ends now,
    // while 60 waits for that popup and ends on a later update if it is not bought.
    if (save->CollectedAmount() < config->MinTargetAmount() ||
        (save->HasSeenLastPurchaseChance() && !save->HasPurchased())) {
        EndVault();
    }
}

void VaultController::CreateVault(const std::shared_ptr<const IVaultConfig>& config) {
    gameSaveController->ModifySave(CreateNewVaultCommand(Now()), true);
    // The vault starts at this moment, so the remaining time reported is the full active duration.
    vaultAnalyticsController->SendVaultStarted(config, config->ActiveDuration());
}

void VaultController::EndVault() {
    gameSaveController->ModifySave(EndWithoutPurchaseVaultCommand(Now()), true);
}

void VaultController::UpdateBadge() {
    const auto config = EnabledConfig();
    const auto save = VaultSave();
    if (config && save && ReadOnlyVaultSaveExtensions::IsActiveVault(*save)) {
        // A badge that is already up is kept as it is; its deadline was set when it was made. A
        // non-null vaultBadge is the record that one is up.
        if (vaultBadge) {
            return;
        }
        // The badge is stored in this object and its tap handler points back here, so a strong
        // pointer would form a cycle that keeps both alive.
        const std::weak_ptr<VaultController> weak = weak_from_this();
        vaultBadge = std::make_shared<UI::Badges::TimedBadge>(
            Deadline(*save, *config), true,
            std::make_shared<UI::Badges::AssetAddressBadgeLoader>(BadgeTemplateKey), [weak] {
                if (const auto controller = weak.lock()) {
                    controller->ShowVaultPopup(VaultAnalyticsUIContext::MapBadge);
                }
            });
        badgeController->SetupBadge(vaultBadge);
        return;
    }
    if (vaultBadge) {
        // The member is emptied before the controller is called, so an UpdateBadge triggered by
        // the removal would find nothing left to remove.
        const auto removed = std::move(vaultBadge);
        vaultBadge.reset();
        badgeController->RemoveBadge(removed);
    }
}

// ---- Popups

Option<VaultAnalyticsUIContext> VaultController::AutomaticPopupContext() const {
    const auto config = EnabledConfig();
    const auto save = VaultSave();
    if (!config || !save || !ReadOnlyVaultSaveExtensions::IsActiveVault(*save)) {
        return {};
    }
    // The order sets the priority when several popups are due. With nothing seen and an amount at
    // the maximum, Started wins, and RunPopupFlow then marks the two target popups as seen too.
    if (IsFirstPopupDue(*save)) {
        return VaultAnalyticsUIContext::Started;
    }
    if (IsMinimumPopupDue(*save, *config)) {
        return VaultAnalyticsUIContext::MinTargetReached;
    }
    if (IsMaximumPopupDue(*save, *config)) {
        return VaultAnalyticsUIContext::MaxTargetReached;
    }
    // The deadline itself counts as reached here, while UpdateState ends a vault only after it, so
    // the last chance is not lost at the exact tick.
    if (!save->HasSeenLastPurchaseChance() && Deadline(*save, *config) <= Now()) {
        return VaultAnalyticsUIContext::LastChance;
    }
    return {};
}

Task<> VaultController::ShowAutomaticPopup(CancellationToken ct) {
    // With no popup due, a finished task is returned and the caller goes on without waiting.
    return AutomaticPopupContext().Match(
        [&](VaultAnalyticsUIContext context) { return RunPopupFlow(context, std::move(ct)); },
        [] { return Task<>::CompletedTask(); });
}

void VaultController::ShowVaultPopup(VaultAnalyticsUIContext context) {
    // Badge taps have nobody to await the popup, so the flow is detached and runs under the
    // controller's own token.
    Platform::Async::Forget(RunPopupFlow(context, cancellationToken));
}

Task<> VaultController::RunPopupFlow(VaultAnalyticsUIContext context, CancellationToken ct) {
    // Held in the coroutine so that the controller outlives the waits below, even if its other
    // owners let go. The flow checks that the vault can be shown, reports the opening, marks the
    // popups as seen, waits for the result, reports it, and then refreshes state and badge.
    const auto self = shared_from_this();
    const auto config = EnabledConfig();
    if (!config) {
        TWDebug::LogError(NoConfigError);
        co_return;
    }
    const auto save = VaultSave();
    // Only a running vault: a bought or ended one would be sold again.
    if (!save || !ReadOnlyVaultSaveExtensions::IsActiveVault(*save)) {
        TWDebug::LogError(NoVaultError);
        co_return;
    }
    const auto unit = VaultShopUnit();
    if (!unit) {
        TWDebug::LogError(NoShopDataError);
        co_return;
    }
    // Read before the commands and waits below, so the popup, the opening event and the collect
    // screen all use the same amount. A non-null unit implies a shop aggregate, which is why the
    // next line needs no test.
    const int32_t collected = save->CollectedAmount();
    const std::string price = shopAggregate->GetLocalizedCost(*unit);
    const Platform::DateTime deadline = Deadline(*save, *config);
    const std::string productId = config->ProductIdentifier().GetOrElse(std::string());
    vaultAnalyticsController->SendUIAction(
        context, VaultAnalyticsUIAction::Open, collected, config,
        ReadOnlyVaultSaveExtensions::GetRemainingTimeOrDefault(*save, *config, *timeController));
    shopAnalyticsController->SendOpenProductUIAction(ContextName(context), productId, ShopCategory);

    // Everything this popup shows is marked before the first wait, so overlapping attempts open it once.
    const bool lastChance =
        save->StartTime().HasValue() && !save->HasSeenLastPurchaseChance() && deadline <= Now();
    // The marks follow what is due, not the context, so a popup opened from the badge also uses up
    // the automatic ones. With an amount of 60, a minimum of 50 and a maximum of 100, the minimum
    // popup is marked and the maximum one stays open for later.
    if (IsFirstPopupDue(*save)) {
        gameSaveController->ModifySave(MarkVaultPopupSeenVaultCommand(), true);
    }
    if (IsMinimumPopupDue(*save, *config)) {
        gameSaveController->ModifySave(MarkMinTargetReachedSeenVaultCommand(), true);
    }
    if (IsMaximumPopupDue(*save, *config)) {
        gameSaveController->ModifySave(MarkMaxTargetReachedSeenVaultCommand(), true);
    }
    // Once this is set, an unbought vault past its deadline is ended by the next UpdateState.
    if (lastChance) {
        gameSaveController->ModifySave(MarkLastPurchaseChanceSeenVaultCommand(), true);
    }

    auto handle =
        std::make_shared<VaultUIHandle>(collected, config->MinTargetAmount(), config->MaxTargetAmount(),
                                        price, deadline, timeController, self);
    uiRootController->ShowUI<VaultUIRoot>(handle, ct, {}, true);
    auto waitingForResult = handle->OnResult();
    const VaultUIResult* const result = co_await waitingForResult;

    // The vault may have changed while the popup was open, so the closing event uses a fresh read.
    // If it is gone, an amount and a remaining time of zero are sent.
    const auto after = VaultSave();
    const int32_t collectedNow = after ? after->CollectedAmount() : 0;
    const Platform::TimeSpan remainingNow =
        after ? ReadOnlyVaultSaveExtensions::GetRemainingTimeOrDefault(*after, *config, *timeController)
              : Platform::TimeSpan::Zero();
    // Results are compared by address against the shared PURCHASE instance; anything else is
    // reported as a close.
    const bool bought = result == VaultUIResult::PURCHASE;
    vaultAnalyticsController->SendUIAction(
        context, bought ? VaultAnalyticsUIAction::Purchase : VaultAnalyticsUIAction::Close, collectedNow,
        config, remainingNow);
    shopAnalyticsController->SendCloseProductUIAction(ContextName(context), productId, ShopCategory);
    // The collect screen is awaited to its end before the flow goes on to the vault popup's exit.
    if (bought) {
        auto collecting = ShowPurchaseResult(collected, ct);
        co_await collecting;
    }
    auto leavingIdle = handle->OnExitIdle();
    co_await leavingIdle;
    // Brings state and badge in line with the outcome: a bought vault loses its badge, and an
    // unbought one whose last chance was just shown is ended.
    Update();
    auto completing = handle->OnComplete();
    co_await completing;
}

Task<> VaultController::ShowPurchaseResult(int32_t gems, CancellationToken ct) {
    int32_t energy = 0;
    int32_t coins = 0;
    int32_t gemsNow = 0;
    if (const auto save = gameSaveController->GetReadOnlySave()) {
        save->GeneralSave().MatchSome([&](const auto& general) {
            energy = general->Energy();
            coins = general->Coins();
            gemsNow = general->Gems();
        });
    }
    // The payout was credited before this screen opens, so it is subtracted to get the starting
    // balance: with 500 gems saved and 120 from the vault, the handle receives 380 and 120. Energy
    // and coins are passed with a zero beside them, as the vault pays neither.
    auto handle = std::make_shared<Shop::ShopCollectPurchaseUIHandle>(
        energy, 0, coins, 0, gemsNow - gems, gems, Shop::ShopCollectPurchaseUIHandle::Items{},
        hapticsController, audioController);
    uiRootController->ShowUI<Shop::ShopCollectPurchaseUIRoot>(handle, std::move(ct), {}, true);
    auto completing = handle->OnComplete();
    co_await completing;
}

// ---- Purchase

Task<bool> VaultController::TryPurchaseVault(CancellationToken ct) {
    // Keeps the controller alive across the shop call. The method returns true only once the vault
    // has been opened and paid; a refusal, a missing shop entry or a failed purchase gives false
    // and leaves the vault as it was.
    const auto self = shared_from_this();
    const auto config = EnabledConfig();
    const auto save = VaultSave();
    // Never a second time, nor before the vault holds its minimum.
    if (!config || !save || !ReadOnlyVaultSaveExtensions::IsActiveVault(*save) || save->HasPurchased() ||
        save->CollectedAmount() < config->MinTargetAmount()) {
        co_return false;
    }
    const auto unit = VaultShopUnit();
    if (!unit) {
        TWDebug::LogError(NoShopDataError);
        co_return false;
    }
    // Counts a purchase for as long as the object lives. The destructor also runs when the shop
    // call throws, so a cancelled purchase can't leave the count raised and make
    // OnPurchaseCompleted ignore later signals. Copying is disabled because a copy would lower the
    // count twice.
    struct Waiting {
        int& count;
        explicit Waiting(int& c) : count(c) { ++count; }
        ~Waiting() { --count; }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
    };
    Shop::ShopPurchaseResult result = Shop::ShopPurchaseResult::Failure;
    {
        // The inner block limits the count to the shop call. Completion signals for the product
        // that arrive meanwhile are left to this method.
        const Waiting waiting(purchasesWaiting_);
        auto purchase = shopController->MakePurchase(unit, std::move(ct));
        result = co_await purchase;
    }
    if (result != Shop::ShopPurchaseResult::Success) {
        co_return false;
    }
    // No suspension point lies between lowering the count and this call, so the vault is marked as
    // bought before the coroutine gives up control again.
    OpenVault(*unit);
    co_return true;
}

void VaultController::OpenVault(const Shop::ShopDataVariables& unit) {
    // The amount is read before the purchase command runs, so the payout does not depend on what
    // that command does to the save. The same number goes into the transaction and the gain; a
    // missing vault gives 0.
    const auto save = VaultSave();
    const int32_t gems = save ? save->CollectedAmount() : 0;
    const auto transaction =
        transactionEventFactory->CreateOpenVaultTransaction(gems, unit.productId.GetOrElse(std::string()));
    gameSaveController->ModifySave(PurchaseVaultCommand(Now()), true);
    resourceController->GainGems(gems, transaction);
}

// Handles purchases of the vault's product that complete outside TryPurchaseVault, when no call is
// waiting to pay them.
void VaultController::OnPurchaseCompleted(const IAP::OnIAPPurchaseCompletedSignal& signal) {
    const auto unit = VaultShopUnit();
    // Signals for other products end here, before the save is looked at. The store's product id
    // must equal that of the vault's shop unit, and an empty id matches nothing.
    if (!unit || !unit->productId.Exists([&](const std::string& id) {
            return !id.empty() && id == signal.ProductInfo().definition.id;
        })) {
        return;
    }
    if (purchasesWaiting_ > 0) {
        return;  // the awaited purchase pays it
    }
    // HasPurchased is the guard against paying twice. The minimum and the deadline are not tested,
    // because the store has already completed the purchase by this point.
    const auto save = VaultSave();
    if (!save || save->HasPurchased()) {
        TWDebug::LogError("A vault purchase completed with no unbought vault to open; nothing was paid for " +
                          signal.ProductInfo().transactionID);
        return;
    }
    OpenVault(*unit);
}

// ---- Merges

Task<> VaultController::Handle(std::shared_ptr<const Gameplay::Data::IItemData> /*itemData*/,
                               Platform::Engine::Vector2 screenPosition, CancellationToken /*ct*/) {
    // Counts a merge towards the next collection and, when enough are made, adds gems and reports
    // them. The returned task is complete in each case; the animation and any popup run detached.
    const auto config = EnabledConfig();
    auto save = VaultSave();
    if (!config || !save || !ReadOnlyVaultSaveExtensions::IsActiveVault(*save)) {
        return Task<>::CompletedTask();
    }
    // A full vault stops here, so further merges are not recorded. It also means there is room for
    // at least one gem when the amount is worked out below.
    if (save->CollectedAmount() >= config->MaxTargetAmount()) {
        return Task<>::CompletedTask();
    }
    gameSaveController->ModifySave(RecordMergeVaultCommand(), true);
    // Read again so that the count includes the merge just recorded: with 3 merges required, the
    // third one passes the test below.
    save = VaultSave();
    const int32_t mergeCount = save ? save->MergeCount() : 0;
    if (!save || mergeCount < config->RequiredMergesToCollectGems()) {
        return Task<>::CompletedTask();
    }
    const Platform::DateTime deadline = Deadline(*save, *config);
    const int32_t before = save->CollectedAmount();
    // Caps the gain at the room left: at 95 of 100 with 10 per collection, 5 gems are added and
    // the total is exactly 100.
    const int32_t amount = std::min(config->GemAmountPerCollect(), config->MaxTargetAmount() - before);
    gameSaveController->ModifySave(CollectGemsVaultCommand(amount), true);
    save = VaultSave();
    const Platform::TimeSpan remaining =
        ReadOnlyVaultSaveExtensions::GetRemainingTimeOrDefault(*save, *config, *timeController);
    const int32_t total = save->CollectedAmount();
    // mergeCount was read before the collect command, so the event carries the count that
    // triggered this collection.
    vaultAnalyticsController->SendGemsCollected(amount, mergeCount, total, config, remaining);
    // Compares the amounts before and after, so the event marks the crossing alone: with a minimum
    // of 50, going from 45 to 55 sends it and going from 55 to 65 does not. One large collection
    // can cross both targets, and the minimum is then reported first.
    if (before < config->MinTargetAmount() && config->MinTargetAmount() <= total) {
        vaultAnalyticsController->SendMinTargetReached(total, config, remaining);
    }
    if (before < config->MaxTargetAmount() && config->MaxTargetAmount() <= total) {
        vaultAnalyticsController->SendMaxTargetReached(total, config, remaining);
    }
    Platform::Async::Forget(PresentCollection(before, amount, screenPosition, deadline));
    return Task<>::CompletedTask();
}

Task<> VaultController::PresentCollection(int32_t before, int32_t amount,
                                          Platform::Engine::Vector2 screenPosition,
                                          Platform::DateTime deadline) {
    // This coroutine is detached, so it holds its own reference to the controller and a copy of
    // the token for as long as it runs.
    const auto self = shared_from_this();
    const CancellationToken ct = cancellationToken;
    // Receives the amount before the collection and the gain separately, since the save already
    // holds the new total.
    vaultCollectGemsUIController->PlayGemCollection(before, amount, screenPosition, deadline, self);
    try {
        // The popup must wait for the gem animation. The try block covers this wait alone: a
        // cancellation here ends the flow quietly, without a popup, while an exception from the
        // popup below is passed on.
        auto idling = vaultCollectGemsUIController->WaitWhileGemCollectionUIIdles(ct);
        co_await idling;
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    // The popup is chosen after the wait, from the save as it is then, so one already shown in the
    // meantime is not repeated.
    auto popup = ShowAutomaticPopup(ct);
    co_await popup;
}

}  // namespace Tarnwick::Quillmoor::Vault
