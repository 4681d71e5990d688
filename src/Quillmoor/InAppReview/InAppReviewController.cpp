/*
 * Turns task and level-up signals into a single scheduled flag, then acts on that flag when the
 * application flow calls Handle at an idle point. Handle passes through the eligibility check,
 * which reads the save, clock, diagnostics and energy, and then into coroutines that show one
 * dialog after another. Each finished path writes either a cooldown or the completed mark to the
 * save, and the next eligibility check reads that record back. Initialize must run before idle
 * calls can arrive, and the object must be owned by a shared_ptr because registration and the
 * coroutines use shared_from_this.
 */
#include "Quillmoor/InAppReview/InAppReviewController.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Diagnostics/IDiagnosticsController.h"
#include "Quillmoor/GameSave/Commands/InAppReview/InAppReviewIncrementFlowDisplayCountCommand.h"
#include "Quillmoor/GameSave/Commands/InAppReview/InAppReviewSetCooldownCommand.h"
#include "Quillmoor/GameSave/Commands/InAppReview/InAppReviewSetIsCompletedCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyInAppReviewSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedSignal.h"
#include "Quillmoor/InAppReview/IInAppReviewConfig.h"
#include "Quillmoor/InAppReview/IInAppReviewPlatform.h"
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIHandle.h"
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIResult.h"
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIRoot.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestFeedbackUIHandle.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestFeedbackUIRoot.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIHandle.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIResult.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIRoot.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::InAppReview {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Tarnwick::Common::Option;
namespace Commands = GameSave::General::Commands::InAppReview;

// ASCII case folding: keys are task names and digits.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The size test must come first, since this form of std::equal reads as many characters from b
    // as a has. The casts are needed because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Two dependencies get special treatment when null: a missing token becomes a default
// CancellationToken, and a missing platform becomes an empty Option that RateReview tests later.
InAppReviewController::InAppReviewController(
    std::shared_ptr<IInAppReviewPlatform> inAppReviewPlatform_,
    std::shared_ptr<const IInAppReviewConfig> inAppReviewConfig_,
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController_,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_,
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider_,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_,
    std::shared_ptr<Time::ITimeController> timeController_,
    std::shared_ptr<Diagnostics::IDiagnosticsController> diagnosticsController_,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken_)
    : applicationFlowController(std::move(applicationFlowController_)),
      uiRootController(std::move(uiRootController_)),
      playerResourceProvider(std::move(playerResourceProvider_)),
      gameSaveController(std::move(gameSaveController_)),
      timeController(std::move(timeController_)),
      diagnosticsController(std::move(diagnosticsController_)),
      cancellationToken(cancellationToken_ ? *cancellationToken_ : CancellationToken()),
      inAppReviewConfig(std::move(inAppReviewConfig_)),
      inAppReviewPlatform(inAppReviewPlatform_
                              ? Option<std::shared_ptr<IInAppReviewPlatform>>(std::move(inAppReviewPlatform_))
                              : Option<std::shared_ptr<IInAppReviewPlatform>>()) {}

InAppReviewController::~InAppReviewController() = default;

void InAppReviewController::Initialize() {
    // The flag keeps a repeated Initialize from registering the handler twice. This cannot move
    // into the constructor, where shared_from_this has no owner to refer to yet.
    if (applicationFlowController && !registeredIdleHandler_) {
        applicationFlowController->RegisterIdleHandler(shared_from_this());
        registeredIdleHandler_ = true;
    }
}

// Has to run while a shared_ptr still owns the controller, because it calls shared_from_this; the
// destructor therefore cannot do this work. Clearing the flag makes a second call harmless and
// lets Initialize register again.
void InAppReviewController::Dispose() {
    if (registeredIdleHandler_ && applicationFlowController) {
        applicationFlowController->UnRegisterIdleHandler(shared_from_this());
        registeredIdleHandler_ = false;
    }
}

void InAppReviewController::HandleTaskCompleted(const Gameplay::Tasks::TaskCompletedSignal& payload) {
    // The key is the task name directly followed by the level: a task "Harvest" at level 3 gives
    // "Harvest3", which matches a configured "harvest3" but not "Harvest" or "Harvest 3".
    const std::string key = payload.TaskName() + std::to_string(payload.Level());
    const auto& triggers = inAppReviewConfig->TaskCompletionTriggers();
    if (std::any_of(triggers.begin(), triggers.end(),
                    [&key](const std::string& trigger) { return EqualsIgnoringCase(trigger, key); })) {
        ScheduleInAppReviewFlow();
    }
}

void InAppReviewController::HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& payload) {
    // The threshold is a minimum, not a single level: with a trigger level of 9, reaching 8 does
    // nothing, while reaching 9, 10 and each later level schedules the flow again.
    if (payload.Level >= inAppReviewConfig->LevelUpTriggerLevel()) {
        ScheduleInAppReviewFlow();
    }
}

