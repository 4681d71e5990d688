/*
 * Checks that the gifting debug control reports the three items of the current offer, each in its
 * own slot. A fake gifting controller holds the offer, which the test sets only after building the
 * control.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControl.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItem.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItemsCollection.h"
#include "Support/FakeTeamsServices.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

std::shared_ptr<const ITeamsGiftingRecommendedItem> Item(const std::string& id) {
    auto data = std::make_shared<Gameplay::Data::ItemData>();
    data->Identifier = id;
    data->SetName(id);
    return std::make_shared<TeamsGiftingRecommendedItem>(data, 3);
}

TEST(TeamsGiftingDebugControlTest, EachSlotIsItsItemOfTheOfferInForce) {
    const auto gifting = std::make_shared<Quillmoor::Testing::FakeGifting>();
    // Built before there is an offer, so the later reads pass only if the control asks the
    // controller each time and keeps no early answer.
    TeamsGiftingDebugControl control(gifting);
    EXPECT_EQ(control.Name(), "Teams Gifting");
    // Without an offer a slot is an empty option, not a null item.
    EXPECT_FALSE(control.GetFirstSlotItem().HasValue());
    EXPECT_FALSE(control.GetThirdSlotItem().HasValue());

    const auto first = Item("Tool1");
    const auto second = Item("Bread2");
    const auto third = Item("Apple3");
    gifting->offer = std::shared_ptr<const ITeamsGiftingRecommendedItemsCollection>(
        std::make_shared<TeamsGiftingRecommendedItemsCollection>(first, second, third));
    // Shared pointers compare by address, so the slot must return the very item that was offered.
    EXPECT_EQ(control.GetFirstSlotItem().GetOrElse(nullptr), first);
    EXPECT_EQ(control.GetSecondSlotItem().GetOrElse(nullptr), second);
    EXPECT_EQ(control.GetThirdSlotItem().GetOrElse(nullptr), third);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
