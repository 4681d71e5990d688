/*
 * Checks how bundle rows and bundle settings written as JSON come out of a container filled by the
 * gameplay installer. The tests hand a document to BoundRows or BoundSettings, which go through
 * Install and copy out the one option they resolve. Much of the checking is about the difference
 * between no value, an empty value and a value with absent members, and about a bad row not taking
 * its neighbours with it. The last test uses the shipped document in place of an inline one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Bundle/IBundleBadgeConfig.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"
#include "Quillmoor/Bundle/IGlobalBundleConfig.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/GameplayInstaller.h"
#include "Support/GameConfigFixture.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Bundle {
namespace {

using Platform::Engine::LogType;
using Rows = Tarnwick::Common::Option<std::vector<std::shared_ptr<const IBundleDataConfig>>>;
using Settings = Tarnwick::Common::Option<std::shared_ptr<const IGlobalBundleConfig>>;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// The bundle tables as the gameplay installer binds them.
class BundleConfigTest : public Platform::Testing::GameConfigFixture {
protected:
    // The document is written first, so its text is in place before anything is installed or
    // resolved. Each call asks for a new container, which lets one test try several documents in
    // turn.
    std::shared_ptr<Platform::Di::Container> Install(const std::string& document) {
        WriteDocument(document);
        auto container = NewContainer();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->Bind<GameSave::IGameSaveController>().FromInstance(
            std::make_shared<Quillmoor::Testing::MemorySaveController>());
        container->Install<Gameplay::GameplayInstaller>();
        return container;
    }
    // The option is returned by value because the pointer to the container is a temporary that
    // ends with this expression. The copied shared pointers keep the rows alive after it.
    Rows BoundRows(const std::string& document) { return *Install(document)->Resolve<Rows>(); }
    Settings BoundSettings(const std::string& document) { return *Install(document)->Resolve<Settings>(); }
};

TEST_F(BundleConfigTest, ARowReadsEveryMemberInOrderAndItsBadge) {
    const auto rows = BoundRows(R"({"BundleData":[{"Identifier":"bundle_t1","Tier":1,"UnlockLevel":8,
        "CharacterName":"Tilda","IsEnabled":true,"LiveTimeInSeconds":86400,"ValueInPercentages":150,
        "Resources":[{"ItemData":"","ResourceAmount":500,"resourceType":4},
                     {"ItemData":"ToolBox2","ResourceAmount":1,"resourceType":1}],
        "Badge":{"PrefabName":"Bundles/BundleBadge","IsTimerEnabled":true,"IsSticky":true}}]})");
    ASSERT_TRUE(rows.HasValue());
    const auto& list = rows.GetOrElse({});
    ASSERT_EQ(list.size(), 1U);
    const IBundleDataConfig& row = *list[0];
    EXPECT_EQ(row.Identifier(), "bundle_t1");
    EXPECT_EQ(row.GetId(), "bundle_t1");
    EXPECT_EQ(row.Tier(), 1);
    EXPECT_EQ(row.UnlockLevel(), 8);
    EXPECT_EQ(row.CharacterName(), "Tilda");
    EXPECT_TRUE(row.IsEnabled());
    EXPECT_EQ(row.LiveTimeInSeconds(), 86400);
    EXPECT_EQ(row.ValueInPercentages(), 150);
    ASSERT_EQ(row.Resources().size(), 2U);
    EXPECT_EQ(row.Resources()[1].ItemData, "ToolBox2");
    // The number 1 in the document's second resource reads as Kind::Item.
    EXPECT_EQ(row.Resources()[1].resourceType, Kind::Item);
    // Turning the option into a plain pointer lets one ASSERT_NE stop the test before the badge is
    // dereferenced.
    const auto badge = row.Badge().GetOrElse(nullptr);
    ASSERT_NE(badge, nullptr);
    // The names differ between document and interface: PrefabName is read back through
    // TemplateName, and IsTimerEnabled through IsEnabled.
    EXPECT_EQ(badge->TemplateName().GetOrElse(""), "Bundles/BundleBadge");
    EXPECT_TRUE(badge->IsEnabled());
    EXPECT_TRUE(badge->IsSticky());
}

// A null Badge gives no badge at all, while an object gives one even when it has no PrefabName.
// The template name is then an option without a value.
TEST_F(BundleConfigTest, ABadgeIsOnlyWhatTheRowSays) {
    struct Case {
        const char* badge;
        bool present;
        bool named;
        bool enabled;
    };
    for (const Case& c : std::vector<Case>{
             {"", false, false, false},
             {R"(,"Badge":null)", false, false, false},
             {R"(,"Badge":{"IsTimerEnabled":true})", true, false, true},
             {R"(,"Badge":{"PrefabName":"Bundles/BundleBadge","IsTimerEnabled":false})", true, true, false},
         }) {
        SCOPED_TRACE(c.badge);
        // The case's fragment brings its own leading comma, so it follows the identifier directly:
        // the second case becomes {"BundleData":[{"Identifier":"b","Badge":null}]}.
        const auto rows =
            BoundRows(std::string(R"({"BundleData":[{"Identifier":"b")") + c.badge + "}]}").GetOrElse({});
        ASSERT_EQ(rows.size(), 1U);
        const auto badge = rows[0]->Badge().GetOrElse(nullptr);
        ASSERT_EQ(badge != nullptr, c.present);
        if (badge) {
            EXPECT_EQ(badge->TemplateName().HasValue(), c.named);
            EXPECT_EQ(badge->IsEnabled(), c.enabled);
            // No case's document mentions IsSticky, so this checks that it is false when absent.
            EXPECT_FALSE(badge->IsSticky());
        }
    }
}

TEST_F(BundleConfigTest, ARowThatDoesNotReadIsSkippedWithItsErrorAndAMissingTableIsNone) {
    const auto rows = BoundRows(
        R"({"BundleData":[{"Identifier":"a"},{"Identifier":"b","Tier":"high"},{"Identifier":"c"}]})");
    const auto& list = rows.GetOrElse({});
    // Row "b" has a string where Tier needs a number. It alone is dropped, and the rows on both
    // sides keep their order.
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0]->Identifier(), "a");
    EXPECT_EQ(list[1]->Identifier(), "c");
    // The three levels are added up, so the test asks for some report of the bad row without
    // fixing its severity.
    EXPECT_GE(logs->Count(LogType::Error) + logs->Count(LogType::Exception) + logs->Count(LogType::Warning),
              1);

    // A missing table and an empty one are different results: the first has no value, the second
    // holds a list of no rows.
    EXPECT_FALSE(BoundRows("{}").HasValue());
    EXPECT_TRUE(BoundRows(R"({"BundleData":[]})").HasValue());
}

TEST_F(BundleConfigTest, TheSettingsAreAnOptionalMemberOfTheGlobalRow) {
    const auto settings = BoundSettings(R"({"GlobalData":[{"BundleSettings":{"BundlesUnlockLevel":8,
        "ReappearIntervalSeconds":3600,"PopupCooldownSeconds":1800,"BundleDownSellTime":[60,120]}}]})")
                              .GetOrElse(nullptr);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->BundlesUnlockLevel(), 8);
    EXPECT_EQ(settings->ReappearIntervalSeconds(), 3600);
    EXPECT_EQ(settings->PopupCooldownSeconds(), 1800);
    EXPECT_EQ(settings->BundleDownSellTime(), (std::vector<int32_t>{60, 120}));

    // An empty BundleSettings object still counts as settings, with an empty down-sell list. Only
    // a missing or null member, checked below, gives none.
    const auto bare = BoundSettings(R"({"GlobalData":[{"BundleSettings":{}}]})").GetOrElse(nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->BundleDownSellTime().empty());

    EXPECT_FALSE(BoundSettings(R"({"GlobalData":[{}]})").HasValue());
    EXPECT_FALSE(BoundSettings(R"({"GlobalData":[{"BundleSettings":null}]})").HasValue());
}

TEST_F(BundleConfigTest, TheShippedSettingsOfferBundlesFromLevelEight) {
    const std::string shipped = ShippedDocument();
    // Stops here when there is no document text, which would otherwise show up only as missing
    // settings.
    ASSERT_FALSE(shipped.empty());
    const auto settings = BoundSettings(shipped).GetOrElse(nullptr);
    ASSERT_NE(settings, nullptr);
    // BundleControllerFixture::SetUp writes these same four settings by hand, so a change to the
    // shipped values means looking at that method too.
    EXPECT_EQ(settings->BundlesUnlockLevel(), 8);
    EXPECT_EQ(settings->ReappearIntervalSeconds(), 3600);
    EXPECT_EQ(settings->PopupCooldownSeconds(), 1800);
    EXPECT_EQ(settings->BundleDownSellTime(), (std::vector<int32_t>{86400, 86400, 86400}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Bundle