void InAppReviewController::CancelInAppReviewFlow() {
    // The flag is cleared before the event, so a listener that asks IsScheduled sees false. The
    // event is raised even when nothing was scheduled.
    isFlowScheduled = false;
    schedulingCancelled_.Invoke();
}

// Empty when no save is available, which callers treat the same as a player with no review record.
Option<std::shared_ptr<const IReadOnlyInAppReviewSave>> InAppReviewController::InAppReviewSave() const {
    const auto save = gameSaveController->GetReadOnlySave();
    return save ? save->InAppReviewSave() : Option<std::shared_ptr<const IReadOnlyInAppReviewSave>>();
}

// Checks run in a fixed order and the first failure supplies the reason, so a player who is both
// on cooldown and short of energy is reported as "on cooldown". It changes no state and can be
// called for diagnostics at will. Without a review record, the completed, count and cooldown
// checks are skipped, while crashes and energy still apply.
InAppReviewController::Eligibility InAppReviewController::IsEligibleToRunInAppReviewFlow() const {
    const auto record = InAppReviewSave().GetOrElse(nullptr);
    if (record && record->IsCompleted()) {
        return {false, std::string("flow is completed")};
    }
    // With a maximum of 5, a count of 4 allows one more showing and a count of 5 blocks.
    if (record && record->FlowDisplayCount() >= inAppReviewConfig->MaxFlowCount()) {
        return {false, std::string("max flow count reached")};
    }
    if (record) {
        // Iterating the Option runs the body once when an end time exists and not at all
        // otherwise. The comparison is strict, so the flow is allowed again at the exact end time.
        for (const Platform::DateTime& end : GetCooldownEndTime()) {
            if (timeController->CurrentUtc() < end) {
                return {false, std::string("on cooldown")};
            }
        }
    }
    // A missing diagnostics controller counts as no crashes.
    if (diagnosticsController && diagnosticsController->HasUserExperiencedCrashes()) {
        return {false, std::string("user has experienced crashes")};
    }
    // The minimum itself is enough: with 10 required, 10 passes and 9 blocks.
    if (playerResourceProvider->GetEnergy() < inAppReviewConfig->MinEnergyToShow()) {
        return {false, std::string("not enough energy")};
    }
    return {true, {}};
}

Option<Platform::DateTime> InAppReviewController::GetCooldownEndTime() const {
    const auto record = InAppReviewSave().GetOrElse(nullptr);
    // A flow that was never seen has no cooldown, so an empty result means no wait rather than an
    // unknown one.
    if (!record || !record->FlowLastSeen().HasValue()) {
        return {};
    }
    // The end is computed from the current settings, not stored, so changing a cooldown length
    // also moves waits already in progress. With a short cooldown of 432000 seconds, a flow last
    // seen at noon on day 1 is blocked until noon on day 6.
    return record->FlowLastSeen().GetOrElse(Platform::DateTime()) +
           GetCooldownDuration(record->CooldownType());
}

Platform::TimeSpan InAppReviewController::GetCooldownDuration(InAppReviewCooldownType cooldownType) const {
    switch (cooldownType) {
        case InAppReviewCooldownType::Short:
            return inAppReviewConfig->ShortCooldown();
        case InAppReviewCooldownType::Long:
            return inAppReviewConfig->LongCooldown();
    }
    // Reached only for a number outside the enum, which a stored value could hold; the zero span
    // makes the cooldown end at the moment the flow was last seen.
    return Platform::TimeSpan();
}

Task<> InAppReviewController::Handle(CancellationToken ct) {
    if (!isFlowScheduled) {
        return Task<>::CompletedTask();
    }
    return TryRunInAppReviewFlow(std::move(ct));
}

