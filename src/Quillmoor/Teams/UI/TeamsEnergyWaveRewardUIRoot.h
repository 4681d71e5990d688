#pragma once

#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The screen after an energy wave's reward was collected: the energy won and the counter it goes to.
// Ends on OK, the close button or a background tap; the back button taps close.
class TeamsEnergyWaveRewardUIRoot final : public Tarnwick::UI::UIRootBase<TeamsEnergyWaveRewardUIHandle> {
public:
    static constexpr std::string_view TypeName = "TeamsEnergyWaveRewardUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/TeamsEnergyWaveRewardUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Teams/EnergyWave/Reward/Title";
    static constexpr std::string_view MessageTerm = "Teams/EnergyWave/Reward/Message";
    static constexpr std::string_view OkTerm = "Common/OK";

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

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Teams
