/*
 * Covers how PlayerRewardDefinition turns different sources into one list of rewards, each with an
 * item or resource id, an amount and a kind, and how such a list is read afterwards. The sources
 * are mail attachments, task data, shop units, dynamic bundles and JSON. On the reading side,
 * filtering and flattening give views that go back to the list on each pass, while the lists built
 * from a source are plain values. Order matters throughout, so the expected lists are compared
 * element by element.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Bundle/BundleDataConfig.h"
#include "Quillmoor/Bundle/Data/IShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/PlayerResources/Rewards/RewardEnergy.h"
#include "Quillmoor/PlayerResources/Rewards/RewardGems.h"
#include "Quillmoor/PlayerResources/Rewards/RewardGold.h"
#include "Quillmoor/PlayerResources/Rewards/RewardItem.h"
#include "Quillmoor/Shop/ShopData.h"
#include "Support/FakeDynamicBundles.h"

namespace Tarnwick::Quillmoor::PlayerResources::Rewards {
namespace {

using Def = PlayerRewardDefinition;
using Type = Def::ResourceTypeEnum;
using Pair = Def::CodeAndAmount;

// Energy and money come before RES_Shells although that stands first in the list; within each
// group the list's order is kept. The item D has no resource code and is left out.
TEST(RewardDefinitionTest, FlatteningPutsMainResourcesFirstAndRereadsTheListEachPass) {
    Def::Rewards rewards{
        {"RES_Shells", 2, Type::Res}, {"", 7, Type::Energy}, {"D", 1, Type::Item}, {"", 30, Type::Money}};
    const auto view = Def::FlattenResourceIdsAndAmount(rewards);
    EXPECT_EQ(view.ToVector(), (std::vector<Pair>{{"EN", 7}, {"SC", 30}, {"RES_Shells", 2}}));

    // The gem is added last but appears before RES_Shells, since the grouping is redone on each
    // pass. The view depends on this list, which therefore has to outlive it.
    rewards.emplace_back("", 1, Type::Gem);
    EXPECT_EQ(view.ToVector(), (std::vector<Pair>{{"EN", 7}, {"SC", 30}, {"HC", 1}, {"RES_Shells", 2}}));
    EXPECT_EQ(Def::FlattenResourceIds(rewards), (std::vector<std::string>{"EN", "SC", "HC", "RES_Shells"}));
}

// Two experience rewards of 5 stay two entries and are not summed to 10; a caller that wants
// totals has to add them up. The kind None is dropped like an item.
TEST(RewardDefinitionTest, FlatteningKeepsRepeatsAndAnEmptyListGivesNothing) {
    const Def::Rewards rewards{{"", 5, Type::Exp}, {"", 0, Type::None}, {"", 5, Type::Exp}};
    EXPECT_EQ(Def::FlattenResourceIdsAndAmount(rewards).ToVector(),
              (std::vector<Pair>{{"experience", 5}, {"experience", 5}}));
    // The temporary list lives until the end of the full expression, so the view must be read
    // within it and not kept.
    EXPECT_TRUE(Def::FlattenResourceIdsAndAmount(Def::Rewards{}).ToVector().empty());
}

// Unlike flattening, the filter does not regroup and hands back whole rewards. begin() and end()
// are taken again after the list grows, because growth can move a vector's elements.
TEST(RewardDefinitionTest, FilterKeepsResourcesInOrderAndSeesLaterChanges) {
    Def::Rewards rewards{{"A", 1, Type::Item}, {"", 3, Type::Gem}, {"", 0, Type::None}};
    const auto view = Def::FilterResources(rewards);
    EXPECT_EQ((Def::Rewards(view.begin(), view.end())), (Def::Rewards{{"", 3, Type::Gem}}));
    rewards.emplace_back("RES_X", 4, Type::Res);
    EXPECT_EQ((Def::Rewards(view.begin(), view.end())),
              (Def::Rewards{{"", 3, Type::Gem}, {"RES_X", 4, Type::Res}}));
}

// Each kind is tried with the same id, RES_Y, which shows that only Res uses it; the others have
// fixed codes. A legacy number of -1 does not mean that the kind is no resource: Res has -1 and
// still gives its own id.
TEST(RewardDefinitionTest, ResourceIdsAndLegacyIdsByKind) {
    struct Case {
        Type type;
        int legacy;
        const char* code;  // null: not a resource
    };
    const Case cases[] = {{Type::None, -1, nullptr}, {Type::Item, -1, nullptr}, {Type::Exp, 0, "experience"},
                          {Type::Energy, 1, "EN"},   {Type::Money, 2, "SC"},    {Type::Gem, 3, "HC"},
                          {Type::Res, -1, "RES_Y"}};
    for (const auto& c : cases) {
        const Def::RewardWithId reward("RES_Y", 1, c.type);
        EXPECT_EQ(Def::ConvertTypeToInt(c.type), c.legacy);
        EXPECT_EQ(Def::IsResource(reward), c.code != nullptr);
        if (c.code != nullptr) {
            EXPECT_EQ(Def::GetResourceId(reward), c.code);
        } else {
            try {
                (void)Def::GetResourceId(reward);
                ADD_FAILURE() << "no throw";
            } catch (const std::invalid_argument& error) {
                // The exact text is compared, so rewording the message breaks this check.
                EXPECT_STREQ(error.what(), "Given argument is not resource");
            }
        }
    }
    EXPECT_TRUE(Def::IsItem({"A", 1, Type::Item}));
}

// Only the item attachment carries an id; gems, gold and energy are told apart by kind and leave
// it empty. A null entry makes the whole call throw, so the valid gems before it are not returned
// as a partial list.
TEST(RewardDefinitionTest, MailAttachmentsMapInOrderAndAnUnknownOneFailsTheWhole) {
    const std::vector<std::shared_ptr<const Reward>> mail{
        std::make_shared<RewardGems>(5), std::make_shared<RewardItem>("Tool1", 2),
        std::make_shared<RewardGold>(9), std::make_shared<RewardEnergy>(4)};
    EXPECT_EQ(
        Def::GetRewards(mail),
        (Def::Rewards{
            {"", 5, Type::Gem}, {"Tool1", 2, Type::Item}, {"", 9, Type::Money}, {"", 4, Type::Energy}}));
    EXPECT_TRUE(Def::GetRewards(std::vector<std::shared_ptr<const Reward>>{}).empty());
    const std::vector<std::shared_ptr<const Reward>> broken{std::make_shared<RewardGems>(5), nullptr};
    EXPECT_THROW((void)Def::GetRewards(broken), std::logic_error);
}

// The kinds are stored as numbers, Item as 1 and Res as 6, so renumbering the enum would change
// the meaning of JSON already written. The values 7 and -1 lie just outside the range and make the
// read fail instead of giving some default kind.
TEST(RewardDefinitionTest, JsonCarriesTheKindAsANumberAndRefusesAnUnknownOne) {
    const auto read = Platform::Json::FromJson<Def::RewardWithId>(
        R"({"ItemData":"Tool2","ResourceAmount":3,"resourceType":1})");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value(), (Def::RewardWithId{"Tool2", 3, Type::Item}));
    const std::string written = Platform::Json::ToJson(Def::RewardWithId{"RES_A", 2, Type::Res});
    EXPECT_NE(written.find("\"resourceType\":6"), std::string::npos) << written;

    EXPECT_FALSE(
        Platform::Json::FromJson<Def::RewardWithId>(R"({"ItemData":"","ResourceAmount":1,"resourceType":7})")
            .Ok());
    EXPECT_FALSE(
        Platform::Json::FromJson<Def::RewardWithId>(R"({"ItemData":"","ResourceAmount":1,"resourceType":-1})")
            .Ok());
}

// The three item ids give three rewards of 1, so the repeated B is not merged. Coins of 0 are left
// out, but a resource entry of 0 is kept: only coins and experience are tested for being positive.
TEST(RewardDefinitionTest, TaskRewardsListItemsThenPositiveCoinsAndExperienceThenEveryResource) {
    Gameplay::Tasks::TaskData task;
    task.Rewards() = {"B", "C", "B"};
    task.RewardCoins = 0;
    task.RewardExperience = 12;
    task.ResourceRewards() = {{"RES_Shells", 0}};
    EXPECT_EQ(Def::GetRewardsFromTaskData(task), (Def::Rewards{{"B", 1, Type::Item},
                                                               {"C", 1, Type::Item},
                                                               {"B", 1, Type::Item},
                                                               {"", 12, Type::Exp},
                                                               {"RES_Shells", 0, Type::Res}}));
    task.ResourceRewards().clear();
    task.RewardCoins = 50;
    // Three items, the coins that are now positive and the experience make five.
    EXPECT_EQ(Def::GetRewardsFromTaskData(task).size(), 5U);
}

// Answers only GetConfigById with content; the other queries report nothing active, known or
// unlocked.
class Bundles final : public Bundle::IBundleControllerReadOnly {
public:
    [[nodiscard]] bool AreBundlesUnlocked() const override { return false; }
    [[nodiscard]] bool IsModelActive(std::string_view /*id*/) const override { return false; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetTimeOfNextBundleAppearing() const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Bundle::Data::IShopSaveBundle>> GetModel(
        std::string_view /*id*/) const override {
        return {};
    }
    std::shared_ptr<Bundle::BundleDataConfig> known = std::make_shared<Bundle::BundleDataConfig>();

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Bundle::IBundleDataConfig>> GetConfigById(
        std::string_view id) const override {
        // The one known id. Others give an empty option, which sends the lookup on to the dynamic
        // bundles.
        if (id == "Starter") {
            return Tarnwick::Common::Option<std::shared_ptr<const Bundle::IBundleDataConfig>>(known);
        }
        return {};
    }
    [[nodiscard]] const Definitions& GetAllBundleConfigs() const override { return definitions; }
    [[nodiscard]] Platform::TimeSpan GetPopupCooldownTime() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Bundle::Data::IShopSaveBundle>>
    GetActiveBundle() const override {
        return {};
    }
    Definitions definitions;
};

