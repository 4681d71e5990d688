#pragma once

#include <memory>

#include "Quillmoor/Items/IItemDataProvider.h"

namespace Tarnwick::Quillmoor::Items {

// The context's view-data provider: forwards to the board's item manager once it registers. Until then
// nothing runs on a board, so the timer questions answer false or none and the rest answer empty.
class ViewDataProxy final : public IItemDataProvider {
public:
    // A later registration replaces the earlier one.
    void RegisterProvider(std::shared_ptr<IItemDataProvider> provider);

    [[nodiscard]] bool AnyChestOpening() const override;
    [[nodiscard]] std::optional<Platform::DateTime> GetLowestChestOpeningTime() const override;
    [[nodiscard]] bool AnySpawnerRecharging(std::string_view spawnerType) const override;
    [[nodiscard]] std::optional<Platform::DateTime> GetFirstSpawnerRechargeTime(
        std::string_view spawnerType) const override;
    [[nodiscard]] std::vector<Board::ItemDataVariables> GetBoardState() const override;
    [[nodiscard]] std::vector<std::shared_ptr<const Gameplay::Data::ItemData>> BoardItemInstances()
        const override;

private:
    [[nodiscard]] IItemDataProvider* Registered(std::string_view operation) const;

    std::shared_ptr<IItemDataProvider> itemDataProvider_;
};

}  // namespace Tarnwick::Quillmoor::Items
