#include <gtest/gtest.h>

#include "IAPTestSupport.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/Gameplay/Standins/ApplyPlayerRewardCommand.h"

namespace Tarnwick::Quillmoor::IAP {
namespace {

using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

TEST(RewardStandInTest, StorePurchasesLandInTheBalancesAndTheGiftBox) {
    Platform::Testing::FrameHost host;
    auto saves = std::make_shared<Shop::Testing::ShopSaves>();
    Gameplay::Standins::ApplyPlayerRewardCommand apply(saves);
    host.PumpUntilComplete(apply.Execute(
        {{"", 50, Kind::Gem}, {"", 100, Kind::Money}, {"", 20, Kind::Energy}, {"Tool2", 1, Kind::Item}},
        "purchase", {}));
    const auto general = saves->save->GeneralSave().GetOrElse(nullptr);
    ASSERT_TRUE(general);
    EXPECT_EQ(general->Gems(), 50);
    EXPECT_EQ(general->Coins(), 100);
    EXPECT_EQ(general->Energy(), 20);
    EXPECT_EQ(saves->save->GiftBoxSave().GetOrElse(nullptr)->ItemIDs(), std::vector<std::string>{"Tool2"});
    // One save request for each reward, so the four in the list give four.
    EXPECT_EQ(saves->saveRequests, 4);

    // A refused save has to come out of the task as an error; if it were swallowed, the caller
    // would take the rewards as granted.
    saves->refuse = true;
    EXPECT_THROW(host.PumpUntilComplete(apply.Execute({{"", 50, Kind::Gem}}, "purchase", {})),
                 std::runtime_error);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::IAP
