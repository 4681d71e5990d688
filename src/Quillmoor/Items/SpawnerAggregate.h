#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Core/DateTime.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Items {

class IItemDataProvider;

// Whether generators of a type recharge and when the first is ready; read to schedule a notification.
class SpawnerAggregate {
public:
    using Inject = Platform::Di::Inject<IItemDataProvider>;

    explicit SpawnerAggregate(std::shared_ptr<IItemDataProvider> itemDataProvider);

    [[nodiscard]] bool IsSpawnerRecharging(std::string_view spawnerType) const;
    // None unless a generator of the type is recharging, whatever time the board would give.
    [[nodiscard]] std::optional<Platform::DateTime> GetTimeWhenSpawnerIsReady(
        std::string_view spawnerType) const;

private:
    std::shared_ptr<IItemDataProvider> itemDataProvider_;
};

}  // namespace Tarnwick::Quillmoor::Items
