#pragma once

#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Interfaces.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamsEnergyWavePresenter;

// "dump-energy-wave-card [FILE]": the energy wave card on screen as the player sees it (its state, fold,
// buttons, timer, texts, slider, portraits, people and whether it ignores taps); null without a card.
class TeamsEnergyWaveCardCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::IDisposable>;

    static constexpr const char* DumpCommandName = "dump-energy-wave-card";

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] static std::string Dump();
    [[nodiscard]] static std::string Describe(const TeamsEnergyWavePresenter& card);

private:
    Platform::Subscription dump_;
};

}  // namespace Tarnwick::Quillmoor::Teams
