#include "Quillmoor/PlayerResources/ResourceManager.h"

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
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddExperienceCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddGemsCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetLastEnergyTickCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/SubtractPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/TriedToConsumeEnergyWhenOutOfEnergy.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"

namespace Tarnwick::Quillmoor::PlayerResources {

namespace {

// The board-switch cells: placed at every start, never loaded.
constexpr std::array<std::size_t, 4> kStairSlots{54, 55, 63, 64};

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
    if (const auto* rect = dynamic_cast<const Platform::Ui::RectTransform*>(&anchor)) {
        const auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5F;
    }
    return anchor.Position();
}

Platform::DateTime DeviceUtcNow() {
    return Platform::DeviceClock::Get().UtcNow();
}

}  // namespace

ResourceManager* ResourceManager::instance = nullptr;

void ResourceManager::Awake() {
    instance = this;
}

void ResourceManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ResourceManager::Setup(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                            std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
                            std::shared_ptr<IPlayerResourceProvider> playerResourceProvider,
                            std::shared_ptr<Time::ITimeController> timeController,
                            std::shared_ptr<Board::BoardsCollectionView> boards,
                            std::shared_ptr<IEnergyController> energyController,
                            std::shared_ptr<Platform::Di::SignalBus> signalBus,
                            std::shared_ptr<UnlimitedEnergyEffectAggregate> unlimitedEnergy,
                            std::shared_ptr<UI::UIController> popupQueue) {
    gameSaveController_ = std::move(gameSaveController);
    itemSettings_ = std::move(itemSettings);
    playerResourceProvider_ = std::move(playerResourceProvider);
    timeController_ = std::move(timeController);
    boardsOwner_ = std::move(boards);
    boards_ = boardsOwner_.get();
    energyController_ = std::move(energyController);
    signalBus_ = std::move(signalBus);
    unlimitedEnergy_ = std::move(unlimitedEnergy);
    popupQueue_ = std::move(popupQueue);
    setUp_ = true;
    PostSetup();
}

void ResourceManager::Setup(std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
                            Board::BoardsCollectionView* boards) {
    itemSettings_ = std::move(itemSettings);
    boards_ = boards;
}

void ResourceManager::PostSetup() {
    timeWhenInfiniteEnergyCanBeShown_ = Platform::DateTime::MinValue();
    lastTick_ = DeviceUtcNow();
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
    SetLastEnergyTick(saved.GetOrElseLazy([this] { return timeController_->CurrentUtc(); }));
}

Platform::DateTime ResourceManager::LastEnergyCharge() {
    if (!lastEnergyCharge_.HasValue()) {
        lastEnergyCharge_ = timeController_ ? timeController_->CurrentUtc() : DeviceUtcNow();
    }
    return lastEnergyCharge_.GetOrElse(Platform::DateTime::MinValue());
}

void ResourceManager::SetLastEnergyTick(Platform::DateTime timestamp) {
    lastEnergyCharge_ = timestamp;
    if (gameSaveController_) {
        Commands::SetLastEnergyTickCommand command(timestamp);
        gameSaveController_->ModifySave(command, false);
    }
}

void ResourceManager::Update() {
    EaseAnchorsBack();
    if (!setUp_) {
        return;
    }
    const auto now = DeviceUtcNow();
    if (now.Second() != lastTick_.Second()) {
        UpdateAllItems(true);
    }
    if (energySetUp_) {
        EnergyRechargeUpdate(now);
    }
    lastTick_ = now;
}

void ResourceManager::EnergyRechargeUpdate(Platform::DateTime deviceNow) {
    const auto elapsed = deviceNow - LastEnergyCharge();
    // Single precision on purpose: the rate has always been computed that way.
    const auto minutes = static_cast<float>(elapsed.TotalMinutes());
    const double earned = std::floor(static_cast<double>(minutes * static_cast<float>(EnergyPerMinute)));
    const int64_t max = energyController_->GetMaxEnergy();
    const int64_t energy = playerResourceProvider_->GetEnergy();
    if (earned >= 1 && energy < max) {
        // The unfinished part of the interval is dropped: the tick moves to now.
        const auto amount =
            static_cast<int32_t>(std::clamp<double>(earned, 1, static_cast<double>(max - energy)));
        SetLastEnergyTick(deviceNow);
        AddEnergy(amount, "recharge");
    }
    if (playerResourceProvider_->GetEnergy() >= max) {
        // While full the tick follows the clock, so regeneration counts from the moment energy drops.
        SetLastEnergyTick(deviceNow);
    }
}

bool ResourceManager::UnlimitedEnergyActive() const {
    return unlimitedEnergy_ && unlimitedEnergy_->IsEffectActive();
}

