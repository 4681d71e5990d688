/*
 * Checks how the gifting configuration is read from the game's JSON document and which values its
 * extension readers give. A test writes a document, or leaves the table out, and then calls
 * Bound(), which installs the gifting bindings in a new container and resolves the optional
 * configuration. The readers take that option whether or not it holds a row, which is how a
 * missing table and a missing key come to give different results.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingConfigOptionExtensions.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingInstaller.h"
#include "Support/GameConfigFixture.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using Extensions = TeamsGiftingConfigOptionExtensions;

class TeamsGiftingConfigTest : public Platform::Testing::GameConfigFixture {
protected:
    // The gifting configuration as the installer binds it over the document written so far.
    Extensions::ConfigOption Bound() {
        // Write the document before calling this: the option is resolved here from a new
        // container, and the tests keep the copy they get.
        auto container = NewContainer();
        container->Install<TeamsGiftingInstaller>();
        return *container->Resolve<Config::ContainerBindingExtensions::ConfigOption<ITeamsGiftingConfig>>();
    }
};

TEST_F(TeamsGiftingConfigTest, WithoutTheTableGiftingIsOffAndTheReadersGiveTheirDefaults) {
    const auto config = Bound();

    EXPECT_FALSE(config.HasValue()) << "off, and no decay time to ask with";
    EXPECT_EQ(Extensions::GetHelpCooldownTime(config).Ticks(), Platform::TimeSpan(8, 0, 0).Ticks());
    EXPECT_EQ(Extensions::GetSkipCooldownGemAmount(config), 100);
    EXPECT_EQ(Extensions::GetHelpingCoinsReward(config), 3);
    EXPECT_FALSE(Extensions::IsSkipCooldownWithAdsEnabled(config));
}

TEST_F(TeamsGiftingConfigTest, APresentRowIsTakenAsWrittenAndAKeyItLacksReadsZero) {
    WriteDocument(R"({"TeamsGiftingConfig":[{"IsEnabled":true,"HelpDecayTimeSeconds":7200,
        "HelpCooldownTimeSeconds":60}, {"IsEnabled":false}]})");
    const auto config = Bound();

    // GetOrElse(nullptr) turns an absent row into a null pointer, so the ASSERT has to come before
    // the first dereference.
    const auto row = config.GetOrElse(nullptr);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->IsEnabled()) << "the first row";
    // 7200 seconds are two hours, and the 60 seconds of the cooldown are one minute.
    EXPECT_EQ(row->HelpDecayTime().Ticks(), Platform::TimeSpan(2, 0, 0).Ticks());
    EXPECT_EQ(Extensions::GetHelpCooldownTime(config).Ticks(), Platform::TimeSpan(0, 1, 0).Ticks());
    EXPECT_EQ(Extensions::GetHelpingCoinsReward(config), 0) << "not the default of a missing table";
    EXPECT_EQ(Extensions::GetSkipCooldownGemAmount(config), 0);
    EXPECT_FALSE(Extensions::IsSkipCooldownWithAdsEnabled(config));
}

TEST_F(TeamsGiftingConfigTest, TheShippedRowSwitchesGiftingOnWithADayToHelpAndEightHoursBetweenAsks) {
    const std::string shipped = ShippedDocument();
    if (shipped.empty()) {
        // GTEST_SKIP leaves the test at once, so an empty text is never written as the document.
        GTEST_SKIP() << "QUILL_SOURCE_DIR is not set";
    }
    WriteDocument(shipped);
    const auto config = Bound();

    const auto row = config.GetOrElse(nullptr);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->IsEnabled());
    EXPECT_TRUE(row->IsSkipCooldownWithAdsEnabled());
    EXPECT_EQ(row->HelpDecayTime().Ticks(), Platform::TimeSpan(24, 0, 0).Ticks());
    EXPECT_EQ(row->HelpCooldownTime().Ticks(), Platform::TimeSpan(8, 0, 0).Ticks());
    EXPECT_EQ(row->SkipCooldownGemAmount(), 100);
    EXPECT_EQ(row->HelpingCoinsReward(), 3);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
