/*
 * Checks that a flash-sale refresh adds one to the saved advert counter, and what happens when
 * there is no such counter. The save's list and the tests share the counters by pointer, so the
 * command's change is read straight from them.
 */
#include <gtest/gtest.h>

#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/Shop/FlashSaleRefreshCommand.h"
#include "ShopTestSupport.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Common::PlayerStateDefinitions;
using AdLimitType = PlayerStateDefinitions::AdLimitType;

std::shared_ptr<PlayerStateDefinitions::AdLimitModel> Counter(AdLimitType type, int32_t amount,
                                                              int32_t additionalData = 0) {
    auto counter = std::make_shared<PlayerStateDefinitions::AdLimitModel>();
    counter->Type = type;
    counter->Amount = amount;
    counter->AdditionalData = additionalData;
    return counter;
}

// Gives the save an ad sub-save with these counters in this order. A save that never passes
// through here has none, which the second test relies on.
void SetCounters(GameSave::PlayerSave& save, GameSave::AdSave::AdLimitList counters) {
    auto ads = std::make_shared<GameSave::AdSave>();
    ads->SetAdLimits(std::make_shared<GameSave::AdSave::AdLimitList>(std::move(counters)));
    save.SetAdSave(ads);
}

TEST(FlashSaleRefreshCommandTest, CountsOneAdvertOnTheFirstFlashSaleCounterOnly) {
    GameSave::PlayerSave save;
    const auto shipment = Counter(AdLimitType::ShipmentTrack, 2);
    const auto first = Counter(AdLimitType::FlashSale, 1);
    const auto second = Counter(AdLimitType::FlashSale, 0);
    // The order matters: another type comes first and a second FlashSale last, so the search must
    // go by type and stop at the first match. 1 becomes 2, while the 2 and the 0 stay.
    SetCounters(save, {shipment, first, second});
    FlashSaleRefreshCommand().Execute(save);
    EXPECT_EQ(shipment->Amount, 2);
    EXPECT_EQ(first->Amount, 2);
    EXPECT_EQ(second->Amount, 0);
}

TEST(FlashSaleRefreshCommandTest, ASaveWithoutACounterIsLeftAloneAndOnlyAMissingCounterIsLogged) {
    const Testing::ScopedLogs logs;
    GameSave::PlayerSave noAds;
    FlashSaleRefreshCommand().Execute(noAds);
    EXPECT_FALSE(noAds.AdSave().HasValue()) << "no ad sub-save is made";
    EXPECT_EQ(logs.Errors(), 0);

    GameSave::PlayerSave noCounter;
    // The list exists and is not empty, so what is missing is the FlashSale entry itself; that is
    // the case that logs an error.
    SetCounters(noCounter, {Counter(AdLimitType::PopBubble, 1)});
    FlashSaleRefreshCommand().Execute(noCounter);
    EXPECT_EQ(logs.Errors("Ad limit model for FlashSale not found"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
