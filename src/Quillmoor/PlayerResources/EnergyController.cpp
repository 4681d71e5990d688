/*
 * Answers energy questions by combining the saved balance and maximum with temporary increments
 * and the clock. Nothing is cached: each query reads the provider again and adds up the registered
 * handles, so a change shows on the next call. Handles add themselves to a list the controller
 * owns and take themselves out when disposed, reaching it through a weak pointer. The recharge
 * time and the estimate both go through GetEnergy and GetMaxEnergy, so they follow the same
 * limits.
 */
#include "Quillmoor/PlayerResources/EnergyController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::PlayerResources {

EnergyController::MaxEnergyIncrementHandle::MaxEnergyIncrementHandle(
    std::weak_ptr<std::vector<const MaxEnergyIncrementHandle*>> handles, int32_t amount)
    : handles_(std::move(handles)), amount_(amount) {
    // The list stores this object's address, so the handle must stay where it was built. With the
    // list already gone, it simply registers nowhere.
    if (const auto list = handles_.lock()) {
        list->push_back(this);
    }
}

EnergyController::MaxEnergyIncrementHandle::~MaxEnergyIncrementHandle() {
    Dispose();
}

void EnergyController::MaxEnergyIncrementHandle::Dispose() {
    const auto list = handles_.lock();
    // Dropping the link makes a second Dispose, such as the one from the destructor, find no list
    // and return.
    handles_.reset();
    if (!list) {
        return;
    }
    // Matched by address, not by amount, so of two handles worth 10 each only this one is removed.
    const auto found = std::find(list->begin(), list->end(), this);
    if (found != list->end()) {
        list->erase(found);
    }
}

EnergyController::EnergyController(std::shared_ptr<IPlayerResourceProvider> playerResourceProvider,
                                   std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                   std::shared_ptr<Time::ITimeController> timeController)
    : playerResourceProvider_(std::move(playerResourceProvider)),
      gameSaveController_(std::move(gameSaveController)),
      timeController_(std::move(timeController)) {
    if (!playerResourceProvider_ || !gameSaveController_ || !timeController_) {
        throw std::invalid_argument("EnergyController needs the balance, save and clock services");
    }
}

Tarnwick::Common::Option<Platform::TimeSpan> EnergyController::GetTimeWhenEnergyIsFull() const {
    // Widened to 64 bits so that the subtraction below cannot overflow.
    const int64_t energy = GetEnergy();
    const int64_t max = GetMaxEnergy();
    if (energy >= max) {
        return Tarnwick::Common::Option<Platform::TimeSpan>::None();
    }
    // With 95 energy of 100, 5 missing units at 2 minutes each give 10 minutes.
    const auto minutes = static_cast<float>(max - energy) * EnergyRechargeMinutes;
    const auto span = Platform::TimeSpan::FromMinutes(static_cast<double>(minutes));
    if (span <= Platform::TimeSpan::Zero()) {
        return Tarnwick::Common::Option<Platform::TimeSpan>::None();
    }
    return span;
}

bool EnergyController::HasMaxEnergy() const {
    return GetEnergy() >= GetMaxEnergy();
}

int32_t EnergyController::GetEnergy() const {
    return playerResourceProvider_->GetResourcesByCode(ResourceTypes::ENERGY);
}

int32_t EnergyController::GetMaxEnergy() const {
    // Summed in 64 bits and clamped at the end, so large increments stop at the int32_t limits
    // instead of wrapping. Amounts may be negative and then lower the maximum.
    int64_t max = playerResourceProvider_->GetMaxEnergy();
    for (const auto* handle : *maxEnergyIncrementHandles_) {
        max += handle->Amount();
    }
    return static_cast<int32_t>(
        std::clamp<int64_t>(max, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool EnergyController::IsEnergyRecharging() const {
    const bool hasGeneral = gameSaveController_->GetReadOnlySave()->GeneralSave().HasValue();
    return hasGeneral && GetEnergy() < GetMaxEnergy();
}

int32_t EnergyController::GetEstimatedEnergyAt(Platform::DateTime time) const {
    // Converted to UTC first, because the clock value it is compared with is UTC.
    const auto span = time.ToUniversalTime() - timeController_->CurrentUtc();
    if (span.TotalDays() < 0) {
        TWDebug::LogWarning("Tried to get an estimate of energy from the past.");
        return GetEnergy();
    }
    // Only finished units count: 5 minutes ahead is 2.5 units and gives 2.
    const auto gained = static_cast<int64_t>(std::trunc(span.TotalMinutes() / EnergyRechargeMinutes));
    const int64_t estimate = std::min<int64_t>(static_cast<int64_t>(GetEnergy()) + gained, GetMaxEnergy());
    return static_cast<int32_t>(estimate);
}

std::unique_ptr<Platform::IDisposable> EnergyController::RegisterMaxEnergyIncrement(int32_t amount) {
    return std::make_unique<MaxEnergyIncrementHandle>(maxEnergyIncrementHandles_, amount);
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
