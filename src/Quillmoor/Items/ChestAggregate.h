#pragma once

#include <memory>
#include <optional>

#include "Platform/Core/DateTime.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Items {

class IChestDataProvider;

// Whether a chest is opening on the board and when the first one is done; read to schedule a notification.
class ChestAggregate {
public:
    using Inject = Platform::Di::Inject<IChestDataProvider>;

    explicit ChestAggregate(std::shared_ptr<IChestDataProvider> chestDataProvider);

    [[nodiscard]] bool IsOpeningChest() const;
    [[nodiscard]] std::optional<Platform::DateTime> GetTimeWhenChestOpeningIsReady() const;

private:
    std::shared_ptr<IChestDataProvider> chestDataProvider_;
};

}  // namespace Tarnwick::Quillmoor::Items
