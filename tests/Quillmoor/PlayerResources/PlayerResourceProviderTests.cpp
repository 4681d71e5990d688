/*
 * Checks how balances are read and changed through string codes. The fixture's provider reads from
 * an in-memory save that the tests fill directly, so a balance set there must show in the next
 * read. Two further tests need no save: one checks the mapping between numeric ids and codes, the
 * other the arithmetic of the plain resource store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"
#include "ResourceTestSupport.h"

namespace Tarnwick::Quillmoor::PlayerResources::Tests {
namespace {

class PlayerResourceProviderTest : public ::testing::Test {
protected:
    // Declared before the provider because members are initialised in this order and the provider
    // is constructed from it.
    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    PlayerResourceProvider provider{saves};
};

TEST_F(PlayerResourceProviderTest, WithoutAGeneralSubSaveEveryBalanceIsZero) {
    EXPECT_EQ(provider.GetCoins(), 0);
    EXPECT_EQ(provider.GetGems(), 0);
    EXPECT_EQ(provider.GetEnergy(), 0);
    EXPECT_EQ(provider.GetMaxEnergy(), 0);
    EXPECT_EQ(provider.GetExperience(), 0);
    // Looking up a code must give 0 as well, rather than fail, while the save holds no general
    // data.
    for (const char* code : {"experience", "EN", "SC", "HC", "RES_BingoBalls"}) {
        EXPECT_EQ(provider.GetResourcesByCode(code), 0) << code;
    }
}

TEST_F(PlayerResourceProviderTest, CodesReadTheLiveSaveAndRewardNamesReadZero) {
    auto& general = saves->General();
    general.SetCoins(250);
    general.SetGems(30);
    general.SetEnergy(80);
    general.SetMaxEnergy(100);
    general.SetExperience(7);

    EXPECT_EQ(provider.GetResourcesByCode("SC"), 250);
    EXPECT_EQ(provider.GetResourcesByCode("SC"), provider.GetCoins());
    EXPECT_EQ(provider.GetResourcesByCode("HC"), 30);
    EXPECT_EQ(provider.GetResourcesByCode("EN"), 80);
    EXPECT_EQ(provider.GetResourcesByCode("experience"), 7);
    EXPECT_EQ(provider.GetMaxEnergy(), 100);
    // Codes are matched exactly: reward names, the lower-case "sc" and the empty string read 0
    // although coins, gems and energy are set.
    for (const char* name : {"money", "gems", "energy", "sc", ""}) {
        EXPECT_EQ(provider.GetResourcesByCode(name), 0) << name;
    }

    general.SetCoins(12);  // nothing is cached
    EXPECT_EQ(provider.GetCoins(), 12);
}

TEST_F(PlayerResourceProviderTest, OnlyTheBingoBallsAreReadFromTheResourcesSubSave) {
    EXPECT_EQ(provider.GetResourcesByCode("RES_BingoBalls"), 0);
    Tests::BalancesOf(*saves).SetResources("RES_BingoBalls", 6);
    // "RES_Shells" has a balance of 4 in the same sub-save and still reads 0, so the prefix alone
    // does not make a code readable through the provider.
    Tests::BalancesOf(*saves).SetResources("RES_Shells", 4);
    EXPECT_EQ(provider.GetResourcesByCode("RES_BingoBalls"), 6);
    EXPECT_EQ(provider.GetResourcesByCode("RES_Shells"), 0);
}

TEST(ResourceTypesTest, LegacyIdsMapBothWaysExactly) {
    // The position in this array is the numeric id, so "SC" is 2 in both directions. Reordering
    // the entries would break the test.
    const char* codes[] = {"experience", "EN", "SC", "HC", "RES_BingoBalls"};
    for (int id = 0; id < 5; ++id) {
        EXPECT_EQ(ResourceTypes::LegacyIdToResourceType(id),
                  Tarnwick::Common::Option<std::string>(codes[id]));
        EXPECT_EQ(ResourceTypes::ResourceTypeToLegacyId(codes[id]), id);
    }
    // Ids just outside 0 to 4 give an empty option, while an unknown code gives -1 in the other
    // direction.
    EXPECT_FALSE(ResourceTypes::LegacyIdToResourceType(5).HasValue());
    EXPECT_FALSE(ResourceTypes::LegacyIdToResourceType(-1).HasValue());
    EXPECT_EQ(ResourceTypes::ResourceTypeToLegacyId("sc"), -1);
    EXPECT_EQ(ResourceTypes::ResourceTypeToLegacyId(""), -1);
    EXPECT_EQ(ResourceTypes::ResourceTypeToLegacyId("RC"), -1);
    EXPECT_EQ(ResourceTypes::VirtualCurrencyLookup().at("money"), "SC");
}

TEST(PlayerResourcesTest, AddAndSubtractReturnTheNewAmountUnboundedBelowZero) {
    Common::PlayerResources resources;
    EXPECT_EQ(resources.GetResource(""), 0);
    EXPECT_TRUE(resources.Resources().empty());
    EXPECT_EQ(resources.AddResources("CUR_ToolBoxPiece", 2), 2);
    // 2 - 5 gives -3, which is both returned and stored: the store does not stop at zero, so a
    // caller that needs a floor has to check the balance first.
    EXPECT_EQ(resources.SubtractResource("CUR_ToolBoxPiece", 5), -3);
    EXPECT_EQ(resources.GetResource("CUR_ToolBoxPiece"), -3);
    EXPECT_EQ(resources.SetResources("RES_Shells", 9), 9);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources::Tests
