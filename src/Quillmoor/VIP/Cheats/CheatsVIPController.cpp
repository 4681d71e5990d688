/*
 * Decorates a VIP controller with test switches. Most calls go straight to the wrapped controller,
 * while the feature switch first consults a forced state kept in the preferences. The two save
 * edits share one path: a command changes the save, then the wrapped controller's reactive
 * properties are recomputed from it. That refresh needs the wrapped properties to be writable
 * behind their read-only interface.
 */
#include "Quillmoor/VIP/Cheats/CheatsVIPController.h"

#include <stdexcept>
#include <utility>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyVIPSave.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/VIP/Cheats/ClearVIPSaveCommand.h"
#include "Quillmoor/VIP/Commands/SetVIPExpiryTimeCommand.h"
#include "Quillmoor/VIP/VIPSaveExtensions.h"

namespace Tarnwick::Quillmoor::VIP {

using Platform::Engine::PlayerPrefs;
using Tarnwick::Common::Option;

namespace {

// The wrapped controller hands its state out read-only; the refresh needs the property behind it.
template <class T>
Platform::Reactive::ReactiveProperty<T>& Writable(
    const Platform::Reactive::IReadOnlyReactiveProperty<T>& property, const char* name) {
    // The pointer form of the cast yields null for another property type, so the error can name
    // the property instead of surfacing as a bare bad_cast.
    const auto* writable = dynamic_cast<const Platform::Reactive::ReactiveProperty<T>*>(&property);
    if (writable == nullptr) {
        throw std::logic_error(std::string("The wrapped VIP controller's ") + name +
                               " is not a writable reactive property");
    }
    // Writing through the result is defined only as long as the wrapped controller holds the
    // property as a non-const object.
    return const_cast<Platform::Reactive::ReactiveProperty<T>&>(*writable);  // NOLINT: owned non-const
}

}  // namespace

// A null config pointer becomes an empty option, so the refresh can use the member without a null
// check. Inside the initializers the names mean the parameters, not the members.
CheatsVIPController::CheatsVIPController(std::shared_ptr<IVIPController> vipController,
                                         std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                         std::shared_ptr<Time::ITimeController> timeController,
                                         std::shared_ptr<ConfigOption> vipConfig)
    : vipController(std::move(vipController)),
      gameSaveController(std::move(gameSaveController)),
      timeController(std::move(timeController)),
      vipConfig(vipConfig ? *vipConfig : ConfigOption()) {}

void CheatsVIPController::Initialize() {
    vipController->Initialize();
}

// A forced On or Off answers without asking the wrapped controller; None falls through to it.
bool CheatsVIPController::IsFeatureEnabled() const {
    switch (ForcedVIPState()) {
        case VIP::ForcedVIPState::On:
            return true;
        case VIP::ForcedVIPState::Off:
            return false;
        case VIP::ForcedVIPState::None:
            break;
    }
    return vipController->IsFeatureEnabled();
}

// Not affected by the forced state: forcing On enables the feature but does not unlock it.
bool CheatsVIPController::IsFeatureUnlocked() const {
    return vipController->IsFeatureUnlocked();
}

// Asks this class's own switch and not the wrapped IsPurchaseAllowed, which is how a forced state
// reaches purchases.
bool CheatsVIPController::IsPurchaseAllowed() const {
    return IsFeatureEnabled();
}

const Platform::Reactive::IReadOnlyReactiveProperty<CheatsVIPController::ConfigOption>&
CheatsVIPController::ActiveConfig() const {
    return vipController->ActiveConfig();
}

const Platform::Reactive::IReadOnlyReactiveProperty<bool>& CheatsVIPController::IsVIPPassActive() const {
    return vipController->IsVIPPassActive();
}

const Platform::Reactive::IReadOnlyReactiveProperty<Option<Platform::DateTime>>&
CheatsVIPController::VIPPassExpiryTime() const {
    return vipController->VIPPassExpiryTime();
}

Option<std::shared_ptr<const IReadOnlyVIPSave>> CheatsVIPController::VIPSave() const {
    return vipController->VIPSave();
}

Platform::Async::Task<Shop::ShopPurchaseResult> CheatsVIPController::PurchaseVIP(
    std::shared_ptr<Shop::ShopDataVariables> shopDataVariables, Platform::Async::CancellationToken ct) {
    return vipController->PurchaseVIP(std::move(shopDataVariables), std::move(ct));
}

IVIPController::PurchasedEvent& CheatsVIPController::VIPPassPurchased() {
    return vipController->VIPPassPurchased();
}

// Read from the preferences on every call, so a change counts from the next query. A missing key
// reads as 0.
VIP::ForcedVIPState CheatsVIPController::ForcedVIPState() const {
    return ForcedVIPStateFromInt(PlayerPrefs::GetInt(FORCED_VIP_STATE, 0));
}

// Writes the preference only. No reactive property is notified, so subscribers do not hear of the
// change from here.
void CheatsVIPController::SetForcedVIPState(VIP::ForcedVIPState state) {
    PlayerPrefs::SetInt(FORCED_VIP_STATE, static_cast<int32_t>(state));
}

void CheatsVIPController::ClearVIPSave() {
    ClearVIPSaveCommand command;
    // The save is changed first, because the refresh computes the state from what the save then
    // holds.
    gameSaveController->ModifySave(command, true);
    UpdateVIPReactiveModel();
}

void CheatsVIPController::EndInOneMinute() {
    // Counts from the game's clock in UTC: at 12:00:00 the new expiry is 12:01:00.
    SetVIPExpiryTimeCommand command(timeController->CurrentUtc() + Platform::TimeSpan::FromMinutes(1));
    gameSaveController->ModifySave(command, true);
    UpdateVIPReactiveModel();
}

// All three properties are resolved before the first write, so a property that is not writable
// throws while the state is still unchanged.
void CheatsVIPController::UpdateVIPReactiveModel() {
    auto& isActive = Writable(vipController->IsVIPPassActive(), "IsVIPPassActive");
    auto& expiryTime = Writable(vipController->VIPPassExpiryTime(), "VIPPassExpiryTime");
    auto& activeConfig = Writable(vipController->ActiveConfig(), "ActiveConfig");

    const auto save = vipController->VIPSave();
    // Notifies even when the value stays the same, as when an active pass merely gets an earlier
    // expiry.
    isActive.SetValueAndForceNotify(VIPSaveExtensions::IsVIPPassActive(save, *timeController));
    // Folds an absent save into null, so one test covers both cases and the expiry becomes empty.
    const auto record = save.GetOrElse(nullptr);
    expiryTime.SetValueAndForceNotify(record ? record->ExpiryTime() : Option<Platform::DateTime>());
    // The record is dereferenced without its own null test, so this branch relies on
    // IsVIPPassActive being false when there is no save.
    if (VIPSaveExtensions::IsVIPPassActive(save, *timeController)) {
        activeConfig.SetValueAndForceNotify(record->ActiveConfig());
    } else {
        // Without an active pass the config handed to the constructor applies, which may itself be
        // empty.
        activeConfig.SetValueAndForceNotify(vipConfig);
    }
}

}  // namespace Tarnwick::Quillmoor::VIP
