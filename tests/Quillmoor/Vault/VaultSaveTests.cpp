/*
 * Checks how the vault part of a player save is read from JSON, changed by commands and written
 * back. The tests build a save from text with Read, run commands on it with Apply, and then look
 * at the written JSON through WrittenVault or at typed values through View. Reread sends a save
 * through its text form once more, so what View shows afterwards came from the JSON. Members at
 * their default value are left out when written, and the expected objects rely on that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyVaultSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/Vault/Commands/CollectGemsVaultCommand.h"
#include "Quillmoor/Vault/Commands/CreateNewVaultCommand.h"
#include "Quillmoor/Vault/Commands/EndWithoutPurchaseVaultCommand.h"
#include "Quillmoor/Vault/Commands/MarkLastPurchaseChanceSeenVaultCommand.h"
#include "Quillmoor/Vault/Commands/MarkMaxTargetReachedSeenVaultCommand.h"
#include "Quillmoor/Vault/Commands/MarkMinTargetReachedSeenVaultCommand.h"
#include "Quillmoor/Vault/Commands/MarkVaultPopupSeenVaultCommand.h"
#include "Quillmoor/Vault/Commands/PurchaseVaultCommand.h"
#include "Quillmoor/Vault/Commands/RecordMergeVaultCommand.h"

namespace Tarnwick::Quillmoor::Vault {
namespace {

using GameSave::PlayerSave;
using GameSave::SaveConverter;
using Json = nlohmann::ordered_json;
using Platform::DateTime;
using Platform::DateTimeKind;

const DateTime Start(2026, 12, 1, 9, 0, 0, 0, DateTimeKind::Utc);

std::shared_ptr<PlayerSave> Read(const std::string& json) {
    auto read = SaveConverter::FromJson(json);
    if (!read.Ok()) {
        throw std::runtime_error("test save does not read: " + read.Error().ToString());
    }
    return read.Value();
}

std::shared_ptr<PlayerSave> Reread(const PlayerSave& save) {
    return Read(SaveConverter::ToJson(save));
}

// The written vault sub-save, null when it is not written.
Json WrittenVault(const PlayerSave& save) {
    const Json document = Json::parse(SaveConverter::ToJson(save));
    // On a const JSON object operator[] must not be given a missing key, so contains has to be
    // asked first.
    return document.contains("vaultSave") ? document["vaultSave"] : Json();
}

// The cast selects the read-only accessor, as PlayerSave has another of the same name that allows
// changes. The local pointer is gone on return, so the reference relies on the save still holding
// this sub-save.
const IReadOnlyVaultSave& View(const PlayerSave& save) {
    const auto view = static_cast<const GameSave::IReadOnlyPlayerSave&>(save).VaultSave().GetOrElse(nullptr);
    if (!view) {
        throw std::runtime_error("no vault sub-save");
    }
    return *view;
}

void Apply(PlayerSave& save, GameSave::IGameSaveCommand&& command) {
    command.Execute(save);
}

TEST(VaultSaveTest, ANewVaultIsWrittenAsItsStartTimeAloneAndReplacesThePreviousOneWhole) {
    const auto save = Read(R"({"vaultSave":{"startTime":1,"endTime":2,"hasPurchased":true,)"
                           R"("collectedAmount":30,"futureMember":{"a":1}}})");

    // Nothing of the old vault remains, not even the unknown futureMember, whereas recording a
    // merge keeps unknown members.
    Apply(*save, CreateNewVaultCommand(Start));

    EXPECT_EQ(WrittenVault(*save), Json({{"startTime", Start.Ticks()}}));
    const auto reread = Reread(*save);
    EXPECT_EQ(View(*reread).StartTime().GetOrElse({}), Start);
    EXPECT_FALSE(View(*reread).EndTime().HasValue());
    EXPECT_FALSE(View(*reread).HasPurchased());
}

TEST(VaultSaveTest, ASaveWithoutAVaultHasNoneUntilTheFirstMergeCreatesOneWithoutAStart) {
    const auto save = Read("{}");
    ASSERT_FALSE(static_cast<const GameSave::IReadOnlyPlayerSave&>(*save).VaultSave().HasValue());

    Apply(*save, RecordMergeVaultCommand());

    // The merge creates the sub-save with its count alone. The controller tests show what follows
    // for a vault without a start: Update ends it and logs an exception.
    EXPECT_EQ(WrittenVault(*save), Json({{"mergeCount", 1}}));
    EXPECT_FALSE(View(*save).StartTime().HasValue());
}

TEST(VaultSaveTest, EachCommandChangesOnlyItsMembers) {
    struct Case {
        const char* name;
        std::function<void(PlayerSave&)> run;
        Json written;
    };
    const DateTime later = Start + Platform::TimeSpan::FromHours(5);
    const Json base = {{"startTime", Start.Ticks()}, {"collectedAmount", 10}, {"mergeCount", 2}};
    // Builds the expected object from the base: a null erases the member, and another value sets
    // it. With collectedAmount 20 and mergeCount null, startTime and collectedAmount 20 remain.
    // Absence is what a reset count looks like, because 0 is not written.
    const auto with = [&](Json changes) {
        Json written = base;
        for (const auto& [key, value] : changes.items()) {
            if (value.is_null()) {
                written.erase(key);
            } else {
                written[key] = value;
            }
        }
        return written;
    };
    // Collecting 10 gives 10 + 10 = 20 and resets the merge count; collecting 0 keeps the 10 but
    // still resets the count. A purchase sets the end time together with its flag, while ending
    // sets the time alone.
    const std::vector<Case> cases = {
        {"merge", [](PlayerSave& s) { Apply(s, RecordMergeVaultCommand()); }, with({{"mergeCount", 3}})},
        {"collect", [](PlayerSave& s) { Apply(s, CollectGemsVaultCommand(10)); },
         with({{"collectedAmount", 20}, {"mergeCount", nullptr}})},
        {"collect 0", [](PlayerSave& s) { Apply(s, CollectGemsVaultCommand(0)); },
         with({{"mergeCount", nullptr}})},
        {"purchase", [&](PlayerSave& s) { Apply(s, PurchaseVaultCommand(later)); },
         with({{"endTime", later.Ticks()}, {"hasPurchased", true}})},
        {"end", [&](PlayerSave& s) { Apply(s, EndWithoutPurchaseVaultCommand(later)); },
         with({{"endTime", later.Ticks()}})},
        {"popup seen", [](PlayerSave& s) { Apply(s, MarkVaultPopupSeenVaultCommand()); },
         with({{"hasSeenVaultPopup", true}})},
        {"min seen", [](PlayerSave& s) { Apply(s, MarkMinTargetReachedSeenVaultCommand()); },
         with({{"hasSeenMinTargetReached", true}})},
        {"max seen", [](PlayerSave& s) { Apply(s, MarkMaxTargetReachedSeenVaultCommand()); },
         with({{"hasSeenMaxTargetReached", true}})},
        {"last chance seen", [](PlayerSave& s) { Apply(s, MarkLastPurchaseChanceSeenVaultCommand()); },
         with({{"hasSeenLastPurchaseChance", true}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto save = Read(Json({{"vaultSave", base}}).dump());
        c.run(*save);
        // Member order is the contract's, shown by the ISO test; here only the members count.
        EXPECT_EQ(nlohmann::json(WrittenVault(*save)), nlohmann::json(c.written));
    }
}

TEST(VaultSaveTest, EndingABoughtVaultKeepsItBoughtAndMovesItsEnd) {
    const DateTime bought = Start + Platform::TimeSpan::FromHours(1);
    const DateTime ended = Start + Platform::TimeSpan::FromHours(2);
    const auto save = Read("{}");
    Apply(*save, CreateNewVaultCommand(Start));
    Apply(*save, PurchaseVaultCommand(bought));

    // The command writes the end time whatever the purchase flag says, so the end moves from one
    // hour after Start to two and the vault stays bought.
    Apply(*save, EndWithoutPurchaseVaultCommand(ended));

    const auto reread = Reread(*save);
    EXPECT_TRUE(View(*reread).HasPurchased());
    EXPECT_EQ(View(*reread).EndTime().GetOrElse({}), ended);
}

TEST(VaultSaveTest, IsoTimesAreReadAsUtcAndWrittenBackAsTicksWithUnknownMembersKept) {
    const auto save = Read(R"({"vaultSave":{"startTime":"2026-12-01T09:00:00Z","collectedAmount":5,)"
                           R"("futureMember":[1,"two"]}})");

    const auto start = View(*save).StartTime();
    ASSERT_TRUE(start.HasValue());
    EXPECT_EQ(start.GetOrElse({}), Start);
    EXPECT_EQ(start.GetOrElse({}).Kind(), DateTimeKind::Utc);
    Apply(*save, RecordMergeVaultCommand());
    // Compared as ordered_json, so the order counts here: mergeCount, added by the command, is
    // written before the unknown futureMember that was already in the text.
    EXPECT_EQ(WrittenVault(*save), Json({{"startTime", Start.Ticks()},
                                         {"collectedAmount", 5},
                                         {"mergeCount", 1},
                                         {"futureMember", Json::array({1, "two"})}}));
}

TEST(VaultSaveTest, ATimeOutsideTheCalendarReadsAsNone) {
    // The number is the largest unsigned 64-bit value, too large for a tick count, and the string
    // is no time at all. Neither makes the whole save unreadable, or Read would throw.
    const auto save = Read(R"({"vaultSave":{"startTime":18446744073709551615,"endTime":"not a time"}})");

    EXPECT_FALSE(View(*save).StartTime().HasValue());
    EXPECT_FALSE(View(*save).EndTime().HasValue());
}

TEST(VaultSaveTest, TheTimeSettersStoreNoneAsAnAbsentMember) {
    const auto save = Read("{}");
    Apply(*save, CreateNewVaultCommand(Start));
    Apply(*save, PurchaseVaultCommand(Start));
    auto vault = save->VaultSave().GetOrElse(nullptr);
    ASSERT_NE(vault, nullptr);

    // The pointer leads to the sub-save that the save itself holds, so these changes show in the
    // written JSON without being stored back.
    vault->SetEndTime({});
    vault->SetStartTime({});

    EXPECT_EQ(WrittenVault(*save), Json({{"hasPurchased", true}}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Vault