bool ResourceManager::AddEnergy(int32_t amount, std::string_view reason, Position position) {
    if (!gameSaveController_ || !playerResourceProvider_) {
        TWDebug::LogError("ResourceManager: energy changed before set-up");
        return false;
    }
    const bool unlimited = UnlimitedEnergyActive();
    if (static_cast<int64_t>(playerResourceProvider_->GetEnergy()) + amount < 0 && !unlimited) {
        if (popupQueue_) {
            popupQueue_->QuePopup(OutOfEnergyPopup);
        }
        if (signalBus_) {
            signalBus_->TryFire(Gameplay::TriedToConsumeEnergyWhenOutOfEnergy{});
        }
        return false;
    }
    if (reason == "collect") {
        timeWhenInfiniteEnergyCanBeShown_ = DeviceUtcNow() + Platform::TimeSpan::FromMilliseconds(2250);
    }
    if (amount < 0 && unlimited) {
        return true;
    }
    Commands::AddEnergyCommand command(amount);
    gameSaveController_->ModifySave(command, true);
    SpawnFlyer(EnergyId, amount, position);
    return true;
}

bool ResourceManager::AddMainResource(int32_t balance, int32_t amount, const char* code, bool coins) {
    const int64_t after = static_cast<int64_t>(balance) + amount;
    if (after < 0) {
        const auto missing = static_cast<int32_t>(std::min<int64_t>(-after, INT32_MAX));
        Platform::Async::Forget(ShowOutOfResources({{code, missing}}));
        return false;
    }
    if (amount == 0) {
        return false;
    }
    if (coins) {
        Commands::AddCoinsCommand command(amount);
        gameSaveController_->ModifySave(command, true);
    } else {
        Commands::AddGemsCommand command(amount);
        gameSaveController_->ModifySave(command, true);
    }
    return true;
}

bool ResourceManager::AddMoney(int32_t amount, Position position) {
    if (!gameSaveController_ || !playerResourceProvider_) {
        TWDebug::LogError("ResourceManager: coins changed before set-up");
        return false;
    }
    if (!AddMainResource(playerResourceProvider_->GetCoins(), amount, "SC", true)) {
        return false;
    }
    SpawnFlyer(CoinsId, amount, position);
    return true;
}

bool ResourceManager::AddGems(int32_t amount, Position position) {
    if (!gameSaveController_ || !playerResourceProvider_) {
        TWDebug::LogError("ResourceManager: gems changed before set-up");
        return false;
    }
    if (!AddMainResource(playerResourceProvider_->GetGems(), amount, "HC", false)) {
        return false;
    }
    SpawnFlyer(GemsId, amount, position);
    return true;
}

void ResourceManager::AddExperience(int32_t amount, bool /*triggerLevelUpPopup*/, Position position) {
    if (amount == 0) {
        return;
    }
    if (!gameSaveController_) {
        TWDebug::LogError("ResourceManager: experience changed before set-up");
        return;
    }
    Commands::AddExperienceCommand command(amount);
    gameSaveController_->ModifySave(command, true);
    SpawnFlyer(ExperienceId, amount, position);
}

void ResourceManager::SpawnFlyer(int32_t id, int32_t amount, const Position& position) {
    auto* effects = VisualEffects::EffectSpawner::instance;
    auto* anchor = HeaderAnchor(id);
    if (effects == nullptr || anchor == nullptr) {
        return;
    }
    const Platform::Engine::Vector3 end = VisualEffects::EffectSpawner::CanvasToWorld(AnchorCentre(*anchor));
    position.MatchSome([&](const Platform::Engine::Vector3& start) {
        static_cast<void>(effects->SpawnFlyer(id, amount, start, end, {}, {}, {}));
    });
}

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

Platform::Engine::Transform* ResourceManager::HeaderAnchor(int32_t id) {
    if (*IndexToResource(id) == '\0') {
        return nullptr;
    }
    if (header_.Get() == nullptr) {
        if (auto* header = Platform::Engine::Object::FindObjectOfType<UI::ResourceHeaderPresenter>(true)) {
            header_ = &header->GetTransform();
        }
    }
    return header_.Get();
}

void ResourceManager::FlyersStartedFlying(int32_t type, int32_t amount) {
    if (type >= 0 && type < static_cast<int32_t>(flyingResources.size())) {
        flyingResources[static_cast<std::size_t>(type)] += amount;
    } else if (type == UnlimitedEnergyFlyerType) {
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
    flyingResources[static_cast<std::size_t>(type)] -= amount;
    if (!bump) {
        return;
    }
    if (auto* anchor = HeaderAnchor(type)) {
        anchor->SetLocalScale(Platform::Engine::Vector3::One() * LandingBumpScale);
    }
    if (signalBus_) {
        signalBus_->TryFire(
            Gameplay::Signals::PlaySoundSignal(Gameplay::SoundDefinitions::SoundType::ResourceBling));
    }
}

bool ResourceManager::ResourcesFlying() const {
    return std::any_of(flyingResources.begin(), flyingResources.end(),
                       [](int32_t amount) { return amount != 0; });
}

void ResourceManager::EaseAnchorsBack() {
    const float step = std::clamp(Platform::Engine::Time::UnscaledDeltaTime() * 5.0F, 0.0F, 1.0F);
    std::vector<Platform::Engine::Transform*> eased;
    for (int32_t id = ExperienceId; id <= BingoBallsId; ++id) {
        auto* anchor = HeaderAnchor(id);
        if (anchor == nullptr || std::find(eased.begin(), eased.end(), anchor) != eased.end()) {
            continue;
        }
        eased.push_back(anchor);
        const Platform::Engine::Vector3 scale = anchor->LocalScale();
        anchor->SetLocalScale(scale + (Platform::Engine::Vector3::One() - scale) * step);
    }
}

Platform::Async::Task<> ResourceManager::ShowOutOfResources(MissingResources missing) {
    std::string text = "ResourceManager: not enough";
    for (const auto& [code, amount] : missing) {
        text += " " + code + " (" + std::to_string(amount) + " missing)";
    }
    // The shop's out-of-resources flow opens here once the shop is built.
    Platform::Engine::Debug::Log(text + "; the shop's out-of-resources flow would open");
    co_return;
}

Platform::Async::Task<bool> ResourceManager::HandleLegacyResourcesAsync(std::string identifier,
                                                                        int32_t amount,
                                                                        Position effectPosition,
                                                                        std::string reason,
                                                                        bool triggerLevelUpPopup) {
    // Flyers are not drawn yet, so every animated gain completes at once.
    const auto is = [&identifier](std::string_view name) {
        return Platform::EqualsIgnoreAsciiCase(identifier, name);
    };
    if (is("experience")) {
        AddExperience(amount, triggerLevelUpPopup, effectPosition);
        co_return true;
    }
    // The board's coin chain is "Money", so a collected coin arrives as "money".
    if (is("gold") || is("money") || is("SC")) {
        co_return AddMoney(amount, effectPosition);
    }
    if (is("energy") || is("EN")) {
        co_return AddEnergy(amount, reason, effectPosition);
    }
    if (is("gems") || is("HC")) {
        co_return AddGems(amount, effectPosition);
    }
    co_return false;
}

Platform::Async::Task<> ResourceManager::AddResources(
    std::string identifier, int32_t amount, Position effectPosition, std::string reason,
    bool triggerLevelUpPopup, Position /*creatorMaterialSource*/,
    Tarnwick::Common::Option<std::string> /*sourceItemId*/) {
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
    if (!gameSaveController_) {
        TWDebug::LogError("ResourceManager: resource \"" + identifier + "\" paid before set-up");
        co_return;
    }
    // Creator materials are stored in the dictionary too, where their collection flow will put them.
    if (amount > 0) {
        Commands::PlayerResources::AddPlayerResourcesCommand command(identifier, amount);
        gameSaveController_->ModifySave(command, true);
    } else {
        const auto magnitude =
            static_cast<int32_t>(std::min<int64_t>(-static_cast<int64_t>(amount), INT32_MAX));
        Commands::PlayerResources::SubtractPlayerResourcesCommand command(identifier, magnitude);
        gameSaveController_->ModifySave(command, true);
    }
}

bool ResourceManager::IsMainResource(std::string_view identifier) {
    for (const char* name : {"experience", "gold", "money", "energy", "gems", "SC", "EN", "HC"}) {
        if (Platform::EqualsIgnoreAsciiCase(identifier, name)) {
            return true;
        }
    }
    return false;
}

std::string ResourceManager::SecondsToString(int32_t seconds, bool overrideMinSquish) {
    // Single-precision quotients, floored, as the timers have always shown them.
    const auto quotient = [](int64_t value, int64_t divisor) {
        return static_cast<int64_t>(std::floor(static_cast<float>(value) / static_cast<float>(divisor)));
    };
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
    if (hours >= 3 && !overrideMinSquish) {
        return text;
    }
    if (minutes >= 1) {
        text += std::to_string(minutes) + "m ";
    }
    if (minutes <= 59 && hours == 0) {
        text += std::to_string(secs) + "s";
    }
    return text;
}

bool ResourceManager::IsDateTimeNull(Platform::DateTime value) {
    return value.Ticks() == 0;
}

void ResourceManager::UpdateAllItems(bool oncePerSecUpdate) {
    if (auto* items = Board::ItemManager::instance) {
        items->UpdateAllItems(oncePerSecUpdate);
    }
}

std::shared_ptr<Gameplay::Data::ItemData> ResourceManager::VariablesToItemData(
    const std::shared_ptr<Board::ItemDataVariables>& record) const {
    if (!record || record->Empty() || !itemSettings_) {
        return nullptr;
    }
    try {
        const auto settings = itemSettings_->GetItemSettingsByAssetName(record->itemDataName.value_or(""));
        return settings ? CopyOf(*settings, record) : nullptr;
    } catch (const std::exception& exception) {
        TWDebug::LogException(exception);
        return nullptr;
    }
}

std::shared_ptr<Gameplay::Data::ItemData> ResourceManager::StringToItemData(
    std::string_view dataString) const {
    auto read =
        Platform::Json::FromJson<Board::ItemDataVariables>(dataString, GameSave::SaveConverter::Settings());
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
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (std::find(kStairSlots.begin(), kStairSlots.end(), index) != kStairSlots.end()) {
            continue;
        }
        auto* cell = boards_->GetItemWithIndex(static_cast<int32_t>(index));
        if (cell == nullptr) {
            continue;  // more records than cells: nothing to show them on
        }
        cell->SetItemData(VariablesToItemData(records[index]));
        cell->UpdateData(false);
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
