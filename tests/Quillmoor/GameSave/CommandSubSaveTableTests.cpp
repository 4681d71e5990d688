/*
 * Runs a table of save commands, each against its own empty save, and checks which top-level
 * sub-saves appear in the JSON afterwards. A row holds a name for failure messages, a factory for
 * the command and the keys it should create. The factories run inside the test loop, so no command
 * is built until its row is reached. A new command for one of these sub-saves needs a row here and
 * a change to the expected row count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/Commands/Board/MarkBoardSwitcherUnlockedCommand.h"
#include "Quillmoor/GameSave/Commands/Board/RemoveAllItemsCommand.h"
#include "Quillmoor/GameSave/Commands/Board/SetGameBoardCommand.h"
#include "Quillmoor/GameSave/Commands/Board/UnlockAreaCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddExperienceCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddGemsCommand.h"
#include "Quillmoor/GameSave/Commands/General/ContinueUnlimitedEnergyEffectCommand.h"
#include "Quillmoor/GameSave/Commands/General/ReduceEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/ResetEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/ResetGemsCommand.h"
#include "Quillmoor/GameSave/Commands/General/ResetGoldCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetGemsCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetInitializationStatusCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetLastEnergyTickCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetMaxEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/StartUnlimitedEnergyEffectCommand.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/Commands/GiftBox/CollectGiftCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/ClaimPromoCodeCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/DownloadPromoCodeCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/IncreaseSessionCountCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetApplicationSemanticVersionCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetDailySessionLength.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetDailySessionStartTime.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetFirstSessionStartTime.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetReportedRetentionDay.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/SubtractPlayerResourcesCommand.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

// The keys must list everything the command adds to an empty save; an empty list means that it
// must add nothing.
struct CommandCase {
    std::string name;
    std::function<std::shared_ptr<IGameSaveCommand>()> make;
    std::vector<std::string> createdKeys;
};

// Captures the arguments by value, so the factory can be called after Cases has returned and
// passes the same values each time. Args is deduced from the call, so a braced list can't be
// passed directly; that is why the slot vector in the table is spelled out with its type.
template <class T, class... Args>
std::function<std::shared_ptr<IGameSaveCommand>()> Make(Args... args) {
    return [=] { return std::make_shared<T>(args...); };
}

// One fixed moment used by the rows that need a time, so that no result depends on the clock.
const DateTime At(637'580'952'000'000'000, Platform::DateTimeKind::Utc);
// These are the JSON member names of the sub-saves, not class names, and are compared exactly,
// including case.
const std::vector<std::string> General{"generalSave"};
const std::vector<std::string> Resources{"playerResourcesSave"};
const std::vector<std::string> BoardKey{"boardSave"};
const std::vector<std::string> Gifts{"giftBoxSave"};
const std::vector<std::string> Metadata{"playerMetadataSave"};

// Every command of the save's own sub-saves, each made as a feature would make it.
std::vector<CommandCase> Cases() {
    using namespace PlayerResources;
    using namespace GiftBox;
    using namespace PlayerMetadata;
    // The expected keys don't depend on whether a command finds anything to do. CollectGift has no
    // gift to take and still creates the gift box, because its sub-save is created before its body
    // runs. RemoveAllItems is the one row with no keys: it looks through board, gift box and
    // backpack and edits only those that exist.
    return {
        {"AddCoins", Make<AddCoinsCommand>(5), General},
        {"AddGems", Make<AddGemsCommand>(5), General},
        {"AddEnergy", Make<AddEnergyCommand>(5), General},
        {"AddExperience", Make<AddExperienceCommand>(5), General},
        {"ReduceEnergy", Make<ReduceEnergyCommand>(5), General},
        {"SetCoins", Make<SetCoinsCommand>(5), General},
        {"SetGems", Make<SetGemsCommand>(5), General},
        {"SetEnergy", Make<SetEnergyCommand>(5), General},
        {"SetMaxEnergy", Make<SetMaxEnergyCommand>(5), General},
        {"ResetGold", Make<ResetGoldCommand>(), General},
        {"ResetGems", Make<ResetGemsCommand>(), General},
        {"ResetEnergy", Make<ResetEnergyCommand>(), General},
        {"SetInitializationStatus", Make<SetInitializationStatusCommand>(true), General},
        {"SetLastEnergyTick", Make<SetLastEnergyTickCommand>(Tarnwick::Common::Option<DateTime>(At)),
         General},
        {"StartUnlimitedEnergyEffect", Make<StartUnlimitedEnergyEffectCommand>(At), General},
        {"ContinueUnlimitedEnergyEffect", Make<ContinueUnlimitedEnergyEffectCommand>(60), General},
        {"AddPlayerResources", Make<AddPlayerResourcesCommand>(std::string("CUR_Wood"), 5), Resources},
        {"SubtractPlayerResources", Make<SubtractPlayerResourcesCommand>(std::string("x"), 5), Resources},
        {"SetGameBoard", Make<SetGameBoardCommand>(std::vector<SetGameBoardCommand::Slot>(2)), BoardKey},
        {"UnlockArea", Make<UnlockAreaCommand>(2), BoardKey},
        {"MarkBoardSwitcherUnlocked", Make<MarkBoardSwitcherUnlockedCommand>(), BoardKey},
        {"AddGift", Make<AddGiftCommand>(std::string("A"), true), Gifts},
        {"CollectGift", Make<CollectGiftCommand>(), Gifts},
        {"RemoveAllItems", Make<RemoveAllItemsCommand>(std::string("A")), {}},
        {"IncreaseSessionCount", Make<IncreaseSessionCountCommand>(), Metadata},
        {"SetFirstSessionStartTime", Make<SetFirstSessionStartTime>(At), Metadata},
        {"SetDailySessionStartTime", Make<SetDailySessionStartTime>(At), Metadata},
        {"SetDailySessionLength", Make<SetDailySessionLength>(TimeSpan::FromSeconds(1)), Metadata},
        {"SetReportedRetentionDay", Make<SetReportedRetentionDay>(3), Metadata},
        {"SetApplicationSemanticVersion", Make<SetApplicationSemanticVersionCommand>(std::string("1.2.3")),
         Metadata},
        {"DownloadPromoCode", Make<DownloadPromoCodeCommand>(std::string("X")), Metadata},
        {"ClaimPromoCode", Make<ClaimPromoCodeCommand>(std::string("X"), At), Metadata},
    };
}

// Works on the written JSON and not on the save object, so it reports what would actually be
// stored. A sub-save with default content still counts, since it is written as an empty object or
// with its default members.
std::vector<std::string> TopLevelKeys(const PlayerSave& save) {
    std::vector<std::string> keys;
    // The ordered variant keeps members in the order they were written, whereas the plain json
    // type would sort them by key. The parsed document needs a name of its own, because items()
    // only refers to it and a temporary would be gone before the loop body ran.
    const auto document = nlohmann::ordered_json::parse(SaveConverter::ToJson(save));
    for (const auto& [key, value] : document.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(SaveCommandsOnAnEmptyDocumentTest, EachCreatesOnlyItsOwnSubSave) {
    const auto cases = Cases();
    // Guards against a row being dropped unnoticed, which the loop alone would pass over in
    // silence. Adding or removing a row means changing this number.
    ASSERT_EQ(cases.size(), 32u);
    for (const CommandCase& c : cases) {
        // A new save for each row, since a sub-save left by one command would show up in the keys
        // of the next.
        PlayerSave save;
        // The pointer returned by the factory is a temporary that lives until the end of this
        // statement, long enough for the command to run.
        Tests::Apply(*c.make(), save);
        // Whole lists are compared, so an extra sub-save fails the row just as a missing one does.
        // The check isn't fatal, so the remaining rows still run, and the name tells which one
        // failed.
        EXPECT_EQ(TopLevelKeys(save), c.createdKeys) << c.name;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
