/*
 * Holds one shop row as plain values behind a read-only interface, with setters for code that
 * fills a row by hand and a JSON contract that reaches the private fields directly. Nothing is
 * checked or converted when a value is set. A row can carry several prices and several resource
 * amounts at once, so the order in which ShopDefinitionFactory tests them decides what the unit
 * costs and contains.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Shop/IReadOnlyShopData.h"
#include "Quillmoor/Shop/UITagLabel.h"

namespace Tarnwick::Quillmoor::Shop {

// A shop unit definition: one row of the configuration table "ShopData", each member under its own name.
class ShopData final : public IReadOnlyShopData {
public:
    using UITagLabel = Shop::UITagLabel;
    // The getters that return a reference point into this object, so the result must not outlive
    // it and changes with the next set.
    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(std::string value) { identifier_ = std::move(value); }
    [[nodiscard]] const std::string& Category() const override { return category_; }
    void SetCategory(std::string value) { category_ = std::move(value); }
    [[nodiscard]] int32_t Price() const override { return price_; }
    void SetPrice(int32_t value) { price_ = value; }
    [[nodiscard]] int32_t PriceIncrease() const override { return priceIncrease_; }
    void SetPriceIncrease(int32_t value) { priceIncrease_ = value; }
    [[nodiscard]] float CashPrice() const override { return cashPrice_; }
    void SetCashPrice(float value) { cashPrice_ = value; }
    [[nodiscard]] int32_t GemPrice() const override { return gemPrice_; }
    void SetGemPrice(int32_t value) { gemPrice_ = value; }
    [[nodiscard]] int32_t GemMaxPrice() const override { return gemMaxPrice_; }
    void SetGemMaxPrice(int32_t value) { gemMaxPrice_ = value; }
    [[nodiscard]] int32_t GemIncrease() const override { return gemIncrease_; }
    void SetGemIncrease(int32_t value) { gemIncrease_ = value; }
    [[nodiscard]] float GemPotency() const override { return gemPotency_; }
    void SetGemPotency(float value) { gemPotency_ = value; }
    [[nodiscard]] bool IsIAP() const override { return isIAP_; }
    void SetIsIAP(bool value) { isIAP_ = value; }
    [[nodiscard]] const std::string& ItemId() const override { return itemId_; }
    void SetItemId(std::string value) { itemId_ = std::move(value); }
    [[nodiscard]] int32_t IncludesCoins() const override { return includesCoins_; }
    void SetIncludesCoins(int32_t value) { includesCoins_ = value; }
    [[nodiscard]] int32_t IncludesGems() const override { return includesGems_; }
    void SetIncludesGems(int32_t value) { includesGems_ = value; }
    [[nodiscard]] int32_t IncludesEnergy() const override { return includesEnergy_; }
    void SetIncludesEnergy(int32_t value) { includesEnergy_ = value; }
    [[nodiscard]] int32_t ItemCount() const override { return itemCount_; }
    void SetItemCount(int32_t value) { itemCount_ = value; }
    [[nodiscard]] bool IsInfinite() const override { return isInfinite_; }
    void SetIsInfinite(bool value) { isInfinite_ = value; }
    [[nodiscard]] const std::string& BundleSettingsId() const override { return bundleSettingsId_; }
    void SetBundleSettingsId(std::string value) { bundleSettingsId_ = std::move(value); }
    [[nodiscard]] float ReferencePrice() const override { return referencePrice_; }
    void SetReferencePrice(float value) { referencePrice_ = value; }
    [[nodiscard]] const std::string& UITagLabelName() const override { return uITagLabelName_; }
    void SetUITagLabelName(std::string value) { uITagLabelName_ = std::move(value); }
    [[nodiscard]] Tarnwick::Common::Option<std::string> AdIdentifier() const override;
    void SetAdIdentifier(std::string value) { adIdentifier_ = std::move(value); }

    static const Platform::Json::ClassContract<ShopData>& JsonContract();

private:
    std::string identifier_;
    std::string category_;
    // Coin price; the factory reaches it only when gemPrice_ is zero.
    int32_t price_ = 0;
    int32_t priceIncrease_ = 0;
    float cashPrice_ = 0;
    int32_t gemPrice_ = 0;
    int32_t gemMaxPrice_ = 0;
    int32_t gemIncrease_ = 0;
    float gemPotency_ = 0;
    // When true, the factory ignores the row's own prices: the unit starts at 0 in real money with
    // no stock limit, and the store's price is written in later.
    bool isIAP_ = false;
    std::string itemId_;
    // A unit has a single count, so only one positive amount out of coins, gems and energy reaches
    // it.
    int32_t includesCoins_ = 0;
    int32_t includesGems_ = 0;
    int32_t includesEnergy_ = 0;
    // Also the unit's starting itemsRemaining, even where a resource amount replaces it as the
    // unit's count.
    int32_t itemCount_ = 0;
    bool isInfinite_ = false;
    std::string bundleSettingsId_;
    float referencePrice_ = 0;
    // Raw label text, kept even when unknown; ShopDataVariablesExtensions::GetUITagLabel turns it
    // into a tag on demand.
    std::string uITagLabelName_;
    // Stored as given; blanks are filtered out only when AdIdentifier() reads it.
    std::string adIdentifier_;
};

}  // namespace Tarnwick::Quillmoor::Shop
