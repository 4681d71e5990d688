/*
 * Stands in for the board's item data so that callers can hold one provider before and after a
 * board registers. Each question goes to the registered provider, or gets a neutral answer when
 * there is none; some of them also log a warning in that case.
 */
#include "Quillmoor/Items/ViewDataProxy.h"

#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::Items {

void ViewDataProxy::RegisterProvider(std::shared_ptr<IItemDataProvider> provider) {
    // Shared ownership keeps the provider alive until it is replaced; registering null returns the
    // proxy to its unregistered answers.
    itemDataProvider_ = std::move(provider);
}

// Only warns and still returns null, so each caller has to test the pointer before using it. The
// operation name goes into the log text.
IItemDataProvider* ViewDataProxy::Registered(std::string_view operation) const {
    if (!itemDataProvider_) {
        TWDebug::LogWarning(fmt::format("ViewDataProxy.{0} called before the board registered.", operation));
    }
    return itemDataProvider_.get();
}

bool ViewDataProxy::AnyChestOpening() const {
    // Asked directly, without Registered, so calling this before a board exists logs nothing.
    return itemDataProvider_ && itemDataProvider_->AnyChestOpening();
}

std::optional<Platform::DateTime> ViewDataProxy::GetLowestChestOpeningTime() const {
    return itemDataProvider_ ? itemDataProvider_->GetLowestChestOpeningTime() : std::nullopt;
}

bool ViewDataProxy::AnySpawnerRecharging(std::string_view spawnerType) const {
    return itemDataProvider_ && itemDataProvider_->AnySpawnerRecharging(spawnerType);
}

std::optional<Platform::DateTime> ViewDataProxy::GetFirstSpawnerRechargeTime(
    std::string_view spawnerType) const {
    // Unlike the other timer questions, this one warns when no board has registered.
    auto* board = Registered("GetFirstSpawnerRechargeTime");
    return board ? board->GetFirstSpawnerRechargeTime(spawnerType) : std::nullopt;
}

std::vector<Board::ItemDataVariables> ViewDataProxy::GetBoardState() const {
    auto* board = Registered("GetBoardState");
    return board ? board->GetBoardState() : std::vector<Board::ItemDataVariables>{};
}

std::vector<std::shared_ptr<const Gameplay::Data::ItemData>> ViewDataProxy::BoardItemInstances() const {
    auto* board = Registered("BoardItemInstances");
    return board ? board->BoardItemInstances()
                 : std::vector<std::shared_ptr<const Gameplay::Data::ItemData>>{};
}

}  // namespace Tarnwick::Quillmoor::Items
