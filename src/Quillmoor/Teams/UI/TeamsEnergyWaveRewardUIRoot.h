#pragma once

#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The screen after an energy wave's reward was collected: the energy won bursts into icons that fly into the
// counter while it climbs, and a row of figures cheers in a ripple. Ends on OK, the close button or a
// background tap; the back button taps close. The energy is saved already: dismissing early loses nothing.
class TeamsEnergyWaveRewardUIRoot final : public Tarnwick::UI::UIRootBase<TeamsEnergyWaveRewardUIHandle> {
public:
    static constexpr std::string_view TypeName = "TeamsEnergyWaveRewardUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/TeamsEnergyWaveRewardUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Teams/EnergyWave/Reward/Title";
    static constexpr std::string_view MessageTerm = "Teams/EnergyWave/Reward/Message";
    static constexpr std::string_view OkTerm = "Common/OK";
    static constexpr std::string_view NotSetUpWarning = "Attempt to play animation before setup was called.";

    // Registers the template built in code unless something answers to its address already: "Background",
    // "Content" with "Title", "Message", "Reward" ("Icon", "RewardAmountText"), "TotalEnergy"
    // ("TotalEnergyIcon" with "FlyingEnergyIconStartTransform" and the hidden "FlyingEnergyIconTemplate",
    // "TotalEnergyText"), "CheerWavePersons" ("Person0".."Person4"), "CloseButton" and "OkButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> RewardAmountText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TotalEnergyText;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> TotalEnergyIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Image> FlyingEnergyIconTemplate;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> FlyingEnergyIconStartTransform;
    std::vector<Platform::Engine::ObjectRef<Platform::Ui::RectTransform>> CheerWavePersonIcons;

    // The reward's flight.
    int MaxFlyingEnergyIconCount = 25;
    float EnergyIconSpreadDurationSeconds = 5;
    float EnergyIconFlyDurationSeconds = 3;
    float EnergyIconAdditionalWaitDurationSeconds = 0.05F;
    float EnergyIconSpreadCircleRadius = 200;
    float EnergyIconSpreadCircleThickness = 100;
    float EnergyIconWiggleMinRotation = -50;
    float EnergyIconWiggleMaxRotation = 50;
    float EnergyIconWiggleMinDuration = 0.1F;
    float EnergyIconWiggleMaxDuration = 1;
    float EnergyIconDisappearDuration = 0.1F;
    float EnergyIconDisappearScale = 1.5F;
    // The figures' ripple.
    float CheerWavePersonsInterval = 2;
    float CheerWavePersonsDelay = 0.05F;
    float CheerWavePersonsJumpHeight = 50;
    float CheerWavePersonsJumpDuration = 0.2F;

    // Plays the prepared reward animation; without one, a warning and nothing else.
    void PlayAnimation();

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
    void OnDestroy() override;

private:
    // The paused sequence of the flying icons and the climbing counter.
    void SetupAnimation();
    void SetupAndPlayCheerWavePersonAnimation();

    Tarnwick::Common::Option<Platform::Tween::Sequence> rewardAnimation_;
    Tarnwick::Common::Option<Platform::Tween::Sequence> personAnimation_;
};

}  // namespace Tarnwick::Quillmoor::Teams