// Knows one dynamic bundle, "Dyn".
Testing::FakeDynamicBundles DynamicOffers() {
    Testing::FakeDynamicBundles offers;
    // One item twice, 100 coins and 0 gems, so the gems should leave no entry in the rewards.
    offers.offers["Dyn"] = Testing::FakeDynamicBundles::Offer({{"X", 2, Type::Item}}, 100, 0);
    return offers;
}

// Without a bundle id the unit's own contents count: its item with an amount of 1, then gems, then
// energy. Once a bundle id is set it replaces them completely, whether it is found among the
// configured bundles or the dynamic ones.
TEST(RewardDefinitionTest, ShopUnitRewardsComeFromTheUnitOrTheBundleItNames) {
    Bundles bundles;
    bundles.known->resources = {{"Tool3", 2, Type::Item}};
    const auto dynamic = DynamicOffers();
    Shop::ShopData unit;
    unit.SetItemId("Tool2");
    unit.SetIncludesGems(15);
    unit.SetIncludesEnergy(20);
    EXPECT_EQ(Def::GetRewards(unit, bundles, dynamic),
              (Def::Rewards{{"Tool2", 1, Type::Item}, {"", 15, Type::Gem}, {"", 20, Type::Energy}}));

    unit.SetBundleSettingsId("Starter");
    EXPECT_EQ(Def::GetRewards(unit, bundles, dynamic), bundles.known->resources);
    unit.SetBundleSettingsId("Dyn");
    // The unit still names Tool2, 15 gems and 20 energy, yet none of them appear beside the
    // bundle's contents.
    EXPECT_EQ(Def::GetRewards(unit, bundles, dynamic),
              (Def::Rewards{{"X", 2, Type::Item}, {"", 100, Type::Money}}));
    // An unknown bundle gives nothing, even though the unit names an item.
    unit.SetBundleSettingsId("Gone");
    EXPECT_TRUE(Def::GetRewards(unit, bundles, dynamic).empty());
}

// The offer's own rewards come first, then coins, then gems, each only when above zero. With 0
// coins and 7 gems a single entry is added; with no items, 5 coins and 3 gems make up the whole
// list.
TEST(RewardDefinitionTest, DynamicBundleRewardsAppendPositiveCoinsThenGems) {
    EXPECT_EQ(Def::GetDynamicBundleRewards(Testing::FakeDynamicBundles::Offer({{"X", 2, Type::Item}}, 0, 7)),
              (Def::Rewards{{"X", 2, Type::Item}, {"", 7, Type::Gem}}));
    EXPECT_EQ(Def::GetDynamicBundleRewards(Testing::FakeDynamicBundles::Offer({}, 5, 3)),
              (Def::Rewards{{"", 5, Type::Money}, {"", 3, Type::Gem}}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources::Rewards
