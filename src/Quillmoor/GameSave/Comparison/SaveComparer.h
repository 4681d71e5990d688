#pragma once

#include <compare>
#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/GameSave/Comparison/SaveComparisonResult.h"

namespace Tarnwick::Quillmoor::GameSave {

class PlayerSave;

// The two judgements a cloud-save conflict rests on: whether two saves are far enough apart that the
// player must choose, and which one is ahead. Both texts are read with the save's reader (fix-ups
// included); a text that does not read throws Tarnwick::Interfaces::SerializationException.
class SaveComparer {
public:
    SaveComparer() = delete;

    // False whenever the server overrides differ; otherwise true at the first noticeable difference:
    // last save more than 4 days apart, town names, levels by more than 3, gems by more than 200, coins by
    // more than 500, completed tasks by more than 5. A missing sub-save needed by a rule also requires it.
    [[nodiscard]] static bool IsPlayerChoiceRequired(std::string_view saveAJson, std::string_view saveBJson);
    // The first decisive criterion of: server override, level, completed tasks, gems, experience, coins.
    [[nodiscard]] static SaveComparisonResult Compare(std::string_view saveAJson, std::string_view saveBJson);

    [[nodiscard]] static SaveComparisonResult CompareServerOverride(const PlayerSave& a, const PlayerSave& b);
    [[nodiscard]] static SaveComparisonResult CompareLevel(const PlayerSave& a, const PlayerSave& b);
    // By the sum of completions over all task records.
    [[nodiscard]] static SaveComparisonResult CompareTasks(const PlayerSave& a, const PlayerSave& b);
    [[nodiscard]] static SaveComparisonResult CompareGems(const PlayerSave& a, const PlayerSave& b);
    [[nodiscard]] static SaveComparisonResult CompareXp(const PlayerSave& a, const PlayerSave& b);
    [[nodiscard]] static SaveComparisonResult CompareCoins(const PlayerSave& a, const PlayerSave& b);

    // A present value beats an absent one; two present values: the greater is better.
    template <class T>
    [[nodiscard]] static SaveComparisonResult CompareOptional(const Tarnwick::Common::Option<T>& a,
                                                              const Tarnwick::Common::Option<T>& b) {
        if (a.HasValue() != b.HasValue()) {
            return a.HasValue() ? SaveComparisonResult::AIsBetter : SaveComparisonResult::BIsBetter;
        }
        if (!a.HasValue()) {
            return SaveComparisonResult::ConsideredEqual;
        }
        return a.Match(
            [&b](const T& valueA) {
                return b.Match(
                    [&valueA](const T& valueB) {
                        const auto order = valueA <=> valueB;
                        return ToSaveCompareResult(order < 0 ? -1 : (order > 0 ? 1 : 0));
                    },
                    [] { return SaveComparisonResult::ConsideredEqual; });
            },
            [] { return SaveComparisonResult::ConsideredEqual; });
    }

    // -1, 0 and 1 to their members; anything else counts as equal.
    [[nodiscard]] static SaveComparisonResult ToSaveCompareResult(int compareResult);
};

}  // namespace Tarnwick::Quillmoor::GameSave
