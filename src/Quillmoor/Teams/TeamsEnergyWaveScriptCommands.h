#pragma once

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}

namespace Tarnwick::Quillmoor::Teams {

class TeamsEnergyWaveController;

// "energy-wave refresh|cheer|collect|seen": refreshes the wave, starts or cheers it, collects its reward
// (each as the card will, not awaited: the line ends when the operation ends or shows a screen, and
// "energy-wave ACTION: done" is logged when it has ended) or marks the card seen. "dump-energy-wave
// [FILE]": the cached wave, its members with their town names, the rules at now and the last-seen mark.
// "energy-wave-reward-popup REWARD BEFORE": the reward screen as a collect shows it, granting nothing;
// returns at once.
class TeamsEnergyWaveScriptCommands final : public Platform::Di::IInitializable,
                                            public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Lazy<TeamsEnergyWaveController>,
                                        Platform::Di::Lazy<Tarnwick::UI::IUIRootController>,
                                        Platform::Di::Lazy<Haptics::IHapticsController>>;

    static constexpr const char* CommandName = "energy-wave";
    static constexpr const char* DumpCommandName = "dump-energy-wave";
    static constexpr const char* RewardPopupCommandName = "energy-wave-reward-popup";

    TeamsEnergyWaveScriptCommands(Platform::Di::Lazy<TeamsEnergyWaveController> energyWaveController,
                                  Platform::Di::Lazy<Tarnwick::UI::IUIRootController> uiRootController,
                                  Platform::Di::Lazy<Haptics::IHapticsController> hapticsController);
    ~TeamsEnergyWaveScriptCommands() override;
    TeamsEnergyWaveScriptCommands(const TeamsEnergyWaveScriptCommands&) = delete;
    TeamsEnergyWaveScriptCommands& operator=(const TeamsEnergyWaveScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Async::Task<> Play(Platform::Async::Task<> operation);

    Platform::Di::Lazy<TeamsEnergyWaveController> energyWaveController_;
    Platform::Di::Lazy<Tarnwick::UI::IUIRootController> uiRootController_;
    Platform::Di::Lazy<Haptics::IHapticsController> hapticsController_;
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Subscription dump_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Teams
