/*
 * Checks the table that maps ad placements to ad units for each platform. Fixture tests write
 * their own table into a temporary place in the content folder and load it through the normal
 * resource path, including broken and absent ones. A last test reads the table in the source tree
 * and checks that it has each expected placement once for the current platform.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>

#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Engine/LogType.h"
#include "Quillmoor/Advertisement/AdMob/AdMobPlacementConfig.h"
#include "Quillmoor/Advertisement/AdPlacementsConstants.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Advertisement {
namespace {

using Platform::Engine::LogType;

class AdMobPlacementConfigTest : public Platform::Testing::EngineFixture {
protected:
    // Puts the table where Load will look for it, creating the folders first and replacing any
    // earlier text. The stream is a temporary, so the file is written and closed when the
    // statement ends.
    void WriteResource(const std::string& text) {
        const auto file = ContentDir() / "Resources" / "Ads" / "AdMobPlacementConfig.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
};

TEST_F(AdMobPlacementConfigTest, OnlyTheRunningPlatformsEntriesTakePartInOrder) {
    WriteResource(R"({"AdMobPlacements": [
        {"AdUnitName": "rewardedVideoPopBubble", "AdUnitId": "android/pop", "Platform": "Android"},
        {"AdUnitName": "rewardedVideoPopBubble", "AdUnitId": "local/pop", "Platform": "LinuxPlayer"},
        {"AdUnitName": "rewardedVideoEnergyFill", "AdUnitId": "local/energy", "Platform": "LinuxPlayer"}]})");
    const auto config = AdMobPlacementConfig::Load(AdMobPlacementConfig::ResourcePath);
    // Loading keeps the rows of all platforms; the choice is made later, in EntriesFor.
    ASSERT_EQ(config.AdMobPlacements.size(), 3U);
    const auto entries = config.EntriesFor("LinuxPlayer");
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].AdUnitId, "local/pop");
    EXPECT_EQ(entries[1].AdUnitName, "rewardedVideoEnergyFill");
    // A platform with no rows gives an empty list and logs no exception.
    EXPECT_TRUE(config.EntriesFor("iPhonePlayer").empty());
    EXPECT_EQ(Logs().Count(LogType::Exception), 0);
}

TEST_F(AdMobPlacementConfigTest, UnreadableOrMissingTableGivesNoPlacementsAndOneError) {
    // JSON that is cut off, a number in place of the array, and null for no file at all.
    for (const char* text :
         std::initializer_list<const char*>{"{\"AdMobPlacements\": [", "{\"AdMobPlacements\": 3}", nullptr}) {
        // Log and folder are cleared on each pass, so the one exception belongs to this text and
        // the null case does not find the file before it.
        Logs().Clear();
        std::filesystem::remove_all(ContentDir() / "Resources" / "Ads");
        if (text != nullptr) {
            WriteResource(text);
        }
        const auto config = AdMobPlacementConfig::Load(AdMobPlacementConfig::ResourcePath);
        // The null case needs a word of its own, since a null char pointer must not be streamed.
        EXPECT_TRUE(config.AdMobPlacements.empty()) << (text ? text : "missing");
        EXPECT_EQ(Logs().Count(LogType::Exception), 1) << (text ? text : "missing");
    }
}

// The shipped table serves every placement once on this platform, as "local/<placement>".
TEST(AdMobPlacementShippedTable, EveryPlacementOnceOnThisPlatform) {
    // The table is found through an environment variable; without it the test is skipped, not
    // failed.
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    if (source == nullptr) {
        GTEST_SKIP() << "QUILL_SOURCE_DIR not set";
    }
    std::ifstream file(std::filesystem::path(source) / "content" / "Resources" / "Ads" /
                       "AdMobPlacementConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto entries =
        AdMobPlacementConfig::FromJson(text.str()).EntriesFor(Platform::Engine::DeviceInfo::Platform());
    // A multiset keeps duplicates, so a placement listed twice gives a count of 2.
    std::multiset<std::string> names;
    for (const auto& entry : entries) {
        names.insert(entry.AdUnitName);
        EXPECT_EQ(entry.AdUnitId, "local/" + entry.AdUnitName);
    }
    for (const auto name :
         {AdPlacementsConstants::EnergyRefill, AdPlacementsConstants::ShipmentRefresh,
          AdPlacementsConstants::FlashSaleRefresh, AdPlacementsConstants::PopBubble,
          AdPlacementsConstants::TeamsGiftingTimeSkip, std::string_view("rewardedVideoSpawnerRefill")}) {
        EXPECT_EQ(names.count(std::string(name)), 1U) << name;
    }
    // With each of the six names found once, a total of 6 leaves no room for an unexpected entry.
    EXPECT_EQ(names.size(), 6U);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Advertisement
