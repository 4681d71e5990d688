/*
 * Answers questions about an energy wave by applying time and contribution rules to the wave
 * passed in, while the flows merely log their names in `calls`. The flags, the stored wave and the
 * player's entry do not follow from one another: a test that changes one must set the others to
 * match. Claiming is judged against `now`, but the active and cooldown questions use the time
 * given by the caller.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/Teams/IReadOnlyTeamsEnergyWave.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"

namespace Tarnwick::Quillmoor::Testing {

// The energy wave as a test sets it: the wave, the flags, the player's id and the time the rules read
// ("now"); the flows record their calls and complete at once.
class FakeTeamsEnergyWaveController final : public Teams::ITeamsEnergyWaveController {
public:
    using Wave = Teams::IReadOnlyTeamsEnergyWave;
    using State = Teams::TeamsEnergyWaveContributionState;

    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<WaveOption>& CurrentEnergyWave()
        const override {
        return wave;
    }
    [[nodiscard]] const Flag& UserHasEnergyWaveToContribute() const override { return contribute; }
    [[nodiscard]] const Flag& UserHasEnergyWaveToCollect() const override { return collect; }
    Platform::Async::Task<WaveOption> UpdateTeamsEnergyWave(Platform::Async::CancellationToken) override {
        // Logs the refresh and hands back the wave already set, without notifying or changing
        // anything.
        calls.push_back("refresh");
        return Platform::Async::Task<WaveOption>::FromResult(wave.Value());
    }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetLastSeenEnergyWaveDateTime()
        const override {
        return lastSeen;
    }
    void NotifyEnergyWaveSeen() override {
        calls.push_back("seen");
        lastSeen = now;
    }
    Platform::Async::Task<> CreateOrContributeToEnergyWave(Platform::Async::CancellationToken) override {
        // The wave and both flags stay as they were, so a test sets the outcome of the
        // contribution itself.
        calls.push_back("cheer");
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] bool HasCurrentUserContributed(const Wave& w) const override {
        const auto* entry = Entry(w);
        return entry != nullptr && Teams::HasFlag(entry->State(), State::Contributed);
    }
    [[nodiscard]] bool HasCurrentUserRewardToClaim(const Wave& w) const override {
        const auto* entry = Entry(w);
        // All three must hold: the wave is over, the player contributed, and the reward is not yet
        // claimed. The end moment itself already counts as over.
        return entry != nullptr && now >= Teams::TeamsEnergyWaveExtensions::GetEnergyWaveEndTime(w) &&
               Teams::HasFlag(entry->State(), State::Contributed) &&
               !Teams::HasFlag(entry->State(), State::Claimed);
    }
    [[nodiscard]] bool IsEnergyWaveActive(const Wave& w, Platform::DateTime time) const override {
        return w.StartTime() <= time && time <= Teams::TeamsEnergyWaveExtensions::GetEnergyWaveEndTime(w);
    }
    [[nodiscard]] bool IsEnergyWaveOnCooldown(const Wave& w, Platform::DateTime time) const override {
        // The strict first comparison keeps this apart from the active period, which includes the
        // end. With an end at 12:00 and a cooldown end at 13:00, 12:00 is active, 12:01 and 13:00
        // are on cooldown, and 13:01 is neither.
        return Teams::TeamsEnergyWaveExtensions::GetEnergyWaveEndTime(w) < time &&
               time <= Teams::TeamsEnergyWaveExtensions::GetCooldownEndTime(w);
    }
    Platform::Async::Task<> CollectEnergyWaveReward(Platform::Async::CancellationToken) override {
        calls.push_back("collect");
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] int32_t GetEnergyWaveSingleRewardAmount() const override { return singleReward; }

    Platform::Reactive::ReactiveProperty<WaveOption> wave;
    Platform::Reactive::ReactiveProperty<bool> contribute{false};
    Platform::Reactive::ReactiveProperty<bool> collect{false};
    Tarnwick::Common::Option<Platform::DateTime> lastSeen;
    Platform::DateTime now;
    std::string playerId = "me";
    int32_t singleReward = 2;
    std::vector<std::string> calls;

private:
    [[nodiscard]] const Teams::IReadOnlyTeamsEnergyWavePlayerState* Entry(const Wave& w) const {
        // Gives null when the player has no entry, which callers read as not contributed. The
        // pointer is borrowed from the wave's list, so it must not be kept longer than that entry.
        const auto found = std::find_if(w.Users().begin(), w.Users().end(),
                                        [&](const auto& user) { return user->UserId() == playerId; });
        return found == w.Users().end() ? nullptr : found->get();
    }
};

}  // namespace Tarnwick::Quillmoor::Testing