Task<> InAppReviewController::TryRunInAppReviewFlow(CancellationToken ct) {
    // An ineligible player keeps the schedule, so the next idle call checks again and the flow can
    // start once, for example, energy has risen or the cooldown has ended.
    if (!IsEligibleToRunInAppReviewFlow().first) {
        return Task<>::CompletedTask();
    }
    // Cleared before the dialogs open, so an idle call during the flow does not start a second one
    // unless a new trigger has scheduled it. The same event serves for cancelling and starting: in
    // both cases nothing is waiting any more.
    isFlowScheduled = false;
    schedulingCancelled_.Invoke();
    return RunInAppReviewFlow(std::move(ct));
}

Task<> InAppReviewController::RunInAppReviewFlow(CancellationToken ct) {
    // The coroutine frame stores only a raw this, so this local reference keeps the controller
    // alive while the player takes time to answer.
    const auto self = shared_from_this();
    // Counted before the dialog is shown, so a showing uses up one of the allowed runs even if it
    // is never answered.
    gameSaveController->ModifySave(Commands::InAppReviewIncrementFlowDisplayCountCommand(), true);
    auto handle = std::make_shared<InAppReviewMoodCheckUIHandle>();
    uiRootController->ShowUI<InAppReviewMoodCheckUIRoot>(handle, ct, {}, true);
    auto answered = handle->OnCompleteWithResult();
    // The awaitable was taken first, so the frame can drop its own reference to the handle and not
    // hold it through the wait.
    handle.reset();
    const InAppReviewMoodCheckUIResult* mood = co_await answered;
    // Answers are pointers compared by identity with the named constants of the result type, not
    // by content.
    if (mood == InAppReviewMoodCheckUIResult::DISMISS) {
        SetCooldown(InAppReviewCooldownType::Short);
        co_return;
    }
    // An unhappy player is led to the feedback dialog and never reaches the store request; the
    // cooldown is saved there, not here.
    if (mood == InAppReviewMoodCheckUIResult::NEGATIVE) {
        auto feedback = RunInAppReviewRequestFeedbackFlow(ct);
        co_await feedback;
        co_return;
    }
    // Reached for an answer that is neither DISMISS nor NEGATIVE. The sub-flow saves its own
    // outcome, so nothing is written after it.
    auto review = RunInAppReviewRequestReviewFlow(ct);
    co_await review;
}

Task<> InAppReviewController::RunInAppReviewRequestReviewFlow(CancellationToken ct) {
    const auto self = shared_from_this();
    auto handle = std::make_shared<InAppReviewRequestReviewUIHandle>();
    uiRootController->ShowUI<InAppReviewRequestReviewUIRoot>(handle, ct, {}, true);
    auto answered = handle->OnCompleteWithResult();
    handle.reset();
    const InAppReviewRequestReviewUIResult* result = co_await answered;
    if (result == InAppReviewRequestReviewUIResult::NEGATIVE) {
        SetCooldown(InAppReviewCooldownType::Short);
        co_return;
    }
    // RateReview only starts the store request, so the completed mark is saved without waiting for
    // it. Once that mark is in the record, the eligibility check refuses further runs.
    RateReview();
    gameSaveController->ModifySave(Commands::InAppReviewSetIsCompletedCommand(true), true);
}

Task<> InAppReviewController::RunInAppReviewRequestFeedbackFlow(CancellationToken ct) {
    const auto self = shared_from_this();
    auto handle = std::make_shared<InAppReviewRequestFeedbackUIHandle>();
    uiRootController->ShowUI<InAppReviewRequestFeedbackUIRoot>(handle, ct, {}, true);
    auto answered = handle->OnCompleteWithResult();
    handle.reset();
    // The answer's value is not used: however the dialog completes, the long cooldown follows,
    // counted from this moment rather than from when the dialog opened.
    co_await answered;
    SetCooldown(InAppReviewCooldownType::Long);
}

void InAppReviewController::RateReview() {
    const auto platform = inAppReviewPlatform.GetOrElse(nullptr);
    if (!platform) {
        TWDebug::LogWarning("Tried to request review with invalid platform.");
        return;
    }
    // Uses the controller's own token rather than the flow's, and does not wait, so the request is
    // not tied to the idle call that led to it.
    Platform::Async::Forget(platform->RequestReview(cancellationToken));
}

// Saves the current UTC time together with the kind of wait, the two values GetCooldownEndTime
// needs to work out when the flow may run again.
void InAppReviewController::SetCooldown(InAppReviewCooldownType cooldownType) {
    gameSaveController->ModifySave(
        Commands::InAppReviewSetCooldownCommand(timeController->CurrentUtc(), cooldownType), true);
}

}  // namespace Tarnwick::Quillmoor::InAppReview
