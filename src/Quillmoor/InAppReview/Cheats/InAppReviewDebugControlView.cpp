/*
 * Builds the debug menu's row for the in-app review and keeps its texts current. Build creates the
 * row's captions and buttons and stores them in the view's fields; it runs as the template's
 * builder. When a view is enabled with a control, it subscribes the buttons once and fills the
 * texts, and Update then reads the control again at a fixed interval. Clicks go to the control and
 * do not refresh the texts, so their effect shows at the next refresh.
 */
#include "Quillmoor/InAppReview/Cheats/InAppReviewDebugControlView.h"

#include <fmt/format.h>
#include <cstdint>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"

namespace Tarnwick::Quillmoor::InAppReview {

namespace {

using DebugSystem::DebugViewTemplateParts;
using Platform::Engine::Vector2;

constexpr double RefreshSeconds = 1.0;

void Build(Platform::Engine::GameObject& root) {
    DebugViewTemplateParts::Row(root, 270);
    auto& view = root.AddComponent<InAppReviewDebugControlView>();
    auto& t = root.GetTransform();
    view.Title = &DebugViewTemplateParts::Caption(t, "Title", Vector2(900, 60), Vector2(0, 95),
                                                  Platform::Ui::TextAnchor::MiddleLeft, 38);
    const float width = 176;
    // Buttons stand 176 apart and are 168 wide, which leaves a gap of 8; the five centres run from
    // -352 to 352.
    const Vector2 size(width - 8, 72);
    view.CancelButton =
        &DebugViewTemplateParts::SmallButton(t, "CancelButton", "Cancel", size, Vector2(-2 * width, 22));
    view.ScheduleButton =
        &DebugViewTemplateParts::SmallButton(t, "ScheduleButton", "Schedule", size, Vector2(-width, 22));
    view.TryRunButton =
        &DebugViewTemplateParts::SmallButton(t, "TryRunButton", "Try Run", size, Vector2(0, 22));
    view.ForceRunButton =
        &DebugViewTemplateParts::SmallButton(t, "ForceRunButton", "Force Run", size, Vector2(width, 22));
    view.ClearSaveButton = &DebugViewTemplateParts::SmallButton(t, "ClearSaveButton", "Clear Save", size,
                                                                Vector2(2 * width, 22));
    view.IsScheduledText =
        &DebugViewTemplateParts::Caption(t, "IsScheduledText", Vector2(440, 50), Vector2(-230, -48));
    view.CooldownText =
        &DebugViewTemplateParts::Caption(t, "CooldownText", Vector2(440, 50), Vector2(230, -48));
    view.BlockerText = &DebugViewTemplateParts::Caption(t, "BlockerText", Vector2(900, 50), Vector2(0, -100));
}

// A reference that resolves to nothing is skipped, so a template without one of the labels still
// works.
void SetText(const Platform::Engine::ObjectRef<Platform::Ui::Text>& text, const std::string& value) {
    if (auto* label = text.Get()) {
        label->SetText(value);
    }
}

}  // namespace

void InAppReviewDebugControlView::RegisterTemplate() {
    // Makes repeated calls harmless: the path is registered once.
    if (!Platform::Engine::Resources::HasTemplate(TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(TemplatePath, &Build);
    }
}

// Part seconds are cut off. 93784 seconds give 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and
// 4 seconds, so "Cooldown: 1:02:03:04"; half a second left already reads as zero.
std::string InAppReviewDebugControlView::CooldownLine(Platform::TimeSpan cooldown) {
    const int64_t seconds = cooldown.Ticks() / Platform::TimeSpan::TicksPerSecond;
    return fmt::format("Cooldown: {0}:{1:02}:{2:02}:{3:02}", seconds / 86400, seconds / 3600 % 24,
                       seconds / 60 % 60, seconds % 60);
}

void InAppReviewDebugControlView::OnEnable() {
    const auto& control = Control();
    // Without a control nothing is set up, and the next enable tries again.
    if (!control) {
        return;
    }
    if (!setUp_.Get()) {
        SetUp();
    }
    SetText(Title, control->Name());
    Refresh();
    // The texts are fresh, so the next refresh is a full interval away.
    sinceRefresh_.Get() = 0;
}

void InAppReviewDebugControlView::Update() {
    if (!Control()) {
        return;
    }
    // Unscaled time keeps the texts moving while the game's time scale is slowed or zero.
    sinceRefresh_.Get() += Platform::Engine::Time::UnscaledDeltaTime();
    if (sinceRefresh_.Get() >= RefreshSeconds) {
        // The overshoot is dropped: after a frame that reaches 1.3 seconds the count restarts at
        // 0, and a long frame causes one refresh, not several.
        sinceRefresh_.Get() = 0;
        Refresh();
    }
}

void InAppReviewDebugControlView::SetUp() {
    // Keeps a later enable from subscribing again, which would run an action twice per click.
    setUp_.Get() = true;
    auto& clicks = clicks_.Get();
    const auto listen = [this, &clicks](const Platform::Engine::ObjectRef<Platform::Ui::Button>& button,
                                        void (IInAppReviewDebugControl::*action)()) {
        if (auto* target = button.Get()) {
            clicks.push_back(target->OnClick().Subscribe([this, action] {
                // The control is fetched at the click, not captured, so the click reaches the
                // current one or does nothing when there is none.
                if (const auto& control = Control()) {
                    ((*control).*action)();
                }
            }));
        }
    };
    listen(CancelButton, &IInAppReviewDebugControl::CancelInAppReviewFlow);
    listen(ScheduleButton, &IInAppReviewDebugControl::ScheduleInAppReviewFlow);
    listen(TryRunButton, &IInAppReviewDebugControl::TryRunInAppReviewFlow);
    listen(ForceRunButton, &IInAppReviewDebugControl::ForceRunInAppReviewFlow);
    listen(ClearSaveButton, &IInAppReviewDebugControl::ClearSave);
}

// Needs a control and does not check for one; OnEnable and Update both do so before calling.
void InAppReviewDebugControlView::Refresh() {
    const auto& control = Control();
    SetText(IsScheduledText, fmt::format("Is Scheduled: {0}", control->IsScheduled() ? "True" : "False"));
    SetText(CooldownText, CooldownLine(control->GetCooldownDuration()));
    SetText(BlockerText, "Blocker: " + control->GetBlockerReason());
}

}  // namespace Tarnwick::Quillmoor::InAppReview
