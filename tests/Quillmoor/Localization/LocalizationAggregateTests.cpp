/*
 * Checks how term keys are built from items, shop entries and tasks, and how texts and languages
 * are looked up. The key builders need no table and are tested as plain functions. The lookup
 * tests use the localization fixture, since they need an imported table, a content file or the
 * captured logs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskLocalizationAttribute.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"

namespace Tarnwick::Quillmoor::Localization::Testing {
namespace {

using Gameplay::Tasks::TaskData;
using Gameplay::Tasks::TaskLocalizationAttribute;

TEST(LocalizationAggregateTest, ItemInfoAndShopTermsAreThePartsJoinedAsGiven) {
    Gameplay::Data::ItemData item;
    item.SetType("A");
    item.SetLevel(1);
    item.Identifier = "B";
    EXPECT_EQ(LocalizationAggregate::GetItemNameTID(&item), "Items/A/B/Name");
    // The sub id is joined as it is: its spaces are neither trimmed nor replaced.
    EXPECT_EQ(LocalizationAggregate::GetItemDataId(&item, " Odd "), "Items/A/B/ Odd ");
    EXPECT_EQ(LocalizationAggregate::GetItemChainId("A"), "Items/A/ChainName");
    EXPECT_EQ(LocalizationAggregate::GetItemChainDescriptionTerm("A"), "Items/A/Description");
    EXPECT_EQ(LocalizationAggregate::GetItemInfoId("RevertTitle"), "InfoTexts/ItemInfos/RevertTitle");
    EXPECT_EQ(LocalizationAggregate::GetShopItemId("x"), "Popups/Shop/Items/x");
    EXPECT_EQ(LocalizationAggregate::GetShopCategory("Daily"), "Popups/Shop/Categories/Daily");
}

TEST(LocalizationAggregateTest, NoItemAndNoTaskGiveTheEmptyText) {
    EXPECT_EQ(LocalizationAggregate::GetItemDataId(nullptr, "Name"), "");
    EXPECT_EQ(LocalizationAggregate::GetItemNameTID(nullptr), "");
    EXPECT_EQ(LocalizationAggregate::GetTaskDataId(nullptr, "Title"), "");
}

// "TildaRenovates2", with a localisation attribute when `texts` are given.
TaskData Task(bool enabled, std::vector<std::string> texts = {}) {
    TaskData task;
    task.SetType("TildaRenovates");
    task.SetLevel(2);
    // Without texts the task gets no attribute at all, and `enabled` has no effect. With texts
    // there must be three, in the order title, request, thanks; at() throws on a shorter list.
    if (!texts.empty()) {
        auto attribute = std::make_shared<TaskLocalizationAttribute>();
        attribute->SetIsEnabled(enabled);
        attribute->Title = texts.at(0);
        attribute->Request = texts.at(1);
        attribute->Thanks = texts.at(2);
        task.TaskLocalizationAttribute = std::move(attribute);
    }
    return task;
}

TEST(LocalizationAggregateTest, AnEnabledTaskAttributeAnswersItsThreeTextsAndNothingElse) {
    // The request is only spaces and the thanks text is empty. Both come back as the empty text;
    // an enabled attribute does not fall back to the key for them.
    const TaskData task = Task(true, {"Fix the roof", "  ", ""});
    const struct {
        const char* subId;
        const char* expected;
    } cases[] = {
        {"Title", "Fix the roof"},
        {"Request", ""},
        {"Thanks", ""},
        {"title", "Tasks/TildaRenovates/TildaRenovates2/title"},
        {"Name", "Tasks/TildaRenovates/TildaRenovates2/Name"},
    };
    // Sub ids are matched with their case: "Title" gives the attribute's text, while "title" is
    // unknown to it and gives the built key, just as "Name" does.
    for (const auto& c : cases) {
        EXPECT_EQ(LocalizationAggregate::GetTaskDataId(&task, c.subId), c.expected) << c.subId;
    }
}

TEST(LocalizationAggregateTest, ADisabledOrMissingTaskAttributeGivesTheBuiltKey) {
    const TaskData disabled = Task(false, {"Fix the roof", "Please", "Thanks!"});
    // No texts, so this task has no attribute, whereas the one above has a full one that is
    // switched off. Both must give the same keys.
    const TaskData none = Task(false);
    for (const TaskData* task : {&disabled, &none}) {
        EXPECT_EQ(LocalizationAggregate::GetTaskDataId(task, "Title"),
                  "Tasks/TildaRenovates/TildaRenovates2/Title");
        EXPECT_EQ(LocalizationAggregate::GetTaskDataId(task, "Thanks"),
                  "Tasks/TildaRenovates/TildaRenovates2/Thanks");
    }
}

// Adds nothing to the fixture; it gives the tests that need a table or logs a suite name of their
// own.
class LocalizationAggregateLookupTest : public LocalizationFixture {};

TEST_F(LocalizationAggregateLookupTest, AMissingTermIsTheEmptyTextWithoutALog) {
    ImportTable();
    const LocalizationAggregate aggregate;
    // Cleared after the import, so that the check at the end sees only what the two lookups log.
    Logs().Clear();
    EXPECT_EQ(aggregate.GetLocalizedStringById("Greeting"), "Hello");
    // The aggregate stays silent here, unlike the controller's GetLocalizedStringAsOption, which
    // warns about a missing term.
    EXPECT_EQ(aggregate.GetLocalizedStringById("No/Such/Term"), "");
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(LocalizationAggregateLookupTest, TheShippedTableIsReadForItsHeaderAndLanguages) {
    // The German heading holds a comma inside quotes, and the header ends in CRLF while the row
    // ends in LF alone.
    WriteContent("localization.csv", "Key,Type,Desc,English [en],\"German, formal [de]\"\r\nA,Text,,a,b\n");
    // The header comes back raw, up to the line feed: the quotes and the carriage return stay in
    // it.
    EXPECT_EQ(LocalizationAggregate::GetDefinionLine(),
              "Key,Type,Desc,English [en],\"German, formal [de]\"\r");
    // Here the header is parsed: the first three columns are skipped, the quotes are gone and the
    // quoted comma does not split the German name in two.
    EXPECT_EQ(LocalizationAggregate::GetLocalizedLanguages(),
              (std::vector<std::string>{"English [en]", "German, formal [de]"}));
}

TEST_F(LocalizationAggregateLookupTest, AMissingShippedTableIsNoneWithOneError) {
    EXPECT_FALSE(LocalizationAggregate::GetCSV().HasValue());
    // Counted before GetLocalizedLanguages is called, so the single error belongs to GetCSV alone.
    EXPECT_EQ(LogsContaining("localization.csv"), 1);
    EXPECT_TRUE(LocalizationAggregate::GetLocalizedLanguages().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Localization::Testing
