/*
 * Runs the player's resources on the scene's side: it regenerates energy, keeps the header's
 * numbers current and pays gains and spends. A payment goes through the resource controller into
 * the save and then, given a start position, can spawn a flyer towards the header. Amounts in
 * flight or pending are held back from the shown balance, so the save is ahead of the header for
 * that time. The full Setup must run before payments; until then Update only settles the header's
 * scale. The same class also turns saved item records into board items.
 */
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/AsciiCase.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/CreatorMaterial/ICreatorMaterialController.h"
#include "Quillmoor/GameSave/Commands/General/SetLastEnergyTickCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/TriedToConsumeEnergyWhenOutOfEnergy.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelFlowController.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualizationsController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceController.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/IResourceHeader.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"

namespace Tarnwick::Quillmoor::PlayerResources {

namespace {

// The board-switch cells: placed at every start, never loaded.
constexpr std::array<std::size_t, 4> kStairSlots{54, 55, 63, 64};

// The record is attached to a fresh copy, so the settings object handed in is not changed, while
// the record itself is shared with the caller.
std::shared_ptr<Gameplay::Data::ItemData> CopyOf(const Gameplay::Data::ItemData& settings,
                                                 std::shared_ptr<Board::ItemDataVariables> record) {
    auto copy = std::make_shared<Gameplay::Data::ItemData>();
    copy->CopyData(&settings);
    copy->itemDataVariables = std::move(record);
    return copy;
}

namespace Commands = GameSave::General::Commands;

// Where a flyer aims: the middle of the anchor's rectangle (the header hangs from its top edge).
Platform::Engine::Vector3 AnchorCentre(const Platform::Engine::Transform& anchor) {
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle whatever the pivot;
    // a plain transform has only its position to offer.
    if (const auto* rect = dynamic_cast<const Platform::Ui::RectTransform*>(&anchor)) {
        const auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5F;
    }
    return anchor.Position();
}

Platform::DateTime DeviceUtcNow() {
    return Platform::DeviceClock::Get().UtcNow();
}

// Written only when it changes, so an unchanged header does not lay its texts out again.
void SetText(Platform::Ui::Text* text, const std::string& value) {
    if (text != nullptr && text->GetText() != value) {
        text->SetText(value);
    }
}

void SetActive(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

// The colour of `hue` (0-1) at full saturation and value.
Platform::Ui::Color HueColor(float hue) {
    // The colour circle has six sectors: a hue of 0.25 gives h = 1.5 and x = 0.5, so case 1
    // returns (0.5, 1, 0), a yellow-green. A hue of 1 wraps to sector 0 through the remainder.
    const float h = hue * 6.0F;
    const float x = 1.0F - std::fabs(std::fmod(h, 2.0F) - 1.0F);
    switch (static_cast<int>(h) % 6) {
        case 0:
            return {1, x, 0, 1};
        case 1:
            return {x, 1, 0, 1};
        case 2:
            return {0, 1, x, 1};
        case 3:
            return {0, x, 1, 1};
        case 4:
            return {x, 0, 1, 1};
        default:
            return {1, 0, x, 1};
    }
}

// The reports of a scene without the transaction service: there are none to make.
class NoReports final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(
        std::shared_ptr<const Transaction::ITransactionEvent> /*transactionEvent*/) override {}
};

}  // namespace

ResourceManager* ResourceManager::instance = nullptr;

void ResourceManager::Awake() {
    instance = this;
}

void ResourceManager::OnDestroy() {
    // Only the current holder clears the pointer, so a manager destroyed late does not wipe out
    // one that woke after it.
    if (instance == this) {
        instance = nullptr;
    }
}

void ResourceManager::Setup(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
    std::shared_ptr<IPlayerResourceProvider> playerResourceProvider,
    std::shared_ptr<Time::ITimeController> timeController,
    std::shared_ptr<Board::BoardsCollectionView> boards, std::shared_ptr<IEnergyController> energyController,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<UnlimitedEnergyEffectAggregate> unlimitedEnergy,
    std::shared_ptr<UI::UIController> popupQueue, std::shared_ptr<UI::IResourceHeader> resourceHeader,
    std::shared_ptr<UI::ResourceHeaderPresenter> headerPresenter,
    std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
    std::shared_ptr<Transaction::ITransactionController> transactionController,
    std::shared_ptr<Shop::IShopFlowController> shopFlowController,
    std::shared_ptr<IPendingResourceVisualizationsController> pendingVisualizations,
    std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> levelUpFlow,
    std::shared_ptr<IResourceController> resourceController,
    std::shared_ptr<CreatorMaterial::ICreatorMaterialController> creatorMaterialController,
    std::shared_ptr<Board::IItemManager> itemManager,
    std::shared_ptr<VisualEffects::IEffectSpawner> effects) {
    gameSaveController_ = std::move(gameSaveController);
    itemSettings_ = std::move(itemSettings);
    playerResourceProvider_ = std::move(playerResourceProvider);
    timeController_ = std::move(timeController);
    boardsOwner_ = std::move(boards);
    // boardsOwner_ keeps the view alive and boards_ is what the code uses, because the short Setup
    // supplies a bare pointer with no ownership.
    boards_ = boardsOwner_.get();
    energyController_ = std::move(energyController);
    signalBus_ = std::move(signalBus);
    unlimitedEnergy_ = std::move(unlimitedEnergy);
    popupQueue_ = std::move(popupQueue);
    headerPresenter_ = std::move(headerPresenter);
    if (headerPresenter_) {
        header_ = headerPresenter_.get();
    }
    // Without the main screen's mediator the header answers for itself.
    resourceHeader_ = resourceHeader ? std::move(resourceHeader) : headerPresenter_;
    resourceSpriteCatalog_ = std::move(resourceSpriteCatalog);
    transactionEventFactory_ = std::move(transactionEventFactory);
    transactionController_ = std::move(transactionController);
    shopFlowController_ = std::move(shopFlowController);
    pendingVisualizations_ = std::move(pendingVisualizations);
    levelUpFlow_ = std::move(levelUpFlow);
    resourceController_ = std::move(resourceController);
    creatorMaterialController_ = std::move(creatorMaterialController);
    itemManager_ = std::move(itemManager);
    effects_ = std::move(effects);
    // A caller may supply its own controller; otherwise one is built from the save and balance
    // services. ResourceController's constructor throws on a null service, hence NoReports when
    // there is no transaction service.
    if (!resourceController_ && gameSaveController_ && playerResourceProvider_) {
        resourceController_ = std::make_shared<ResourceController>(
            gameSaveController_,
            transactionController_ ? transactionController_ : std::make_shared<NoReports>(),
            playerResourceProvider_);
    }
    setUp_ = true;
    PostSetup();
}

// The short form gives just enough to build items and fill a board. It leaves setUp_ alone, so it
// does not start item updates, regeneration or header texts.
void ResourceManager::Setup(std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
                            Board::BoardsCollectionView* boards) {
    itemSettings_ = std::move(itemSettings);
    boards_ = boards;
}

void ResourceManager::PostSetup() {
    // The minimum lets an already active unlimited effect show at once; flyers and collected
    // energy push this time forward later.
    timeWhenInfiniteEnergyCanBeShown_ = Platform::DateTime::MinValue();
    lastTick_ = DeviceUtcNow();
    // EnergyRechargeUpdate relies on this flag instead of checking its pointers, so it must not
    // run when the flag is false.
    energySetUp_ = gameSaveController_ && playerResourceProvider_ && timeController_ && energyController_;
    if (!energySetUp_) {
        TWDebug::LogWarning(
            "ResourceManager: energy regeneration is off, a save, balance, clock or energy service "
            "is missing");
        return;
    }
    Tarnwick::Common::Option<Platform::DateTime> saved;
    if (const auto save = gameSaveController_->GetReadOnlySave()) {
        save->GeneralSave().MatchSome(
            [&](const std::shared_ptr<const GameSave::IReadOnlyGeneralSave>& general) {
                if (general) {
                    saved = general->LastEnergyTickTime();
                }
            });
    }
    // A saved tick is kept, so time spent away counts as elapsed in the first Update and can earn
    // energy then. Without one the count starts now; the time controller is asked only in that
    // case.
    SetLastEnergyTick(saved.GetOrElseLazy([this] { return timeController_->CurrentUtc(); }));
}

Platform::DateTime ResourceManager::LastEnergyCharge() {
    // When no tick is known the count starts at the current time, which is remembered so that
    // later calls measure from the same moment.
    if (!lastEnergyCharge_.HasValue()) {
        lastEnergyCharge_ = timeController_ ? timeController_->CurrentUtc() : DeviceUtcNow();
    }
    return lastEnergyCharge_.GetOrElse(Platform::DateTime::MinValue());
}

void ResourceManager::SetLastEnergyTick(Platform::DateTime timestamp) {
    // The cached tick changes even without a save. ModifySave gets false, not the true with which
    // ResourceController requests a write; this call can come every frame while energy is full.
    lastEnergyCharge_ = timestamp;
    if (gameSaveController_) {
        Commands::SetLastEnergyTickCommand command(timestamp);
        gameSaveController_->ModifySave(command, false);
    }
}

void ResourceManager::Update() {
    if (!setUp_) {
        EaseAnchorsBack();
        return;
    }
    const auto now = DeviceUtcNow();
    // The comparison is on the second of the minute, so items update when it changes, not once for
    // each second passed: after a five-second stall there is one call.
    if (now.Second() != lastTick_.Second()) {
        UpdateAllItems(true);
    }
    if (energySetUp_) {
        // Recharging comes before the header so that energy earned in this frame is in the numbers
        // shown now.
        EnergyRechargeUpdate(now);
    }
    InfoUiUpdate(now);
    // Stored last, because the check above needs the previous frame's time.
    lastTick_ = now;
}

int32_t ResourceManager::Pending(std::string_view code) const {
    return pendingVisualizations_ ? pendingVisualizations_->GetPendingResourceAmount(code) : 0;
}

void ResourceManager::InfoUiUpdate(Platform::DateTime deviceNow) {
    auto* header = Header();
    if (header == nullptr || !playerResourceProvider_) {
        EaseAnchorsBack();
        return;
    }
    // A gain is saved before its flyer lands, so what is still on its way is taken off: 500 coins
    // with 30 pending and 20 in flight show as 450. The 64-bit sum keeps large values from
    // overflowing.
    const auto shown = [this](int32_t balance, std::string_view code, int32_t id) {
        const int64_t value =
            static_cast<int64_t>(balance) - Pending(code) - flyingResources[static_cast<std::size_t>(id)];
        return std::to_string(value);
    };
    SetText(header->MoneyText.Get(), shown(playerResourceProvider_->GetCoins(), "SC", CoinsId));
    SetText(header->GemText.Get(), shown(playerResourceProvider_->GetGems(), "HC", GemsId));
    const auto seconds = static_cast<int64_t>((deviceNow - LastEnergyCharge()).TotalSeconds());
    // The active effect alone is not enough: timeWhenInfiniteEnergyCanBeShown_ holds the unlimited
    // look back while its flyer is in the air and for 2.25 seconds after energy is collected.
    if (UnlimitedEnergyActive() && deviceNow > timeWhenInfiniteEnergyCanBeShown_) {
        if (auto* background = header->EnergyBackgroundImage.Get()) {
            // The fallback of 4 seconds prevents a division by zero or a backward cycle. With a
            // 4-second cycle, 5 seconds into the level give 1.25, whose fraction 0.25 is the hue.
            const double cycle = RainbowCycleDuration > 0 ? RainbowCycleDuration : 4.0;
            const double hue = std::fmod(Platform::Engine::Time::TimeSinceLevelLoad() / cycle, 1.0);
            background->SetColor(HueColor(static_cast<float>(hue)));
        }
        SetText(header->EnergyText.Get(), "");
        SetText(header->EnergyTimerText.Get(),
                SecondsToString(unlimitedEnergy_->GetTimeLeftInSeconds(), false));
        SetActive(header->EnergyInfinite.Get(), true);
        EaseAnchorsBack();
        return;
    }
    SetText(header->EnergyText.Get(), shown(playerResourceProvider_->GetEnergy(), "EN", EnergyId));
    const bool full = energyController_ && energyController_->HasMaxEnergy();
    // The countdown is SecondsPerEnergy less the time since the last tick: with 120 seconds per
    // energy and 45 gone, 75 are left. The clamp keeps a huge gap between clock and tick within 32
    // bits before the cast. When energy is full the timer is blank.
    SetText(header->EnergyTimerText.Get(),
            full ? std::string()
                 : SecondsToString(static_cast<int32_t>(
                                       std::clamp<int64_t>(SecondsPerEnergy - seconds, INT32_MIN, INT32_MAX)),
                                   false));
    // Undoes what the unlimited look set, so the header returns to normal when the effect ends.
    SetActive(header->EnergyInfinite.Get(), false);
    if (auto* background = header->EnergyBackgroundImage.Get()) {
        background->SetColor(Platform::Ui::Color::White());
    }
    EaseAnchorsBack();
}

void ResourceManager::EnergyRechargeUpdate(Platform::DateTime deviceNow) {
    const auto elapsed = deviceNow - LastEnergyCharge();
    // Single precision on purpose: the rate has always been computed that way.
    const auto minutes = static_cast<float>(elapsed.TotalMinutes());
    // Only whole units count: at a rate of 0.5 a minute, 5 minutes earn 2.5, which floors to 2. A
    // clock set back behind the tick gives a negative number, which earns nothing.
    const double earned = std::floor(static_cast<double>(minutes * static_cast<float>(EnergyPerMinute)));
    const int64_t max = energyController_->GetMaxEnergy();
    const int64_t energy = playerResourceProvider_->GetEnergy();
    // Requiring energy < max makes the clamp's upper bound at least 1, as clamp needs. At 98 of
    // 100 with 5 earned, the gain is cut to 2. Energy already above the maximum is left alone.
    if (earned >= 1 && energy < max) {
        // The unfinished part of the interval is dropped: the tick moves to now.
        const auto amount =
            static_cast<int32_t>(std::clamp<double>(earned, 1, static_cast<double>(max - energy)));
        SetLastEnergyTick(deviceNow);
        AddEnergy(amount, "recharge");
    }
    // The balance is read again because the gain above may just have filled it.
    if (playerResourceProvider_->GetEnergy() >= max) {
        // While full the tick follows the clock, so regeneration counts from the moment energy drops.
        SetLastEnergyTick(deviceNow);
    }
}

bool ResourceManager::UnlimitedEnergyActive() const {
    return unlimitedEnergy_ && unlimitedEnergy_->IsEffectActive();
}

ResourceManager::Gain ResourceManager::EnergyGain(int32_t amount, std::string_view reason,
                                                  const Position& position) {
    if (!resourceController_ || !playerResourceProvider_) {
        TWDebug::LogError("ResourceManager: energy changed before set-up");
        return {};
    }
    const bool unlimited = UnlimitedEnergyActive();
    // The sum is done in 64 bits so that it can't overflow. An active unlimited effect skips the
    // refusal, which would otherwise queue the popup and announce the failed attempt.
    if (static_cast<int64_t>(playerResourceProvider_->GetEnergy()) + amount < 0 && !unlimited) {
        if (popupQueue_) {
            popupQueue_->QuePopup(OutOfEnergyPopup);
        }
        if (signalBus_) {
            signalBus_->TryFire(Gameplay::TriedToConsumeEnergyWhenOutOfEnergy{});
        }
        return {};
    }
    // Collected energy keeps the header on its number for 2.25 seconds, even under the unlimited
    // effect.
    if (reason == "collect") {
        timeWhenInfiniteEnergyCanBeShown_ = DeviceUtcNow() + Platform::TimeSpan::FromMilliseconds(2250);
    }
    // Under the unlimited effect a spend counts as paid, yet it sends nothing to the resource
    // controller and makes no flyer.
    if (amount < 0 && unlimited) {
        return {true, nullptr};
    }
    if (amount < 0) {
        // Negating can't overflow: INT32_MIN makes the sum above negative for every 32-bit
        // balance, so it has been refused by now. SpendEnergy can still fail when the save refuses
        // the command.
        if (!resourceController_->SpendEnergy(-amount, nullptr)) {
            return {};
        }
    } else {
        resourceController_->GainEnergy(amount, nullptr);
    }
    return {true, SpawnFlyerFor(EnergyId, amount, position)};
}

bool ResourceManager::AddEnergy(int32_t amount, std::string_view reason, Position position) {
    return EnergyGain(amount, reason, position).paid;
}

Platform::Async::Task<bool> ResourceManager::AddEnergyWithAnimAsync(int32_t amount, Position position,
                                                                    std::string reason) {
    // The balance changes before the wait, so only the result is delayed until the flyer lands.
    // The reason is taken as a string of its own because a coroutine may outlive its caller's
    // text.
    const Gain gain = EnergyGain(amount, reason, position);
    co_await Landed(gain.flyer);
    co_return gain.paid;
}

ResourceManager::Gain ResourceManager::CurrencyGain(int32_t amount, const Position& position, bool coins) {
    if (!resourceController_ || !playerResourceProvider_) {
        TWDebug::LogError(coins ? "ResourceManager: coins changed before set-up"
                                : "ResourceManager: gems changed before set-up");
        return {};
    }
    const int32_t balance = coins ? playerResourceProvider_->GetCoins() : playerResourceProvider_->GetGems();
    const int64_t after = static_cast<int64_t>(balance) + amount;
    // A balance of 30 and an amount of -50 give -20, so 20 are reported missing. The
    // out-of-resources flow is started without waiting for it, and the spend is refused at once.
    if (after < 0) {
        const auto missing = static_cast<int32_t>(std::min<int64_t>(-after, INT32_MAX));
        Platform::Async::Forget(ShowOutOfResources({{coins ? "SC" : "HC", missing}}));
        return {};
    }
    // Zero is reported as not paid, with no command or flyer, unlike in EnergyGain, where a zero
    // amount goes on to GainEnergy and counts as paid.
    if (amount == 0) {
        return {};
    }
    if (amount < 0) {
        // The balance was checked above, so only a save that refuses the command refuses the spend.
        if (!(coins ? resourceController_->SpendCoins(-amount, nullptr)
                    : resourceController_->SpendGems(-amount, nullptr))) {
            return {};
        }
    } else if (coins) {
        resourceController_->GainCoins(amount, nullptr);
    } else {
        resourceController_->GainGems(amount, nullptr);
    }
    return {true, SpawnFlyerFor(coins ? CoinsId : GemsId, amount, position)};
}

bool ResourceManager::AddMoney(int32_t amount, Position position) {
    return CurrencyGain(amount, position, true).paid;
}

bool ResourceManager::AddGems(int32_t amount, Position position) {
    return CurrencyGain(amount, position, false).paid;
}

Platform::Async::Task<bool> ResourceManager::AddMoneyWithAnimAsync(int32_t amount, Position position) {
    const Gain gain = CurrencyGain(amount, position, true);
    co_await Landed(gain.flyer);
    co_return gain.paid;
}

Platform::Async::Task<bool> ResourceManager::AddGemsWithAnimAsync(int32_t amount, Position position) {
    const Gain gain = CurrencyGain(amount, position, false);
    co_await Landed(gain.flyer);
    co_return gain.paid;
}

// Both callers have checked resourceController_ and a non-zero amount before coming here. The gain
// goes first, so the level-up flow starts with the new experience already sent to the save.
Flyer* ResourceManager::ExperienceGain(
    int32_t amount, bool triggerLevelUpPopup, const Position& position,
    std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) {
    resourceController_->GainExperience(amount, std::move(transactionEvent));
    StartLevelUpFlush(triggerLevelUpPopup);
    Flyer* flyer = SpawnFlyerFor(ExperienceId, amount, position);
    if (flyer != nullptr) {
        if (auto* header = Header()) {
            header->RegisterFlyer(*flyer);
        }
    }
    return flyer;
}

void ResourceManager::AddExperience(int32_t amount, bool triggerLevelUpPopup, Position position) {
    if (amount == 0) {
        return;
    }
    if (!resourceController_) {
        TWDebug::LogError("ResourceManager: experience changed before set-up");
        return;
    }
    ExperienceGain(amount, triggerLevelUpPopup, position);
}

Platform::Async::Task<bool> ResourceManager::AddExperienceWithAnimAsync(std::string identifier,
                                                                        int32_t amount, Position position,
                                                                        std::string reason,
                                                                        bool triggerLevelUpPopup) {
    if (amount == 0) {
        co_return false;
    }
    if (!resourceController_) {
        TWDebug::LogError("ResourceManager: experience changed before set-up");
        co_return false;
    }
    // Experience collected from the board is reported with its write.
    std::shared_ptr<const Transaction::ITransactionEvent> collected;
    // Without the factory, or for another reason text, the event stays null and the gain is
    // written without a report.
    if (reason == "collect" && transactionEventFactory_) {
        collected =
            transactionEventFactory_->CreateExperienceGainedFromCollectingTransaction(identifier, amount);
    }
    // The argument is evaluated first, so experience is added and the flyer launched before the
    // wait begins. The result is true even when no flyer was made.
    co_await Landed(ExperienceGain(amount, triggerLevelUpPopup, position, std::move(collected)));
    co_return true;
}

void ResourceManager::StartLevelUpFlush(bool trigger) {
    if (trigger && levelUpFlow_) {
        // Nothing here waits for the popups; the token ties the flow to this object's lifetime.
        Platform::Async::Forget(levelUpFlow_->FlushLevelUpPopups(GetCancellationTokenOnDestroy()));
    }
}

Platform::Async::Task<> ResourceManager::Landed(Flyer* flyer) {
    if (flyer != nullptr) {
        co_await flyer->ToTask();
    }
}

Flyer* ResourceManager::SpawnFlyerFor(int32_t id, int32_t amount, const Position& position,
                                      Platform::Ui::SpritePtr sprite, int32_t anchorId) {
    // A position is what asks for an effect; a caller that passes none changes the balance without
    // a flyer.
    if (!position.HasValue()) {
        return nullptr;
    }
    // The override changes only where the flyer aims. Its type stays `id`, so a generic resource
    // can fly as one type and land on the energy widget.
    auto* anchor = HeaderAnchor(anchorId == NoAnchorOverride ? id : anchorId);
    if (!effects_ || anchor == nullptr) {
        return nullptr;
    }
    const Platform::Engine::Vector3 end = VisualEffects::EffectSpawner::CanvasToWorld(AnchorCentre(*anchor));
    return effects_->SpawnFlyer(id, amount, position.GetOrElse(Platform::Engine::Vector3()), end,
                                std::move(sprite), {}, {});
}

// These are the names the header's GetResourceTransform is asked with, not the codes that
// GetResourceIndex reads: energy is "energy" here and "EN" there. An unknown id gives an empty
// name, which HeaderAnchor treats as no anchor.
const char* ResourceManager::IndexToResource(int32_t id) {
    switch (id) {
        case ExperienceId:
            return "experience";
        case EnergyId:
            return "energy";
        case CoinsId:
            return "money";
        case GemsId:
            return "gems";
        case BingoBallsId:
            return "RES_BingoBalls";
        default:
            return "";
    }
}

UI::ResourceHeaderPresenter* ResourceManager::Header() {
    // The search runs only while the cached reference is empty, so a header that went away is
    // replaced by the one found next.
    if (header_.Get() == nullptr) {
        header_ = Platform::Engine::Object::FindObjectOfType<UI::ResourceHeaderPresenter>(true);
    }
    return static_cast<UI::ResourceHeaderPresenter*>(header_.Get());
}

Platform::Engine::Transform* ResourceManager::HeaderAnchor(int32_t id) {
    const char* name = IndexToResource(id);
    auto* header = Header();
    if (*name == '\0' || header == nullptr) {
        return nullptr;
    }
    return header->GetResourceTransform(name);
}

void ResourceManager::FlyersStartedFlying(int32_t type, int32_t amount) {
    // The type doubles as the index into flyingResources; out-of-range types other than the
    // unlimited one are ignored.
    if (type >= 0 && type < static_cast<int32_t>(flyingResources.size())) {
        flyingResources[static_cast<std::size_t>(type)] += amount;
    } else if (type == UnlimitedEnergyFlyerType) {
        // No clock reading passes the maximum, so the unlimited look waits until FlyersLanded sets
        // a real time.
        timeWhenInfiniteEnergyCanBeShown_ = Platform::DateTime::MaxValue();
    }
}

void ResourceManager::FlyersLanded(int32_t type, int32_t amount, bool bump) {
    if (type == UnlimitedEnergyFlyerType) {
        timeWhenInfiniteEnergyCanBeShown_ = DeviceUtcNow();
        return;
    }
    if (type < 0 || type >= static_cast<int32_t>(flyingResources.size())) {
        return;
    }
    // Must mirror the amount given to FlyersStartedFlying, or the header would stay off by the
    // difference: 20 added and 20 removed bring the count back to where it was.
    flyingResources[static_cast<std::size_t>(type)] -= amount;
    if (!bump) {
        return;
    }
    if (auto* anchor = HeaderAnchor(type)) {
        // The scale is set at once here; EaseAnchorsBack brings it back to 1 over the following
        // frames.
        anchor->SetLocalScale(Platform::Engine::Vector3::One() * LandingBumpScale);
    }
    if (signalBus_) {
        signalBus_->TryFire(
            Gameplay::Signals::PlaySoundSignal(Gameplay::SoundDefinitions::SoundType::ResourceBling));
    }
}

bool ResourceManager::ResourcesFlying() const {
    // Tests each type by itself, since a sum could cancel out when a spend flies with a negative
    // amount.
    return std::any_of(flyingResources.begin(), flyingResources.end(),
                       [](int32_t amount) { return amount != 0; });
}

void ResourceManager::EaseAnchorsBack() {
    // The step is a share of the remaining distance: a 0.02-second frame gives 0.1, so a scale of
    // 1.5 becomes 1.45. The cap at 1 makes frames of 0.2 seconds or longer land on 1 and not
    // beyond it. Unscaled time keeps the easing independent of slowed or paused game time.
    const float step = std::clamp(Platform::Engine::Time::UnscaledDeltaTime() * 5.0F, 0.0F, 1.0F);
    std::vector<Platform::Engine::Transform*> eased;
    for (int32_t id = ExperienceId; id <= BingoBallsId; ++id) {
        auto* anchor = HeaderAnchor(id);
        // Several ids may share one widget, which would otherwise be eased more than once a frame.
        if (anchor == nullptr || std::find(eased.begin(), eased.end(), anchor) != eased.end()) {
            continue;
        }
        eased.push_back(anchor);
        const Platform::Engine::Vector3 scale = anchor->LocalScale();
        anchor->SetLocalScale(scale + (Platform::Engine::Vector3::One() - scale) * step);
    }
}

Platform::Async::Task<> ResourceManager::ShowOutOfResources(MissingResources missing) {
    if (shopFlowController_) {
        // What the player chose there does not change the refused spend.
        static_cast<void>(co_await shopFlowController_->ShowOutOfResourcesFlow(
            std::move(missing), false, GetCancellationTokenOnDestroy()));
        co_return;
    }
    // Without the shop flow the shortage is only logged, for example as "not enough SC (20
    // missing)".
    std::string text = "ResourceManager: not enough";
    for (const auto& [code, amount] : missing) {
        text += " " + code + " (" + std::to_string(amount) + " missing)";
    }
    Platform::Engine::Debug::Log(text + "; the shop's out-of-resources flow is not available");
}

Platform::Async::Task<bool> ResourceManager::HandleLegacyResourcesAsync(std::string identifier,
                                                                        int32_t amount,
                                                                        Position effectPosition,
                                                                        std::string reason,
                                                                        bool triggerLevelUpPopup) {
    // Names match in either letter case. False means that the id is not one of these or that the
    // change was not paid; AddResources tells the two apart with IsMainResource, so both lists
    // must hold the same names.
    const auto is = [&identifier](std::string_view name) {
        return Platform::EqualsIgnoreAsciiCase(identifier, name);
    };
    if (is("experience")) {
        co_return co_await AddExperienceWithAnimAsync(identifier, amount, effectPosition, reason,
                                                      triggerLevelUpPopup);
    }
    // The board's coin chain is "Money", so a collected coin arrives as "money".
    if (is("gold") || is("money") || is("SC")) {
        co_return co_await AddMoneyWithAnimAsync(amount, effectPosition);
    }
    if (is("energy") || is("EN")) {
        co_return co_await AddEnergyWithAnimAsync(amount, effectPosition, reason);
    }
    if (is("gems") || is("HC")) {
        co_return co_await AddGemsWithAnimAsync(amount, effectPosition);
    }
    co_return false;
}

Platform::Async::Task<> ResourceManager::AddResources(std::string identifier, int32_t amount,
                                                      Position effectPosition, std::string reason,
                                                      bool triggerLevelUpPopup,
                                                      Position creatorMaterialSource,
                                                      Tarnwick::Common::Option<std::string> sourceItemId) {
    if (amount == 0) {
        co_return;
    }
    const bool isMain = IsMainResource(identifier);
    const bool paid =
        co_await HandleLegacyResourcesAsync(identifier, amount, effectPosition, reason, triggerLevelUpPopup);
    // A refused spend of a main resource stays refused; it never falls through to the dictionary.
    if (paid || isMain) {
        co_return;
    }
    // Creator materials are stored and shown by their own flow, which flies them to their creator.
    if (identifier.starts_with(Common::PlayerResources::CreatorCurrencyPrefix) &&
        creatorMaterialController_) {
        // The local copy keeps the controller alive across the wait, even if the member is
        // replaced meanwhile.
        const auto controller = creatorMaterialController_;
        auto gain = controller->OnCreatorCurrencyGained(identifier, amount, reason, {}, creatorMaterialSource,
                                                        sourceItemId);
        co_await gain;
        co_return;
    }
    if (!resourceController_) {
        TWDebug::LogError("ResourceManager: resource \"" + identifier + "\" paid before set-up");
        co_return;
    }
    // Without their controller creator materials are kept like any other resource, so none is lost.
    resourceController_->ChangePlayerResource(identifier, amount, nullptr);
    // Generic resources have no widget of their own: their icon flies to the energy widget.
    Platform::Ui::SpritePtr sprite;
    // The sprite is looked up only when a position is given, as nothing but the flyer uses it.
    if (resourceSpriteCatalog_ && effectPosition.HasValue()) {
        sprite = resourceSpriteCatalog_->Resolve(identifier);
    }
    co_await Landed(SpawnFlyerFor(ExperienceId, amount, effectPosition, std::move(sprite), EnergyId));
}

// Codes are matched in exact case. Experience has no code here and gives -1, like an unknown one.
int32_t ResourceManager::GetResourceIndex(std::string_view code) {
    if (code == "EN") {
        return EnergyId;
    }
    if (code == "SC") {
        return CoinsId;
    }
    if (code == "HC") {
        return GemsId;
    }
    if (code == "RES_BingoBalls") {
        return BingoBallsId;
    }
    return -1;
}

Tarnwick::Common::Option<std::string> IResourceManager::ResolveResourceType(int32_t id) {
    if (id == ExperienceId) {
        return {};
    }
    return ResourceTypes::LegacyIdToResourceType(id);
}

Platform::Ui::SpritePtr ResourceManager::ResolveResourceSprite(int32_t id) const {
    // The shop's resource icons are the resource catalog's.
    if (id < ExperienceId || id > GemsId || !resourceSpriteCatalog_) {
        return nullptr;
    }
    return resourceSpriteCatalog_->Resolve(
        ResourceTypes::LegacyIdToResourceType(id).GetOrElse(std::string()));
}

int32_t IResourceManager::GetSpeedUpPrice(int32_t seconds) {
    // Integer division rounds down, so the price starts at 1 and rises by 1 for every full 360
    // seconds: 359 seconds cost 1, 360 cost 2 and 3600 cost 11.
    return seconds / 360 + 1;
}

int32_t IResourceManager::GetItemSellPrice(const Gameplay::Data::ItemData& item, bool inShop) {
    if (!inShop) {
        return item.SellPrice;
    }
    // A gem price of at least 1 wins; otherwise FlashSalePrice applies. Gems 5 and price 200 give
    // 5, gems 0 and price 200 give 200, and the number alone does not say which of the two it is.
    return item.FlashSalePriceGems >= 1 ? item.FlashSalePriceGems : item.FlashSalePrice;
}

Platform::Engine::GameObject* ResourceManager::SpawnCurrencyTaskIcon(Platform::Engine::Transform& parent,
                                                                     int32_t legacyId, int32_t amount) {
    if (resourceTaskIconTemplate.Get() == nullptr) {
        TWDebug::LogError("ResourceManager: no resource task icon template", this);
        return nullptr;
    }
    auto* icon = Platform::Engine::Object::Instantiate(*resourceTaskIconTemplate.Get(), &parent, false);
    // A copy takes over the template's active state, so it is switched on in case the template is
    // kept inactive.
    icon->SetActive(true);
    if (auto sprite = ResolveResourceSprite(legacyId)) {
        if (auto* image = icon->GetComponent<Platform::Ui::Image>()) {
            image->SetSprite(std::move(sprite));
        }
    }
    if (auto* text = icon->GetComponentInChildren<Platform::Ui::Text>(true)) {
        text->SetText(std::to_string(amount));
    }
    return icon;
}

SimpleResourcePresenter* ResourceManager::SpawnCurrencyTaskIcon(Platform::Engine::Transform& parent,
                                                                const std::string& code, int32_t amount) {
    if (resourceTaskIconTemplate.Get() == nullptr) {
        TWDebug::LogError("ResourceManager: no resource task icon template", this);
        return nullptr;
    }
    auto* icon = Platform::Engine::Object::Instantiate(*resourceTaskIconTemplate.Get(), &parent, false);
    icon->SetActive(true);
    auto* presenter = icon->GetComponent<SimpleResourcePresenter>();
    if (presenter != nullptr) {
        presenter->LoadResource(code, amount);
    }
    return presenter;
}

bool ResourceManager::IsMainResource(std::string_view identifier) {
    // Must cover each name HandleLegacyResourcesAsync pays. If one were missing here, a refused
    // spend of it would go on to ChangePlayerResource and be stored as a generic resource.
    for (const char* name : {"experience", "gold", "money", "energy", "gems", "SC", "EN", "HC"}) {
        if (Platform::EqualsIgnoreAsciiCase(identifier, name)) {
            return true;
        }
    }
    return false;
}

std::string IResourceManager::SecondsToString(int32_t seconds, bool overrideMinSquish) {
    // Single-precision quotients, floored, as the timers have always shown them.
    const auto quotient = [](int64_t value, int64_t divisor) {
        return static_cast<int64_t>(std::floor(static_cast<float>(value) / static_cast<float>(divisor)));
    };
    // The units are peeled off in turn: 90061 splits into 1 day, 1 hour, 1 minute and 1 second,
    // and the text reads "1d 1h 1m " because seconds are left out once there are hours.
    const int64_t total = seconds;
    const int64_t days = quotient(total, 86400);
    const int64_t hours = quotient(total - days * 86400, 3600);
    const int64_t rest = total - days * 86400 - hours * 3600;
    const int64_t minutes = quotient(rest, 60);
    const int64_t secs = rest - minutes * 60;
    std::string text;
    if (days >= 1) {
        text += std::to_string(days) + "d ";
    }
    if (hours >= 1) {
        text += std::to_string(hours) + "h ";
    }
    // From three hours on the minutes are dropped unless the caller asks otherwise: 14700 seconds
    // give "4h ", or "4h 5m " with the override.
    if (hours >= 3 && !overrideMinSquish) {
        return text;
    }
    if (minutes >= 1) {
        text += std::to_string(minutes) + "m ";
    }
    // Seconds appear when the hour part is 0, even beside days, and also when they are 0
    // themselves: 65 gives "1m 5s", 0 gives "0s" and 86700 gives "1d 5m 0s".
    if (minutes <= 59 && hours == 0) {
        text += std::to_string(secs) + "s";
    }
    return text;
}

bool ResourceManager::IsDateTimeNull(Platform::DateTime value) {
    return value.Ticks() == 0;
}

void ResourceManager::UpdateAllItems(bool oncePerSecUpdate) {
    if (itemManager_) {
        itemManager_->UpdateAllItems(oncePerSecUpdate);
    }
}

std::shared_ptr<Gameplay::Data::ItemData> ResourceManager::VariablesToItemData(
    const std::shared_ptr<Board::ItemDataVariables>& record) const {
    // No settings, no record and an empty record all give null, which LoadBoardState passes on as
    // a cell without an item.
    if (!record || record->Empty() || !itemSettings_) {
        return nullptr;
    }
    try {
        const auto settings = itemSettings_->GetItemSettingsByAssetName(record->itemDataName.value_or(""));
        return settings ? CopyOf(*settings, record) : nullptr;
    } catch (const std::exception& exception) {
        // The error is logged and turned into null, so one bad record does not stop LoadBoardState
        // from loading the others.
        TWDebug::LogException(exception);
        return nullptr;
    }
}

std::shared_ptr<Gameplay::Data::ItemData> ResourceManager::StringToItemData(
    std::string_view dataString) const {
    auto read =
        Platform::Json::FromJson<Board::ItemDataVariables>(dataString, GameSave::SaveConverter::Settings());
    // Text that can't be parsed is logged and yields null, whereas an empty record yields null
    // without a log.
    if (!read.Ok()) {
        TWDebug::LogError("Saved item record could not be read: " + read.Error().ToString());
        return nullptr;
    }
    auto record = std::make_shared<Board::ItemDataVariables>(std::move(read.Value()));
    if (record->Empty() || !itemSettings_) {
        return nullptr;
    }
    const auto settings = itemSettings_->GetItemSettingsByAssetName(record->itemDataName.value_or(""));
    return CopyOf(*settings, std::move(record));
}

void ResourceManager::LoadBoardState(
    const std::vector<std::shared_ptr<Board::ItemDataVariables>>& records) const {
    if (boards_ == nullptr) {
        return;
    }
    // A record's place in the list is the index of its cell, so skipped slots still count: record
    // 56 goes to cell 56 even though 54 and 55 are passed over.
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (std::find(kStairSlots.begin(), kStairSlots.end(), index) != kStairSlots.end()) {
            continue;
        }
        auto* cell = boards_->GetItemWithIndex(static_cast<int32_t>(index));
        if (cell == nullptr) {
            continue;  // more records than cells: nothing to show them on
        }
        // A null item is passed on as well, so the cell is told that it has no item instead of
        // being left as it was.
        cell->SetItemData(VariablesToItemData(records[index]));
        cell->UpdateData(false);
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
