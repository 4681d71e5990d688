/*
 * Opens the gifting debug view on a real control and checks the texts shown in its three slots,
 * with and without an offer. The offer goes into the fake controller first, and Shown then opens
 * the view and reads the slots in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Ui/Text.h"
#include "Quillmoor/Cheats/FeatureDebugViewFixture.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControl.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingDebugControlView.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItem.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItemsCollection.h"
#include "Support/FakeTeamsServices.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

std::shared_ptr<const ITeamsGiftingRecommendedItem> Item(const std::string& id) {
    auto data = std::make_shared<Gameplay::Data::ItemData>();
    data->Identifier = id;
    data->SetName(id);
    return std::make_shared<TeamsGiftingRecommendedItem>(data, 2);
}

class TeamsGiftingDebugControlViewTest : public Cheats::Testing::FeatureDebugViewFixture {
protected:
    // Opens a view around a new control on each call, so the offer has to be set before calling
    // this.
    std::vector<std::string> Shown() {
        auto& view = Open<TeamsGiftingDebugControlView>(TeamsGiftingDebugControlView::TemplatePath,
                                                        std::make_shared<TeamsGiftingDebugControl>(gifting));
        return {view.FirstSlotItem.Get()->GetText(), view.SecondSlotItem.Get()->GetText(),
                view.ThirdSlotItem.Get()->GetText()};
    }
    // Shared with the control that Shown creates, so an offer assigned here is the one the view
    // displays.
    std::shared_ptr<Quillmoor::Testing::FakeGifting> gifting =
        std::make_shared<Quillmoor::Testing::FakeGifting>();
};

TEST_F(TeamsGiftingDebugControlViewTest, WithoutAnOfferAllThreeSlotsReadNone) {
    // An empty slot shows a visible marker, not a blank text.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"<none>", "<none>", "<none>"}));
}

TEST_F(TeamsGiftingDebugControlViewTest, EachSlotShowsItsItemId) {
    gifting->offer = std::shared_ptr<const ITeamsGiftingRecommendedItemsCollection>(
        std::make_shared<TeamsGiftingRecommendedItemsCollection>(Item("Tool1"), Item("Bread2"),
                                                                 Item("Apple3")));
    // Three different ids in a fixed order make swapped slots visible.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Tool1", "Bread2", "Apple3"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
