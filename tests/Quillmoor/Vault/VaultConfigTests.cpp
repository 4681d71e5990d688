/*
 * Feeds JSON documents through the same binding the game uses and checks the vault settings that
 * come out. Bound() writes a document, binds the table in a new container and returns an option,
 * which is empty when the table is absent or its row cannot be read.
 * VaultConfigExtensions::GetEnabledConfig then narrows that option to a vault that is switched on.
 * The last test runs the shipped document through the same path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/Vault/IVaultConfig.h"
#include "Quillmoor/Vault/VaultConfig.h"
#include "Quillmoor/Vault/VaultConfigExtensions.h"
#include "Support/GameConfigFixture.h"

namespace Tarnwick::Quillmoor::Vault {
namespace {

using ConfigOption = Config::ContainerBindingExtensions::ConfigOption<IVaultConfig>;

// Adjacent literals join into one document: a table is an array under its name, here with a single
// row. The durations are given in hours.
constexpr const char* TestTable =
    R"({"VaultConfig":[{"IsEnabled":true,"UnlockLevel":5,"RequiredMergesToCollectGems":3,)"
    R"("GemAmountPerCollect":10,"MinTargetAmount":20,"MaxTargetAmount":25,"ActiveDurationHours":72,)"
    R"("CooldownDurationAfterPurchaseHours":24,"CooldownDurationAfterTimeoutHours":12,)"
    R"("ProductIdentifier":"vault_offer"}]})";

class VaultConfigTest : public Platform::Testing::GameConfigFixture {
protected:
    // The settings as the vault's installer binds them, read from `document`.
    ConfigOption Bound(const std::string& document) {
        // The document is written before the container exists, so whichever later step reads the
        // table finds this text. Each call uses its own container, which lets a test call Bound()
        // repeatedly with different documents.
        WriteDocument(document);
        auto container = NewContainer();
        Config::ContainerBindingExtensions::BindConfig<IVaultConfig, VaultConfig>(*container,
                                                                                  VaultConfig::TableKey);
        // Returned by value, so the option and the config it shares outlive the local container.
        return *container->Resolve<ConfigOption>();
    }
};

TEST_F(VaultConfigTest, TheTableFillsEverySettingAndTheHoursBecomeSpans) {
    // GetOrElse(nullptr) turns an empty option into a null pointer, which the ASSERT stops on
    // before the settings are read.
    const auto config = Bound(TestTable).GetOrElse(nullptr);
    ASSERT_NE(config, nullptr);

    EXPECT_TRUE(config->IsEnabled());
    EXPECT_EQ(config->UnlockLevel(), 5);
    EXPECT_EQ(config->RequiredMergesToCollectGems(), 3);
    EXPECT_EQ(config->GemAmountPerCollect(), 10);
    EXPECT_EQ(config->MinTargetAmount(), 20);
    EXPECT_EQ(config->MaxTargetAmount(), 25);
    // 72 h * 3600 = 259200 s.
    EXPECT_EQ(config->ActiveDuration().TotalSeconds(), 259200.0);
    EXPECT_EQ(config->CooldownDurationAfterPurchase(), Platform::TimeSpan::FromHours(24));
    EXPECT_EQ(config->CooldownDurationAfterTimeout(), Platform::TimeSpan::FromHours(12));
    EXPECT_EQ(config->ProductIdentifier().GetOrElse(""), "vault_offer");
    EXPECT_TRUE(VaultConfigExtensions::GetEnabledConfig(Bound(TestTable)).HasValue());
}

TEST_F(VaultConfigTest, WithoutTheSwitchOnOrWithoutTheTableThereIsNoEnabledVault) {
    struct Case {
        const char* document;
        bool bound;
    };
    // In the first two cases the row is read, so the option has a value, and the missing or false
    // switch is what rules the vault out. In the third the table is absent, so there is no config
    // at all.
    for (const Case& c :
         std::vector<Case>{{R"({"VaultConfig":[{"UnlockLevel":5,"MinTargetAmount":20}]})", true},
                           {R"({"VaultConfig":[{"IsEnabled":false,"UnlockLevel":5}]})", true},
                           {R"({"VIPConfig":[{}]})", false}}) {
        const auto config = Bound(c.document);
        EXPECT_EQ(config.HasValue(), c.bound) << c.document;
        EXPECT_FALSE(VaultConfigExtensions::GetEnabledConfig(config).HasValue()) << c.document;
    }
}

TEST_F(VaultConfigTest, AMemberTheRowLeavesOutReadsAsZeroFalseOrNoProduct) {
    const auto config = Bound(R"({"VaultConfig":[{"IsEnabled":true}]})").GetOrElse(nullptr);
    ASSERT_NE(config, nullptr);

    // Zero is a legal reading here and raises no failure, so code that uses the settings can meet
    // a target or duration of 0 even in an enabled vault.
    EXPECT_EQ(config->UnlockLevel(), 0);
    EXPECT_EQ(config->MaxTargetAmount(), 0);
    EXPECT_EQ(config->ActiveDuration(), Platform::TimeSpan::Zero());
    // An absent product is an empty option, which callers can tell from a product with an empty
    // name.
    EXPECT_FALSE(config->ProductIdentifier().HasValue());
}

TEST_F(VaultConfigTest, ARowThatDoesNotReadSwitchesTheVaultOffWithTheErrorLogged) {
    // One member of the wrong type, a string for a number, discards the whole row: the valid
    // "IsEnabled":true does not survive it.
    const auto config = Bound(R"({"VaultConfig":[{"IsEnabled":true,"UnlockLevel":"five"}]})");

    EXPECT_FALSE(config.HasValue());
    EXPECT_EQ(logs->Count(Platform::Engine::LogType::Exception, "VaultConfig"), 1);
}

TEST_F(VaultConfigTest, HourCountsBeyondTheSpanSaturateInsteadOfWrapping) {
    const auto config =
        Bound(
            R"({"VaultConfig":[{"ActiveDurationHours":2147483647,"CooldownDurationAfterTimeoutHours":-2147483648}]})")
            .GetOrElse(nullptr);
    ASSERT_NE(config, nullptr);

    // The largest and smallest 32-bit hour counts end at the matching limit of the span. Wrapping
    // could flip the sign and turn a very long vault into one that is already over.
    EXPECT_EQ(config->ActiveDuration(), Platform::TimeSpan::MaxValue());
    EXPECT_EQ(config->CooldownDurationAfterTimeout(), Platform::TimeSpan::MinValue());
}

// The shipped settings play: a vault opens after the first levels, fills in reachable steps and can be
// bought before it is full.
TEST_F(VaultConfigTest, TheShippedSettingsAreEnabledAndConsistent) {
    const std::string shipped = ShippedDocument();
    ASSERT_FALSE(shipped.empty()) << "QUILL_SOURCE_DIR is not set";
    // A shipped table that is missing, unreadable or switched off gives null here and ends the
    // test.
    const auto config = VaultConfigExtensions::GetEnabledConfig(Bound(shipped)).GetOrElse(nullptr);
    ASSERT_NE(config, nullptr);

    // Most settings are held to bounds rather than exact values, so they can be tuned without
    // touching this test. The product identifier is fixed exactly.
    EXPECT_GT(config->UnlockLevel(), 1);
    EXPECT_GT(config->RequiredMergesToCollectGems(), 0);
    EXPECT_GT(config->GemAmountPerCollect(), 0);
    EXPECT_GT(config->MinTargetAmount(), 0);
    // Strictly greater, so that there is a stretch between the amount where the minimum is reached
    // and a full vault.
    EXPECT_GT(config->MaxTargetAmount(), config->MinTargetAmount());
    EXPECT_GT(config->ActiveDuration(), Platform::TimeSpan::FromHours(24));
    EXPECT_GT(config->CooldownDurationAfterPurchase(), Platform::TimeSpan::Zero());
    EXPECT_GT(config->CooldownDurationAfterTimeout(), Platform::TimeSpan::Zero());
    EXPECT_EQ(config->ProductIdentifier().GetOrElse(""), "vault_offer");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Vault
