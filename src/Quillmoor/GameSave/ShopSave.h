#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Bundle/Data/ShopSaveBundle.h"
#include "Quillmoor/GameSave/IReadOnlyShopSave.h"
#include "Quillmoor/Shop/ShopDataVariables.h"

namespace Tarnwick::Quillmoor::GameSave {

// The shop's persistent state. The bundle list may be missing in a save (written as null); the bundle
// commands then leave it alone. Times are tick counts read back as UTC.
class ShopSave : public IReadOnlyShopSave {
public:
    using BundleList = std::vector<std::shared_ptr<Bundle::Data::ShopSaveBundle>>;
    using UnitList = std::vector<std::shared_ptr<Shop::ShopDataVariables>>;

    // The stored list itself (none while the save holds no list); setting none stores a new empty list.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<BundleList>> Bundles() { return bundles_; }
    [[nodiscard]] ReadOnlyRecordList<Bundle::Data::ShopSaveBundle> Bundles() const override;
    void SetBundles(const Tarnwick::Common::Option<std::shared_ptr<BundleList>>& value);

    // None removes the member; a time keeps its ticks whatever its kind.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastBundleConversionOfferDisplayTime()
        const override;
    void SetLastBundleConversionOfferDisplayTime(const Tarnwick::Common::Option<Platform::DateTime>& value);
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastFlashSaleResetTime() const override;
    void SetLastFlashSaleResetTime(const Tarnwick::Common::Option<Platform::DateTime>& value);

    [[nodiscard]] bool HasSeenShopTheFirstTime() const override { return hasSeenShopTheFirstTime_; }
    void SetHasSeenShopTheFirstTime(bool value) { hasSeenShopTheFirstTime_ = value; }

    [[nodiscard]] UnitList& ShopItems() { return shopItems_; }
    [[nodiscard]] ReadOnlyRecordList<Shop::ShopDataVariables> ShopItems() const override {
        return ReadOnlyRecordList<Shop::ShopDataVariables>(shopItems_);
    }
    void SetShopItems(UnitList value) { shopItems_ = std::move(value); }
    [[nodiscard]] UnitList& FlashSale() { return flashSale_; }
    [[nodiscard]] ReadOnlyRecordList<Shop::ShopDataVariables> FlashSale() const override {
        return ReadOnlyRecordList<Shop::ShopDataVariables>(flashSale_);
    }
    void SetFlashSale(UnitList value) { flashSale_ = std::move(value); }
    [[nodiscard]] const std::vector<std::string>& GrantedTransactions() const override;
    // Made on first use, so a shop that never sold for money writes no list.
    [[nodiscard]] std::vector<std::string>& GrantedTransactions();

    static const Platform::Json::ClassContract<ShopSave>& JsonContract();

private:
    std::shared_ptr<BundleList> bundles_ = std::make_shared<BundleList>();
    std::optional<int64_t> lastBundleConversionOfferDisplayTime_;
    std::optional<int64_t> lastFlashSaleResetTime_;
    bool hasSeenShopTheFirstTime_ = false;
    UnitList shopItems_;
    UnitList flashSale_;
    std::optional<std::vector<std::string>> grantedTransactions_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
