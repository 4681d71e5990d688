/*
 * Reads two save texts and judges them by a few values lifted out of their sub-saves. The helpers
 * return each value as an option, so that a missing sub-save stays distinct from a zero. The
 * choice question runs the values through distance rules, where a missing value counts as a
 * difference; the ranking runs them through ordered criteria, where two missing values are equal.
 * No state is kept between calls, so each public judgement on texts parses both of them afresh.
 */
#include "Quillmoor/GameSave/Comparison/SaveComparer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Common/Interfaces/SerializationException.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerMetadataSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPlayerProfileSave.h"

namespace Tarnwick::Quillmoor::GameSave {

using Tarnwick::Common::Option;

namespace {

// These limits are inclusive: a difference equal to the limit still counts as close.
constexpr int64_t MaxLevelDifference = 3;
constexpr int64_t MaxGemsDifference = 200;
constexpr int64_t MaxCoinsDifference = 500;
constexpr int64_t MaxCompletedTasksDifference = 5;
constexpr double MaxDaysBetweenSaves = 4;

// The result is checked before its value is taken, so callers get a parsed save or an exception
// and need no failure path of their own.
std::shared_ptr<PlayerSave> Read(std::string_view json) {
    auto read = SaveConverter::FromJson(json);
    if (!read.Ok()) {
        throw Tarnwick::Interfaces::SerializationException("A save to compare could not be read: " +
                                                           read.Error().ToString());
    }
    return std::move(read).Value();
}

// Sums are 64-bit: many tasks with large counts must not wrap around into a wrong winner.
template <class F>
Option<int64_t> General(const IReadOnlyPlayerSave& save, F value) {
    // Map passes a missing general sub-save on as none. The braces around the value below allow
    // only widening to 64 bits; a getter whose type could lose data would not compile.
    return save.GeneralSave().Map([&value](const std::shared_ptr<const IReadOnlyGeneralSave>& general) {
        return int64_t{value(*general)};
    });
}

Option<int64_t> Level(const IReadOnlyPlayerSave& save) {
    return General(save, [](const IReadOnlyGeneralSave& general) { return general.Level(); });
}
Option<int64_t> Gems(const IReadOnlyPlayerSave& save) {
    return General(save, [](const IReadOnlyGeneralSave& general) { return general.Gems(); });
}
Option<int64_t> Coins(const IReadOnlyPlayerSave& save) {
    return General(save, [](const IReadOnlyGeneralSave& general) { return general.Coins(); });
}
Option<int64_t> Experience(const IReadOnlyPlayerSave& save) {
    return General(save, [](const IReadOnlyGeneralSave& general) { return general.Experience(); });
}

// A task sub-save with no tasks gives 0, while a missing one gives none; in CompareTasks the 0
// wins over the none.
Option<int64_t> CompletedTasks(const IReadOnlyPlayerSave& save) {
    return save.TaskSave().Map([](const std::shared_ptr<const IReadOnlyTaskSave>& tasks) {
        int64_t sum = 0;
        for (const TaskSaveTask& task : tasks->Tasks()) {
            sum += task.CompletionTimes();
        }
        return sum;
    });
}

Option<Platform::DateTime> LastSaved(const IReadOnlyPlayerSave& save) {
    return save.PlayerMetadataSave().Map(
        [](const std::shared_ptr<const IReadOnlyPlayerMetadataSave>& metadata) {
            return metadata->LastSaved();
        });
}

// None without the profile sub-save or without a name in it.
Option<std::string> TownName(const IReadOnlyPlayerSave& save) {
    const std::shared_ptr<const IReadOnlyPlayerProfileSave> profile =
        save.PlayerProfileSave().GetOrElse(nullptr);
    // GetOrElse has turned a missing sub-save into a null pointer, so this one test covers both
    // cases before the name is read.
    if (!profile || !profile->TownName().has_value()) {
        return {};
    }
    return *profile->TownName();
}

// Holds when either value is missing or they are more than `limit` apart.
bool ApartBy(const Option<int64_t>& a, const Option<int64_t>& b, int64_t limit) {
    // Two missing values also count as apart, unlike in CompareOptional, which calls them equal.
    if (!a.HasValue() || !b.HasValue()) {
        return true;
    }
    const int64_t difference = a.GetOrElse(0) - b.GetOrElse(0);
    // The difference is signed, so both directions are tested. With a limit of 3, levels 10 and 7
    // are close, while 11 and 7, or 7 and 11, are apart.
    return difference > limit || difference < -limit;
}

// Holds when either save time is missing or the two lie more than the limit apart in either
// direction; exactly 4 days apart does not count.
bool TimestampRule(const IReadOnlyPlayerSave& a, const IReadOnlyPlayerSave& b) {
    const Option<Platform::DateTime> savedA = LastSaved(a);
    const Option<Platform::DateTime> savedB = LastSaved(b);
    if (!savedA.HasValue() || !savedB.HasValue()) {
        return true;
    }
    const Platform::TimeSpan apart = savedA.GetOrElse({}) - savedB.GetOrElse({});
    const Platform::TimeSpan limit = Platform::TimeSpan::FromDays(MaxDaysBetweenSaves);
    return apart > limit || apart < -limit;
}

// Holds when either name is missing; otherwise the names are compared exactly, so a change of
// letter case is enough.
bool TownNameRule(const IReadOnlyPlayerSave& a, const IReadOnlyPlayerSave& b) {
    const Option<std::string> nameA = TownName(a);
    const Option<std::string> nameB = TownName(b);
    if (!nameA.HasValue() || !nameB.HasValue()) {
        return true;
    }
    return nameA.GetOrElse({}) != nameB.GetOrElse({});
}

}  // namespace

bool SaveComparer::IsPlayerChoiceRequired(std::string_view saveAJson, std::string_view saveBJson) {
    const std::shared_ptr<PlayerSave> a = Read(saveAJson);
    const std::shared_ptr<PlayerSave> b = Read(saveBJson);
    // Differing overrides already settle the ranking, because Compare tests them first, so there
    // is nothing left for the player to decide.
    if (CompareServerOverride(*a, *b) != SaveComparisonResult::ConsideredEqual) {
        return false;
    }
    // One rule that holds is enough, and the rest are then skipped. Experience is not among the
    // rules, although Compare uses it.
    return TimestampRule(*a, *b) || TownNameRule(*a, *b) ||
           ApartBy(Level(*a), Level(*b), MaxLevelDifference) ||
           ApartBy(Gems(*a), Gems(*b), MaxGemsDifference) ||
           ApartBy(Coins(*a), Coins(*b), MaxCoinsDifference) ||
           ApartBy(CompletedTasks(*a), CompletedTasks(*b), MaxCompletedTasksDifference);
}

SaveComparisonResult SaveComparer::Compare(std::string_view saveAJson, std::string_view saveBJson) {
    const std::shared_ptr<PlayerSave> a = Read(saveAJson);
    const std::shared_ptr<PlayerSave> b = Read(saveBJson);
    // The order is the ranking: a later criterion only breaks a tie in all earlier ones. With
    // equal overrides, level 10 with 0 gems beats level 9 with 5000 gems, since gems are never
    // reached.
    for (const auto criterion :
         {&CompareServerOverride, &CompareLevel, &CompareTasks, &CompareGems, &CompareXp, &CompareCoins}) {
        const SaveComparisonResult result = criterion(*a, *b);
        if (result != SaveComparisonResult::ConsideredEqual) {
            return result;
        }
    }
    return SaveComparisonResult::ConsideredEqual;
}

// The override is a plain number in every save, so both options are filled and the higher number
// wins.
SaveComparisonResult SaveComparer::CompareServerOverride(const PlayerSave& a, const PlayerSave& b) {
    return CompareOptional(Option<int64_t>(int64_t{a.ServerOverride()}),
                           Option<int64_t>(int64_t{b.ServerOverride()}));
}

// If only one save has a general sub-save, it wins here, so in Compare the later criteria are not
// reached.
SaveComparisonResult SaveComparer::CompareLevel(const PlayerSave& a, const PlayerSave& b) {
    return CompareOptional(Level(a), Level(b));
}

SaveComparisonResult SaveComparer::CompareTasks(const PlayerSave& a, const PlayerSave& b) {
    return CompareOptional(CompletedTasks(a), CompletedTasks(b));
}

SaveComparisonResult SaveComparer::CompareGems(const PlayerSave& a, const PlayerSave& b) {
    return CompareOptional(Gems(a), Gems(b));
}

SaveComparisonResult SaveComparer::CompareXp(const PlayerSave& a, const PlayerSave& b) {
    return CompareOptional(Experience(a), Experience(b));
}

SaveComparisonResult SaveComparer::CompareCoins(const PlayerSave& a, const PlayerSave& b) {
    return CompareOptional(Coins(a), Coins(b));
}

// Only exactly -1 and 1 are decisive; a 2 or -5 would count as equal. CompareOptional therefore
// reduces its ordering to -1, 0 or 1 before calling this.
SaveComparisonResult SaveComparer::ToSaveCompareResult(int compareResult) {
    switch (compareResult) {
        case -1:
            return SaveComparisonResult::BIsBetter;
        case 1:
            return SaveComparisonResult::AIsBetter;
        default:
            return SaveComparisonResult::ConsideredEqual;
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave
