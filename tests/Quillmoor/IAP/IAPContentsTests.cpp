/*
 * Builds a small shop with three rows and two sections, then asks the content resolver what a
 * store product contains. The product id leads to a unit, the unit to its row, and the row to its
 * own rewards or to those of a dynamic bundle.
 */
#include <gtest/gtest.h>

#include "IAPTestSupport.h"
#include "Quillmoor/IAP/IAPProductContentResolver.h"

namespace Tarnwick::Quillmoor::IAP {
namespace {

using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;
using Testing::Rewards;

// Sets the id alone, because that is what the lookups here go by.
StoreProduct Product(const std::string& id) {
    StoreProduct product;
    product.definition.id = id;
    return product;
}

TEST(IAPContentsTest, AUnitGivesItsItemThenCoinsGemsAndEnergyOrItsBundlesContents) {
    Shop::Testing::ShopWorld world;
    Shop::ShopData plain = Shop::Testing::Row("Starter", "Gems");
    plain.SetItemId("Tool2");
    plain.SetIncludesEnergy(20);
    plain.SetIncludesCoins(100);
    plain.SetIncludesGems(5);
    Shop::ShopData bundle = Shop::Testing::Row("Spring", "Gems");
    bundle.SetBundleSettingsId("spring");
    // A marker amount: the row names a bundle, so these 999 gems must not show up among the
    // rewards.
    bundle.SetIncludesGems(999);
    world.rows = {plain, bundle, Testing::IAPWorld::GemsRow("Gems300", 300, 4.99F)};
    world.Build();
    auto dynamic = std::make_shared<Quillmoor::Testing::FakeDynamicBundles>();
    dynamic->offers["spring"] =
        Quillmoor::Testing::FakeDynamicBundles::Offer({{"Plant2", 2, Kind::Item}}, 40, 3);
    const auto unit = [](const std::string& name, const std::string& product) {
        auto made = Shop::Testing::Unit(name, "RC", 0);
        made->productId = product;
        return made;
    };
    // The product gems_300 is sold twice, here by Gems300 and in the next section by Starter. The
    // earlier section wins, so the answer is 300 gems and not Starter's tool and currencies.
    world.AddSection("Flash Sales", {unit("Gems300", "gems_300")});
    world.AddSection("Gems",
                     {unit("Starter", "starter"), unit("Spring", "spring"), unit("Starter", "gems_300")});
    const IAPProductContentResolver contents(world.shop, nullptr, dynamic);

    // An unknown product would give the empty fallback list and fail the comparison.
    EXPECT_EQ(
        contents.GetRewards(Product("starter")).GetOrElse({}),
        (Rewards{
            {"Tool2", 1, Kind::Item}, {"", 100, Kind::Money}, {"", 5, Kind::Gem}, {"", 20, Kind::Energy}}));
    const auto spring = contents.GetRewards(Product("spring")).GetOrElse({});
    EXPECT_EQ(spring.at(0),
              (PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId{"Plant2", 2, Kind::Item}));
    EXPECT_TRUE(std::none_of(spring.begin(), spring.end(), [](const auto& r) {
        return r.ResourceAmount == 999;
    })) << "the bundle's contents, not the unit's own gems";
    EXPECT_EQ(contents.GetRewards(Product("gems_300")).GetOrElse({}), (Rewards{{"", 300, Kind::Gem}}))
        << "the first unit in section order";
    EXPECT_FALSE(contents.GetRewards(Product("GEMS_300")).HasValue()) << "product ids compare exactly";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::IAP
