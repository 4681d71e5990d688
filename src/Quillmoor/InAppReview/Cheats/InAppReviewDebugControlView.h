#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/InAppReview/Cheats/IInAppReviewDebugControl.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::InAppReview {

// The review's schedule, cooldown and blocker, read again every second while shown, with buttons for
// each of the control's actions.
class InAppReviewDebugControlView final : public DebugSystem::DebugControlViewBase<IInAppReviewDebugControl> {
public:
    static constexpr const char* TemplatePath = "InAppReview/Cheats/InAppReviewDebugControl";

    InAppReviewDebugControlView() = default;
    InAppReviewDebugControlView(const InAppReviewDebugControlView&) = default;

    static void RegisterTemplate();
    // "Cooldown: " and the whole days, then hours, minutes and seconds with two digits: "Cooldown:
    // 1:02:03:04".
    [[nodiscard]] static std::string CooldownLine(Platform::TimeSpan cooldown);

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Text> Title;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CancelButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ScheduleButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> TryRunButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ForceRunButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ClearSaveButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> IsScheduledText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> CooldownText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> BlockerText;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetUp();
    void Refresh();

    Platform::Engine::RuntimeOnly<bool> setUp_;
    Platform::Engine::RuntimeOnly<double> sinceRefresh_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> clicks_;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
