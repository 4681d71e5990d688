/*
 * Tests the debug control over a real review controller and a real purchase controller, with a
 * fake clock and a crash flag that a test can switch. SetUp builds the review controller first,
 * then the purchase controller on top of it, and the control last. All three work over one saved
 * document, so a test can change the document or a fake directly and read the effect through the
 * control.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Diagnostics/IDiagnosticsController.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/InAppReviewSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/InAppReview/Cheats/InAppReviewDebugControl.h"
#include "Quillmoor/InAppReview/IInAppReviewController.h"
#include "Quillmoor/InAppReview/InAppReviewConfig.h"
#include "Quillmoor/InAppReview/InAppReviewController.h"
#include "Quillmoor/InAppReview/InAppReviewPurchaseController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::InAppReview {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

// The fake clock's fixed present. Last-seen times are offsets from it, so the cooldown results can
// be compared exactly.
const DateTime T(2026, 12, 10, 9, 0, 0, 0, Platform::DateTimeKind::Utc);

// Drops the handlers it is given, so no idle callback reaches the review controller through it and
// a schedule stays in place until a test cancels it.
class Flow final : public ApplicationFlow::IApplicationFlowController {
public:
    void RegisterIdleHandler(std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>) override {}
    void UnRegisterIdleHandler(
        const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>&) override {}
};

// The fixture keeps a pointer to the instance the controller holds, so a test can flip the flag
// after SetUp.
class Crashes final : public Quillmoor::Diagnostics::IDiagnosticsController {
public:
    [[nodiscard]] bool HasUserExperiencedCrashes() const override { return crashed; }
    bool crashed = false;
};

// Fixed figures, 50 of 100 energy and zero for the rest, so the resource side of eligibility is
// the same in each test. With them the untouched fixture reports "None" as its blocker.
class Energy final : public PlayerResources::IPlayerResourceProvider {
public:
    [[nodiscard]] int32_t GetResourcesByCode(std::string_view) const override { return 0; }
    [[nodiscard]] int32_t GetCoins() const override { return 0; }
    [[nodiscard]] int32_t GetGems() const override { return 0; }
    [[nodiscard]] int32_t GetEnergy() const override { return 50; }
    [[nodiscard]] int32_t GetMaxEnergy() const override { return 100; }
    [[nodiscard]] int32_t GetExperience() const override { return 0; }
};

// Another review controller than the game's: the debug control cannot drive it.
class OtherReviewController final : public IInAppReviewController {
public:
    [[nodiscard]] Platform::Event<>& SchedulingCancelled() override { return cancelled; }
    void HandleTaskCompleted(const Gameplay::Tasks::TaskCompletedSignal&) override {}
    void ScheduleInAppReviewFlow() override {}
    void CancelInAppReviewFlow() override {}
    void HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal&) override {}
    // A member because the interface hands out its event by reference.
    Platform::Event<> cancelled;
};

class InAppReviewDebugControlTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        // The base goes first here and last in TearDown, as it provides the `controller` that the
        // review controller is given.
        ScreenFixture::SetUp();
        clock->SetUtcNow(T);
        // Seven days, or 604,800 seconds; the cooldown cases are worked out from this.
        config->SetShortCooldownInSeconds(7 * 24 * 3600);
        review = std::make_shared<InAppReviewController>(nullptr, config, std::make_shared<Flow>(),
                                                         controller, std::make_shared<Energy>(), saves, clock,
                                                         crashes, Token());
        review->Initialize();
        purchases = std::make_shared<InAppReviewPurchaseController>(review, saves, Token());
        purchases->Initialize();
        control = std::make_shared<InAppReviewDebugControl>(review, saves, clock, Token());
    }
    void TearDown() override {
        // Reverse of the creation order, so the purchase controller is disposed while the review
        // controller it was built on is still running.
        purchases->Dispose();
        review->Dispose();
        ScreenFixture::TearDown();
    }
    // Each call makes a new shared pointer, but the tokens all come from the one `context` source.
    std::shared_ptr<Platform::Async::CancellationToken> Token() {
        return std::make_shared<Platform::Async::CancellationToken>(context.Token());
    }
    // Creates the review record on first use and returns the stored object, so setters act on the
    // document itself. Fetch it again once the document has been given a new record, as an older
    // pointer would still refer to the former one.
    std::shared_ptr<InAppReviewSave> Record() {
        if (!document->InAppReviewSave().HasValue()) {
            document->SetInAppReviewSave(std::make_shared<InAppReviewSave>());
        }
        return document->InAppReviewSave().GetOrElse(nullptr);
    }

    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    // Declared before `saves`, whose initialiser uses it; members are initialised in declaration
    // order.
    std::shared_ptr<GameSave::PlayerSave> document = std::make_shared<GameSave::PlayerSave>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves =
        std::make_shared<Quillmoor::Testing::MemorySaveController>(document);
    std::shared_ptr<InAppReviewConfig> config = std::make_shared<InAppReviewConfig>();
    std::shared_ptr<Crashes> crashes = std::make_shared<Crashes>();
    Platform::Async::CancellationTokenSource context;
    std::shared_ptr<InAppReviewController> review;
    std::shared_ptr<InAppReviewPurchaseController> purchases;
    std::shared_ptr<InAppReviewDebugControl> control;
};

TEST_F(InAppReviewDebugControlTest, TheCooldownLeftIsTheSavedEndMinusNowAndNeverBelowZero) {
    struct Case {
        const char* what;
        Tarnwick::Common::Option<TimeSpan> lastSeenAgo;
        TimeSpan left;
    };
    // Of the 7 days, a sighting 1 day ago leaves 6. At exactly 7 days nothing is left, and 30 days
    // ago would give minus 23, which is held at zero.
    const std::vector<Case> cases = {
        {"never shown", {}, TimeSpan()},
        {"seen a day ago", TimeSpan::FromDays(1), TimeSpan::FromDays(6)},
        {"seen a week ago", TimeSpan::FromDays(7), TimeSpan()},
        {"seen long ago", TimeSpan::FromDays(30), TimeSpan()},
    };
    for (const auto& c : cases) {
        // A new record for each case keeps the last-seen time of the previous one out of it.
        document->SetInAppReviewSave(std::make_shared<InAppReviewSave>());
        // Looping over the option runs the body once if it holds a value and not at all if it is
        // empty, so "never shown" leaves the record untouched.
        for (const TimeSpan& ago : c.lastSeenAgo) {
            Record()->SetFlowLastSeen(T - ago);
            Record()->SetCooldownType(InAppReviewCooldownType::Short);
        }
        EXPECT_EQ(control->GetCooldownDuration(), c.left) << c.what;
    }
}

TEST_F(InAppReviewDebugControlTest, TheBlockerIsTheEligibilityReasonOrNone) {
    EXPECT_EQ(control->GetBlockerReason(), "None");
    crashes->crashed = true;
    EXPECT_EQ(control->GetBlockerReason(), "user has experienced crashes");
    // The crash flag is still set, so this also proves that completion is reported ahead of
    // crashes.
    Record()->SetIsCompleted(true);
    EXPECT_EQ(control->GetBlockerReason(), "flow is completed");
}

TEST_F(InAppReviewDebugControlTest, CancellingClearsTheScheduleAndEndsAWaitingPurchaseTrigger) {
    control->ScheduleInAppReviewFlow();
    EXPECT_TRUE(control->IsScheduled());
    auto box = std::make_shared<GameSave::GiftBoxSave>();
    // One item left in the box keeps the trigger waiting, which gives the cancel below something
    // to end.
    box->ItemIDs() = {"Tool1"};
    document->SetGiftBoxSave(box);
    purchases->HandleInAppPurchaseSuccess();  // waits for the gift box to empty
    ASSERT_TRUE(purchases->IsWaiting());

    // The control was not given the purchase controller, so the cancel has to reach it through
    // what the two share.
    control->CancelInAppReviewFlow();
    EXPECT_FALSE(control->IsScheduled());
    EXPECT_FALSE(purchases->IsWaiting());
}

TEST_F(InAppReviewDebugControlTest, ClearingTheSaveStartsTheReviewRecordAfresh) {
    Record()->SetFlowDisplayCount(3);
    Record()->SetIsCompleted(true);
    Record()->SetFlowLastSeen(T);
    control->ClearSave();
    // Fetched after the clear, so the checks hold whether the record was emptied in place or
    // replaced.
    const auto record = document->InAppReviewSave().GetOrElse(nullptr);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->FlowDisplayCount(), 0);
    EXPECT_FALSE(record->IsCompleted());
    EXPECT_FALSE(record->FlowLastSeen().HasValue());
    // The setters on the record request no save, so the single request comes from ClearSave.
    EXPECT_EQ(saves->saveRequests, 1);
    EXPECT_EQ(control->GetBlockerReason(), "None");
}

TEST_F(InAppReviewDebugControlTest, AnotherReviewControllerClassIsRefused) {
    // The parameter is the interface type, so this compiles and the refusal comes at run time,
    // from the constructor, before any command can be given.
    EXPECT_THROW(InAppReviewDebugControl(std::make_shared<OtherReviewController>(), saves, clock, Token()),
                 std::logic_error);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::InAppReview
