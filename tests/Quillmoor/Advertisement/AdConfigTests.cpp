/*
 * Checks how advertisement rows are read from JSON and looked up by identifier. The helpers turn a
 * JSON array into a table and unwrap options, and the tests then ask the lookup functions or a
 * single row. A row counts only if it is the first with its identifier and is enabled, and its
 * placement name and limit are options that stay empty when blank or switched off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Advertisement/AdConfig.h"
#include "Quillmoor/Advertisement/AdConfigExtensions.h"

namespace Tarnwick::Quillmoor::Advertisement {
namespace {

// Builds a table from a JSON array, keeping the order of the rows, since the lookup depends on
// which comes first. Text that cannot be read fails the test and is printed.
AdConfigTable Rows(const std::string& json) {
    auto read = Platform::Json::FromJson<std::vector<AdConfig>>(json);
    EXPECT_TRUE(read.Ok()) << json;
    std::vector<std::shared_ptr<const IAdConfig>> rows;
    for (auto& row : read.Value()) {
        rows.push_back(std::make_shared<AdConfig>(std::move(row)));
    }
    return AdConfigTable(std::move(rows));
}

// Unwraps an option. An empty one fails the test and gives a default T, which is null for a
// pointer, so tests assert HasValue before they dereference the result.
template <class T>
T Get(const Common::Option<T>& option) {
    EXPECT_TRUE(option.HasValue());
    return option.GetOrElse(T{});
}

// Holds only the limit member; the tests add "}]" after it to close the row and the array.
constexpr const char* kLimit = R"("Limit": {"IsEnabled": true, "CooldownDurationSeconds": 1800})";

TEST(AdConfigLookup, FirstRowOfTheIdentifierDecidesEvenWhenDisabled) {
    // The second row is enabled and complete, yet the lookup must not fall through to it.
    const auto rows = Rows(std::string(R"([{"Identifier": "adconfig:spawnerrefill", "IsEnabled": false,
        "PlacementName": "a"}, {"Identifier": "adconfig:spawnerrefill", "IsEnabled": true,
        "PlacementName": "b", )") +
                           kLimit + "}]");
    EXPECT_FALSE(AdConfigExtensions::GetSpawnerRefillConfig(rows).HasValue());
}

TEST(AdConfigLookup, EnabledRowIsFoundByExactIdentifier) {
    // The wanted row is second, so it has to be found by its identifier and not by position.
    const auto rows = Rows(std::string(R"([{"Identifier": "other", "IsEnabled": true, "PlacementName": "x"},
        {"Identifier": "adconfig:spawnerrefill", "IsEnabled": true, "PlacementName": "rewardedVideoSpawnerRefill", )") +
                           kLimit + "}]");
    const auto found = AdConfigExtensions::GetSpawnerRefillConfig(rows);
    ASSERT_TRUE(found.HasValue());
    const auto row = Get(found);
    EXPECT_EQ(Get(row->PlacementName()), "rewardedVideoSpawnerRefill");
    ASSERT_TRUE(row->Limit().HasValue());
    EXPECT_EQ(Get(row->Limit())->CooldownDuration(), Platform::TimeSpan::FromSeconds(1800));
    // The same identifier in capitals finds nothing, so the comparison is case-sensitive.
    EXPECT_FALSE(AdConfigExtensions::GetConfigWithIdentifier(rows, "ADCONFIG:SPAWNERREFILL").HasValue());
}

TEST(AdConfigLookup, NoTableGivesNothing) {
    // A table made without rows and one read from an empty array both give an empty option.
    EXPECT_FALSE(AdConfigExtensions::GetSpawnerRefillConfig(AdConfigTable()).HasValue());
    EXPECT_FALSE(AdConfigExtensions::GetConfigWithIdentifier(Rows("[]"), "any").HasValue());
}

TEST(AdConfigRow, BlankPlacementNamesAreNone) {
    for (const char* name : {"", "   ", "\t\n"}) {
        AdConfig row;
        row.SetPlacementName(name);
        EXPECT_FALSE(row.PlacementName().HasValue()) << "'" << name << "'";
    }
    AdConfig named;
    named.SetPlacementName(" rewardedVideoPopBubble");
    // Blank names become none, but a real name is kept as it is, leading space included.
    EXPECT_EQ(Get(named.PlacementName()), " rewardedVideoPopBubble");
}

TEST(AdConfigRow, LimitOnlyWhenPresentAndEnabled) {
    struct Case {
        const char* json;
        bool hasLimit;
    };
    // The limit's own switch decides, not its duration: an enabled limit of 0 seconds is still
    // present, while a disabled one of 60 is not.
    for (
        const Case& c : std::vector<Case>{
            {R"([{"Identifier": "a", "IsEnabled": true}])", false},
            {R"([{"Identifier": "a", "IsEnabled": true, "Limit": {"IsEnabled": false, "CooldownDurationSeconds": 60}}])",
             false},
            {R"([{"Identifier": "a", "IsEnabled": true, "Limit": {"IsEnabled": true, "CooldownDurationSeconds": 0}}])",
             true},
        }) {
        const auto row = AdConfigExtensions::GetConfigWithIdentifier(Rows(c.json), "a");
        ASSERT_TRUE(row.HasValue()) << c.json;
        EXPECT_EQ(Get(row)->Limit().HasValue(), c.hasLimit) << c.json;
    }
    // A null row becomes an empty option, not an option that holds null.
    EXPECT_FALSE(AdConfigExtensions::ToInterfaceOption(nullptr).HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Advertisement
