/*
 * Cross-checks the content files a build ships with. SetUp loads the main config through the real
 * task loader and gathers two lookup sets, item names and task ids. The tests then walk the tasks,
 * level unlocks, chain settings, localization table and sprite catalog, and look up each name they
 * mention in those sets or in another content file. Failures print the offending id or row, so one
 * run lists the broken references together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Platform/Json/JsonValue.h"
#include "Platform/Localization/LanguageSource.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Json::JsonValue;

std::string ReadContent(const std::string& name) {
    // The content folder is found under QUILL_SOURCE_DIR, or under the working directory when that
    // is unset. A file that cannot be opened gives an empty string here, so the failure shows only
    // where the caller parses or imports the text.
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") / "content" / name);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The shipped tasks against the shipped items, cast, chain settings and texts: a fault here is a task
// the player can never finish, or a card without words.
class ShippedTasksTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        config = JsonValue::parse(ReadContent("game-config.json"));
        const JsonValue& rows = config.at("TaskData");
        tasks = TaskDataAssets::FromRows({rows.begin(), rows.end()});
        for (const JsonValue& item : config.at("ItemData")) {
            // An item row without an Identifier is known by its Type instead, and tasks must refer
            // to it by that name.
            const std::string id = item.value("Identifier", "");
            items.insert(id.empty() ? item.value("Type", "") : id);
        }
        for (const auto& task : tasks.Assets) {
            ids.insert(task->GetId());
        }
    }

    JsonValue config;
    TaskDataAssets tasks;
    std::set<std::string> items;
    std::set<std::string> ids;
};

TEST_F(ShippedTasksTest, EveryRowLoadsAndNamesOnlyKnownItemsTasksAndCharacters) {
    // The tasks were loaded in SetUp, so this comes first: a message logged during loading fails
    // the test before the references are looked at.
    EXPECT_TRUE(Logs().Entries().empty());
    // With no tasks loaded the loops below would pass without checking anything.
    ASSERT_FALSE(tasks.Assets.empty());
    const JsonValue cast = JsonValue::parse(ReadContent("Resources/CharacterConfig.json"));
    std::set<std::string> characters;
    for (const JsonValue& row : cast.at("characterSettings")) {
        characters.insert(row.at("Name").get<std::string>());
    }
    for (const auto& task : tasks.Assets) {
        const std::string& id = task->GetId();
        EXPECT_TRUE(characters.contains(task->characterName)) << id << ": " << task->characterName;
        EXPECT_FALSE(task->WantedItems().empty()) << id;
        for (const auto* list : {&task->WantedItems(), &task->Rewards()}) {
            for (const std::string& item : *list) {
                EXPECT_TRUE(items.contains(item)) << id << ": " << item;
            }
        }
        for (const auto* list : {&task->Unlocks(), &task->Blockers()}) {
            for (const std::string& other : *list) {
                EXPECT_TRUE(ids.contains(other)) << id << ": " << other;
            }
        }
    }
    for (const JsonValue& level : config.at("LevelUpData")) {
        // TaskUnlocks is optional; a level without it contributes an empty list.
        for (const JsonValue& unlock : level.value("TaskUnlocks", JsonValue::array())) {
            EXPECT_TRUE(ids.contains(unlock.get<std::string>())) << unlock;
        }
    }
    const JsonValue chains = JsonValue::parse(ReadContent("Resources/TaskChainConfig.json"));
    for (const JsonValue& setting : chains.at("TaskChainSettings")) {
        // A chain setting names a chain and not a task, so the check is made on the chain's first
        // level: "TildaRenovates" needs a task "TildaRenovates1". A chain whose numbering does not
        // begin at 1 would fail here.
        EXPECT_TRUE(ids.contains(setting.at("TaskType").get<std::string>() + "1")) << setting;
        EXPECT_TRUE(characters.contains(setting.at("CharacterName").get<std::string>())) << setting;
    }
}

TEST_F(ShippedTasksTest, EveryTaskHasItsThreeTextsInEveryLanguage) {
    Platform::Localization::LanguageSource table;
    ASSERT_TRUE(table.ImportCsv(ReadContent("localization.csv")));
    for (const auto& task : tasks.Assets) {
        for (const char* sub : {"Title", "Request", "Thanks"}) {
            // The term comes from the game's own id builder, so a change to the naming rule is
            // tested against the table without editing this test.
            const std::string term = Localization::LocalizationAggregate::GetTaskDataId(task.get(), sub);
            for (const auto& language : table.Languages()) {
                EXPECT_TRUE(table.GetTranslation(term, language.code).has_value())
                    << term << " " << language.code;
            }
        }
    }
}

// A card on the renovation view shows its task's picture from this catalog; a task without one logs a
// miss each time its card is drawn.
TEST_F(ShippedTasksTest, EveryTaskHasItsPictureInTheRenovationCatalogAndEachPictureIsArt) {
    const JsonValue catalog =
        JsonValue::parse(ReadContent("Resources/SpriteCatalogs/VisualProgressionSpriteCatalog.json"));
    const JsonValue art = JsonValue::parse(ReadContent("sprites/sprites.json")).at("sprites");
    std::set<std::string> keys;
    // The two directions differ: each catalog entry must point at existing art, and below each
    // task id must have an entry. Catalog keys that match no task are allowed.
    for (const JsonValue& entry : catalog.at("Catalog")) {
        keys.insert(entry.at("Key").get<std::string>());
        EXPECT_TRUE(art.contains(entry.at("Sprite").get<std::string>())) << entry;
    }
    for (const std::string& id : ids) {
        EXPECT_TRUE(keys.contains(id)) << id;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
