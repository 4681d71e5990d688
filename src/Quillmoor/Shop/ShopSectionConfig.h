/*
 * Holds one shop section's settings as plain values, filled either through the setters or through
 * the JSON contract, and serves them through the read-only config interface. Times are the
 * exception to plain storage: they are kept as raw seconds and become dates only in the getters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Shop/IShopSectionConfig.h"

namespace Tarnwick::Quillmoor::Shop {

// A row of "ShopSectionConfig"; absent members keep their defaults, times are Unix seconds.
class ShopSectionConfig final : public IShopSectionConfig {
public:
    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(std::string value) { identifier_ = std::move(value); }
    [[nodiscard]] const std::string& CatalogGroupIdentifier() const override {
        return catalogGroupIdentifier_;
    }
    void SetCatalogGroupIdentifier(std::string value) { catalogGroupIdentifier_ = std::move(value); }
    [[nodiscard]] bool TimeLimited() const override { return timeLimited_; }
    void SetTimeLimited(bool value) { timeLimited_ = value; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> StartTime() const override;
    // Takes a value of any size without checking it; seconds outside the calendar show up later as
    // an empty StartTime().
    void SetStartTime(Tarnwick::Common::Option<int64_t> unixSeconds) { startTime_ = unixSeconds; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> EndTime() const override;
    void SetEndTime(Tarnwick::Common::Option<int64_t> unixSeconds) { endTime_ = unixSeconds; }
    [[nodiscard]] Tarnwick::Common::Option<int32_t> PurchaseLimit() const override { return purchaseLimit_; }
    void SetPurchaseLimit(Tarnwick::Common::Option<int32_t> value) { purchaseLimit_ = value; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> HeaderTextID() const override {
        return headerTextID_;
    }
    void SetHeaderTextID(Tarnwick::Common::Option<std::string> value) { headerTextID_ = std::move(value); }
    [[nodiscard]] int32_t SortOrder() const override { return sortOrder_; }
    void SetSortOrder(int32_t value) { sortOrder_ = value; }
    [[nodiscard]] ShopSectionRefreshType RefreshType() const override { return refreshType_; }
    void SetRefreshType(ShopSectionRefreshType value) { refreshType_ = value; }
    [[nodiscard]] bool CloseShopAfterPurchase() const override { return closeShopAfterPurchase_; }
    void SetCloseShopAfterPurchase(bool value) { closeShopAfterPurchase_ = value; }
    [[nodiscard]] bool IsVisibleInShop() const override { return isVisibleInShop_; }
    void SetIsVisibleInShop(bool value) { isVisibleInShop_ = value; }

    static const Platform::Json::ClassContract<ShopSectionConfig>& JsonContract();

private:
    // Nothing here makes it unique. Several rows may share an identifier, and
    // ShopSectionsController then takes the first active one.
    std::string identifier_;
    // Links the section to its catalogs: the controller looks for a catalog with the same group
    // whose level range holds the player's level.
    std::string catalogGroupIdentifier_;
    bool timeLimited_ = false;
    // A time-limited row needs both times. If either is empty, ShopSectionsController::IsActive
    // returns false at every moment; if timeLimited_ is false, neither time is looked at.
    Tarnwick::Common::Option<int64_t> startTime_;
    Tarnwick::Common::Option<int64_t> endTime_;
    Tarnwick::Common::Option<int32_t> purchaseLimit_;
    Tarnwick::Common::Option<std::string> headerTextID_;
    // Only stored here; the controller's list of active sections keeps table order and does not
    // sort by it.
    int32_t sortOrder_ = 0;
    ShopSectionRefreshType refreshType_ = ShopSectionRefreshType::Static;
    bool closeShopAfterPurchase_ = false;
    // A row that leaves the member out therefore reads as not visible.
    bool isVisibleInShop_ = false;
};

}  // namespace Tarnwick::Quillmoor::Shop
