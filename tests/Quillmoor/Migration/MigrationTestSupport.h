/*
 * Gives the migration tests a private preferences database, a captured log and small lookup
 * tables, together with short helpers to set keys and read them back. SetUp replaces state shared
 * by the whole process and TearDown puts it back, so a derived fixture that overrides either must
 * call the base version.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/JsonValue.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Migration::Tests {

// Preferences in a fresh temporary database, the log captured, and the migration resources registered
// with small test tables; all put back afterwards.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::PlayerPrefs::Open(folder_.Path() / "prefs.db");
        // Remembered before it is replaced, because TearDown hands it back.
        previousLogHandler_ = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs_);
        // Removes whatever was registered earlier, so the steps see only the tables below.
        Platform::Engine::Resources::Clear();
        RegisterResources();
    }
    void TearDown() override {
        Platform::Engine::Resources::Clear();
        Platform::Engine::Debug::SetLogHandler(previousLogHandler_);
        // The database is closed here, while the folder member still exists; the folder goes only
        // when the fixture is destroyed.
        Platform::Engine::PlayerPrefs::Close();
    }

    static void RegisterResources() {
        using Platform::Engine::Resources;
        Resources::RegisterText("Migration/Migrate_0_19_ItemNameLookup",
                                R"({"egg_pink":"PinkEgg1","tool_a":"Tool1"})");
        Resources::RegisterText("Migration/Migrate_0_19_TaskNameLookup", R"({"task_garden_1":"Garden1"})");
        // The two entries spell their fields in different case, so a reader must accept both. Cell
        // 70 lies beyond the board the step 6 test uses.
        Resources::RegisterText("Migration/Migrate_1_0_0_TeleportLocations",
                                R"([{"identifier":"TeleportToRight","oneDimensionalBoardIndex":4},)"
                                R"({"Identifier":"TeleportToLeft","OneDimensionalBoardIndex":70}])");
        Resources::RegisterText(
            "Migration/Migrate_1_0_1_RemoveExtraTeleportsAndReplaceWithDuplicatorsData",
            R"({"teleportLocations":[{"Identifier":"TeleportToRight","OneDimensionalBoardIndex":4}],)"
            R"("duplicatorItemBoardDefinition":{"Identifier":"Duplicator1","DecayInSeconds":3600}})");
        // Its own decay time, 60 seconds against 3600 above, keeps the two duplicator tables
        // distinguishable.
        Resources::RegisterText(
            "Migration/Migrate_1_1_0_RemoveExtraBackpacksAndReplaceWithDuplicatorsData",
            R"({"duplicatorItemBoardDefinition":{"Identifier":"Duplicator1","DecayInSeconds":60}})");
    }

    static void Set(std::string_view key, std::string_view value) {
        Platform::Engine::PlayerPrefs::SetString(key, value);
    }
    static void Set(std::string_view key, int value) { Platform::Engine::PlayerPrefs::SetInt(key, value); }
    static std::string Text(std::string_view key) {
        // The fallback makes a missing key differ from one that holds an empty text.
        return Platform::Engine::PlayerPrefs::GetString(key, "<absent>");
    }
    // A missing key reads as -999, a value the tests never store.
    static int Int(std::string_view key) { return Platform::Engine::PlayerPrefs::GetInt(key, -999); }
    static bool Has(std::string_view key) { return Platform::Engine::PlayerPrefs::HasKey(key); }
    // A legacy key's JSON, compact, for comparing whatever layout it was written in.
    static std::string Json(std::string_view key) {
        // A missing key yields "<absent>", which is no JSON, so it cannot pass for an empty list.
        return Platform::Json::JsonValue::parse(Text(key)).dump();
    }

    int Errors(std::string_view text = {}) const {
        // Counts entries logged as exceptions, not those of a plain error type.
        return logs_->Count(Platform::Engine::LogType::Exception, text);
    }
    int Warnings(std::string_view text = {}) const {
        return logs_->Count(Platform::Engine::LogType::Warning, text);
    }

    Platform::Testing::TempFolder folder_;
    // Shared with the engine's log handler, so a test can read or clear the entries while the code
    // under test is writing them.
    std::shared_ptr<Platform::Testing::LogCapture> logs_ = std::make_shared<Platform::Testing::LogCapture>();

private:
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previousLogHandler_;
};

}  // namespace Tarnwick::Quillmoor::Migration::Tests
