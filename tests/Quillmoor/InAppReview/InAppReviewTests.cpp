/*
 * Drives the review flow from its triggers to its saved outcome, with a fake clock, an in-memory
 * save and small hand-written doubles for the collaborators. A finished task, a level-up or a
 * purchase whose gifts are collected sets a schedule; Handle then checks eligibility, shows the
 * mood screen and, depending on the answer, the review or the feedback screen. The tests read
 * results back from the PlayerSave document that the save controller wraps. A second fixture
 * leaves these screens out and runs the Android platform class against the local review service,
 * whose shared state is reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Services/Review/LocalReviewService.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Diagnostics/IDiagnosticsController.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/InAppReviewSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedSignal.h"
#include "Quillmoor/InAppReview/IInAppReviewPlatform.h"
#include "Quillmoor/InAppReview/InAppReviewConfig.h"
#include "Quillmoor/InAppReview/InAppReviewController.h"
#include "Quillmoor/InAppReview/InAppReviewPlatformAndroid.h"
#include "Quillmoor/InAppReview/InAppReviewPurchaseController.h"
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIHandle.h"
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIResult.h"
#include "Quillmoor/InAppReview/UI/InAppReviewMoodCheckUIRoot.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestFeedbackUIHandle.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestFeedbackUIResult.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestFeedbackUIRoot.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIHandle.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIResult.h"
#include "Quillmoor/InAppReview/UI/InAppReviewRequestReviewUIRoot.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::InAppReview {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

// The fake clock is set to this instant, so cooldown cases are written as offsets from it and
// saved times can be compared exactly.
const DateTime T(2026, 12, 10, 9, 0, 0, 0, Platform::DateTimeKind::Utc);
// The suffix is part of the object's name in the scene, so paths such as Mood +
// "/Content/CloseButton" must include it to be found.
const std::string Mood = "InAppReviewMoodCheckUIRoot(Clone)";
const std::string Review = "InAppReviewRequestReviewUIRoot(Clone)";
const std::string Feedback = "InAppReviewRequestFeedbackUIRoot(Clone)";

class Flow final : public ApplicationFlow::IApplicationFlowController {
public:
    void RegisterIdleHandler(std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler> handler) override {
        handlers.push_back(std::move(handler));
    }
    void UnRegisterIdleHandler(
        const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>& handler) override {
        // Compares shared_ptr values, so it removes the entries that point at the same handler
        // object and does nothing when there are none.
        std::erase(handlers, handler);
    }
    std::vector<std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>> handlers;
};

class Diagnostics final : public Quillmoor::Diagnostics::IDiagnosticsController {
public:
    [[nodiscard]] bool HasUserExperiencedCrashes() const override { return crashed; }
    bool crashed = false;
};

class Energy final : public PlayerResources::IPlayerResourceProvider {
public:
    [[nodiscard]] int32_t GetResourcesByCode(std::string_view) const override { return 0; }
    [[nodiscard]] int32_t GetCoins() const override { return 0; }
    [[nodiscard]] int32_t GetGems() const override { return 0; }
    [[nodiscard]] int32_t GetEnergy() const override { return energy; }
    [[nodiscard]] int32_t GetMaxEnergy() const override { return 100; }
    [[nodiscard]] int32_t GetExperience() const override { return 0; }
    // Starts at the lowest amount the flow accepts: the eligibility cases pass with 10 and are
    // refused with 9.
    int32_t energy = 10;
};

class StorePrompt final : public IInAppReviewPlatform {
public:
    Platform::Async::Task<> RequestReview(Platform::Async::CancellationToken) override {
        // Counts the call and finishes synchronously, so the flow goes on without waiting for a
        // store answer.
        ++requests;
        return Platform::Async::Task<>::CompletedTask();
    }
    int requests = 0;
};

class InAppReviewTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        InAppReviewMoodCheckUIRoot::RegisterTemplate();
        InAppReviewRequestReviewUIRoot::RegisterTemplate();
        InAppReviewRequestFeedbackUIRoot::RegisterTemplate();
        // The clock and the triggers are set before Make, so the controllers already find them
        // when they are initialized.
        clock->SetUtcNow(T);
        config->SetTaskCompletionTriggers({"bakery3", "GardenRenovates4"});
        Make();
    }
    void TearDown() override {
        // Takes the controllers down in the reverse of the order in which Make builds them, while
        // the screens and engine of the base fixture still exist.
        purchases->Dispose();
        review->Dispose();
        ScreenFixture::TearDown();
    }
    // Builds and initializes a fresh pair of controllers over the shared doubles. It replaces the
    // pointers without disposing what they held, so a test that calls it again must dispose the
    // old pair first. With false the review controller gets a null platform.
    void Make(bool withPlatform = true) {
        review = std::make_shared<InAppReviewController>(
            withPlatform ? std::shared_ptr<IInAppReviewPlatform>(prompt) : nullptr, config, flow, controller,
            energy, saves, clock, diagnostics,
            std::make_shared<Platform::Async::CancellationToken>(context.Token()));
        review->Initialize();
        // Takes the review controller just built, so this has to come second; after a rebuild, the
        // old purchase controller would still refer to the previous one.
        purchases = std::make_shared<InAppReviewPurchaseController>(
            review, saves, std::make_shared<Platform::Async::CancellationToken>(context.Token()));
        purchases->Initialize();
    }
    // Creates the record on first use, so a case can arrange fields on an empty save. An assertion
    // made after a flow that saved nothing therefore reads a fresh record instead of dereferencing
    // null.
    std::shared_ptr<InAppReviewSave> Record() {
        if (!document->InAppReviewSave().HasValue()) {
            document->SetInAppReviewSave(std::make_shared<InAppReviewSave>());
        }
        return document->InAppReviewSave().GetOrElse(nullptr);
    }
    [[nodiscard]] std::string Reason() const {
        // Reads the reason half of the returned pair; having no reason is turned into the word
        // "eligible", so a table can compare both kinds of answer as text.
        return review->IsEligibleToRunInAppReviewFlow().second.GetOrElse("eligible");
    }
    static bool Shown(const std::string& path) {
        const auto* object = Platform::Ui::UiPath::Find(path);
        // An object that is not there counts as hidden, and so does an active one under an
        // inactive parent.
        return object != nullptr && object->ActiveInHierarchy();
    }
    void WaitFor(const std::string& root) {
        RunUntil([&] { return Shown(root + "/Content"); });
        // The content object can be active before the screen is ready for input, so these extra
        // frames let it settle before a tap.
        RunFrames(40);
    }
    // This overload hides the base fixture's Tap that takes a point, which is why the dimmer case
    // further down has to call that one by its qualified name.
    void Tap(const std::string& path) {
        ClickPath(path);
        RunFrames(40);
    }
    void SetGifts(std::vector<std::string> gifts) {
        // Replaces the whole box. An empty list gives a box that exists but holds nothing, which
        // is a different input from a save without a box.
        auto box = std::make_shared<GameSave::GiftBoxSave>();
        box->ItemIDs() = std::move(gifts);
        document->SetGiftBoxSave(box);
    }

    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    // Must stay above the save controller, whose initializer takes it: members are initialized in
    // declaration order. Both hold the same object, so a change made here by a test is seen
    // through the controller.
    std::shared_ptr<GameSave::PlayerSave> document = std::make_shared<GameSave::PlayerSave>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves =
        std::make_shared<Quillmoor::Testing::MemorySaveController>(document);
    std::shared_ptr<InAppReviewConfig> config = std::make_shared<InAppReviewConfig>();
    std::shared_ptr<Flow> flow = std::make_shared<Flow>();
    std::shared_ptr<Energy> energy = std::make_shared<Energy>();
    std::shared_ptr<Diagnostics> diagnostics = std::make_shared<Diagnostics>();
    std::shared_ptr<StorePrompt> prompt = std::make_shared<StorePrompt>();
    Platform::Async::CancellationTokenSource context;
    std::shared_ptr<InAppReviewController> review;
    std::shared_ptr<InAppReviewPurchaseController> purchases;
};

TEST_F(InAppReviewTest, TaskAndLevelTriggersScheduleTheFlow) {
    struct Case {
        const char* task;
        int32_t level;
        bool scheduled;
    };
    // A trigger is the task name joined to its level and compared as a whole, ignoring case.
    // "BAKERY" with 3 gives "BAKERY3" and matches "bakery3"; "Bakery" with 30 gives "Bakery30" and
    // does not, nor does "Garden4" match "GardenRenovates4".
    for (const Case& c : {Case{"Bakery", 3, true}, Case{"Bakery", 30, false}, Case{"BAKERY", 3, true},
                          Case{"Garden", 4, false}, Case{"GardenRenovates", 4, true}}) {
        // Clears the schedule left by the previous case; otherwise one match would make the later
        // cases look scheduled too.
        review->CancelInAppReviewFlow();
        review->HandleTaskCompleted(Gameplay::Tasks::TaskCompletedSignal(c.level, c.task));
        EXPECT_EQ(review->IsScheduled(), c.scheduled) << c.task << c.level;
    }
    // The level trigger is a threshold, not an exact match: with the default of 9, level 8 is too
    // low while 9 and 12 both schedule.
    for (const auto& [level, scheduled] :
         std::vector<std::pair<int32_t, bool>>{{8, false}, {9, true}, {12, true}}) {
        review->CancelInAppReviewFlow();
        review->HandlePlayerLevelUp(PlayerLevel::PlayerLevelUpSignal{level});
        EXPECT_EQ(review->IsScheduled(), scheduled) << level;
    }
}

TEST_F(InAppReviewTest, APurchaseSchedulesOnceTheGiftBoxIsEmpty) {
    SetGifts({"Tool1", "Plant1"});
    purchases->HandleInAppPurchaseSuccess();
    RunFrames(120);
    EXPECT_FALSE(review->IsScheduled()) << "gifts still wait";
    EXPECT_TRUE(purchases->IsWaiting());
    purchases->HandleInAppPurchaseSuccess();  // a second success starts no second wait

    // Only the save changes here and no method is called, so the running wait has to notice the
    // empty box by itself. The frame count below covers one second plus two frames to spare.
    SetGifts({});
    RunFrames(static_cast<int>(1000 / kFrameMs) + 2);
    EXPECT_TRUE(review->IsScheduled()) << "within a second of real time";
    EXPECT_FALSE(purchases->IsWaiting());

    review->CancelInAppReviewFlow();
    // Now there is no box at all, which counts as empty. No frame is run before the check, so the
    // schedule must be set inside the call itself.
    document->SetGiftBoxSave({});
    purchases->HandleInAppPurchaseSuccess();
    EXPECT_TRUE(review->IsScheduled()) << "an empty box schedules at once";
}

TEST_F(InAppReviewTest, AFailedPurchaseCancelsTheWaitAndATaskSetSchedule) {
    SetGifts({"Tool1"});
    // The schedule comes from a task, not from the purchase, to show that a failed purchase clears
    // it whatever set it.
    review->HandleTaskCompleted(Gameplay::Tasks::TaskCompletedSignal(3, "Bakery"));
    purchases->HandleInAppPurchaseSuccess();
    ASSERT_TRUE(purchases->IsWaiting());

    purchases->HandleInAppPurchaseFailed();
    EXPECT_FALSE(purchases->IsWaiting());
    EXPECT_FALSE(review->IsScheduled());
    // Emptying the box is what would have ended the wait with a schedule, so this proves the wait
    // is really gone and not just reported as gone.
    SetGifts({});
    RunFrames(100);
    EXPECT_FALSE(review->IsScheduled()) << "a cancelled wait never schedules";
}

TEST_F(InAppReviewTest, EligibilityAnswersWithTheFirstFailingTest) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* reason;
    };
    // Each case breaks one condition, or two where the order of the checks matters, and names the
    // reason expected back.
    const Case cases[] = {
        {"no record, energy 10", [] {}, "eligible"},
        {"energy 9", [this] { energy->energy = 9; }, "not enough energy"},
        {"completed with count 5",
         [this] {
             // Two conditions fail at once: the flow is completed and 5 displays reach the default
             // limit of 5. The answer shows that completion is tested before the count.
             Record()->SetIsCompleted(true);
             Record()->SetFlowDisplayCount(5);
         },
         "flow is completed"},
        {"count 5 after the cooldown",
         [this] {
             Record()->SetFlowDisplayCount(5);
             // 30 days is well past the 5 days of the short cooldown, so the display count is what
             // refuses here.
             Record()->SetFlowLastSeen(T - TimeSpan::FromDays(30));
         },
         "max flow count reached"},
        {"dismissed just now", [this] { Record()->SetFlowLastSeen(T); }, "on cooldown"},
        {"dismissed a second short of 432000 s",
         [this] { Record()->SetFlowLastSeen(T - TimeSpan::FromSeconds(431999)); }, "on cooldown"},
        {"dismissed 432000 s ago", [this] { Record()->SetFlowLastSeen(T - TimeSpan::FromSeconds(432000)); },
         "eligible"},
        {"long cooldown 5 days ago",
         [this] {
             // The same 432000 s that end a short cooldown in the case above are not enough for
             // the long one, which needs 1210000 s. The boundary is inclusive: 431999 s still
             // blocks under the short kind and 432000 s does not.
             Record()->SetFlowLastSeen(T - TimeSpan::FromSeconds(432000));
             Record()->SetCooldownType(InAppReviewCooldownType::Long);
         },
         "on cooldown"},
        {"unknown cooldown kind",
         [this] {
             // Last seen is this very moment, so any known cooldown would block. A value outside
             // the enum, such as one read from a save, imposes no cooldown.
             Record()->SetFlowLastSeen(T);
             Record()->SetCooldownType(static_cast<InAppReviewCooldownType>(7));
         },
         "eligible"},
        {"a crash", [this] { diagnostics->crashed = true; }, "user has experienced crashes"},
    };
    for (const Case& c : cases) {
        // The cases share the fixture, so the record, the energy and the crash flag go back to
        // their passing values before each one is arranged.
        document->SetInAppReviewSave({});
        energy->energy = 10;
        diagnostics->crashed = false;
        c.arrange();
        EXPECT_EQ(Reason(), c.reason) << c.name;
    }
}

struct Outcome {
    const char* name;
    std::vector<std::string> taps;  // in order, each on the screen then shown
    // Without a value, the flow must leave the last-seen time unset; with one, both that time and
    // the kind must be saved.
    std::optional<InAppReviewCooldownType> cooldown;
    bool completed;
    int requests;
};

TEST_F(InAppReviewTest, EachOutcomeOfTheFlowIsSaved) {
    // The cooldown follows from the path taken. A negative mood followed by the feedback button
    // saves Long, closing the mood screen or the review screen saves Short, and agreeing to rate
    // saves no cooldown but marks the flow completed, with one platform request.
    const Outcome outcomes[] = {
        {"dismissed", {Mood + "/Content/CloseButton"}, InAppReviewCooldownType::Short, false, 0},
        {"feedback",
         {Mood + "/Content/NegativeButton", Feedback + "/Content/PositiveButton"},
         InAppReviewCooldownType::Long,
         false,
         0},
        {"review declined",
         {Mood + "/Content/PositiveButton", Review + "/Content/CloseButton"},
         InAppReviewCooldownType::Short,
         false,
         0},
        {"rated",
         {Mood + "/Content/PositiveButton", Review + "/Content/PositiveButton"},
         std::nullopt,
         true,
         1},
    };
    for (const Outcome& o : outcomes) {
        document->SetInAppReviewSave({});
        prompt->requests = 0;
        clock->SetUtcNow(T);
        review->ScheduleInAppReviewFlow();
        // Handle runs synchronously up to its first wait, so the schedule is already cleared when
        // it returns, before any tap.
        auto step = review->Handle(cts.Token());
        EXPECT_FALSE(review->IsScheduled()) << "cleared before the first screen";
        for (const std::string& tap : o.taps) {
            // The text before the first slash is the root to wait for:
            // "InAppReviewMoodCheckUIRoot(Clone)/Content/CloseButton" waits for
            // "InAppReviewMoodCheckUIRoot(Clone)". This is how a second tap waits until its own
            // screen has replaced the first.
            WaitFor(tap.substr(0, tap.find('/')));
            Tap(tap);
        }
        RunUntil([&] { return step.IsCompleted(); }, 300);
        const auto record = Record();
        EXPECT_EQ(record->FlowDisplayCount(), 1) << o.name;
        EXPECT_EQ(record->IsCompleted(), o.completed) << o.name;
        EXPECT_EQ(prompt->requests, o.requests) << o.name;
        if (o.cooldown) {
            // The default DateTime differs from T, so an unset last-seen time fails here instead
            // of passing unnoticed.
            EXPECT_EQ(record->FlowLastSeen().GetOrElse(DateTime()), T) << o.name;
            EXPECT_EQ(record->CooldownType(), *o.cooldown) << o.name;
        } else {
            EXPECT_FALSE(record->FlowLastSeen().HasValue()) << o.name;
            // Completion is final for later runs: the saved flag alone now makes the flow
            // ineligible.
            EXPECT_EQ(Reason(), "flow is completed");
        }
    }
}

TEST_F(InAppReviewTest, ACancellationWhileAScreenIsUpKeepsOnlyTheCount) {
    review->ScheduleInAppReviewFlow();
    // A source of its own lets the test end this one step without cancelling the token the fixture
    // uses elsewhere.
    Platform::Async::CancellationTokenSource idle;
    auto step = review->Handle(idle.Token());
    WaitFor(Mood);
    idle.Cancel();
    RunUntil([&] { return step.IsCompleted(); });
    // Either way of ending is accepted; what matters is that the step stops and what it leaves in
    // the save.
    EXPECT_TRUE(step.IsCanceled() || step.IsFaulted());
    // The display is counted when the flow starts showing, not when it is answered, so a cancelled
    // run still uses up one. No cooldown starts, because last seen is written with an outcome.
    EXPECT_EQ(Record()->FlowDisplayCount(), 1);
    EXPECT_FALSE(Record()->FlowLastSeen().HasValue());
    EXPECT_FALSE(Record()->IsCompleted());
    EXPECT_FALSE(review->IsScheduled());
}

TEST_F(InAppReviewTest, WithoutAPlatformTheRatingWarnsAndStillCompletes) {
    // SetUp already built a pair with a platform; it is disposed here because Make would just
    // overwrite the pointers.
    review->Dispose();
    purchases->Dispose();
    Make(false);
    review->ScheduleInAppReviewFlow();
    auto step = review->Handle(cts.Token());
    WaitFor(Mood);
    Tap(Mood + "/Content/PositiveButton");
    WaitFor(Review);
    Tap(Review + "/Content/PositiveButton");
    RunUntil([&] { return step.IsCompleted(); });
    EXPECT_EQ(
        Logs().Count(Platform::Engine::LogType::Warning, "Tried to request review with invalid platform."),
        1);
    // The player's choice to rate completes the flow even though no request could be made; the
    // single warning is the trace of that.
    EXPECT_TRUE(Record()->IsCompleted());
}

TEST_F(InAppReviewTest, AFlowScheduledAtNineEnergyWaitsForTheFirstIdlePointWithTen) {
    energy->energy = 9;
    review->ScheduleInAppReviewFlow();
    auto first = review->Handle(cts.Token());
    RunFrames(20);
    // At 9 energy the step ends without a screen and keeps the schedule, unlike a run that goes
    // ahead, which clears it at the start.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(Shown(Mood + "/Content"));
    EXPECT_TRUE(review->IsScheduled());

    energy->energy = 10;
    // Nothing is scheduled again here: the schedule kept from the first attempt is enough once the
    // energy reaches 10.
    auto second = review->Handle(cts.Token());
    WaitFor(Mood);
    Tap(Mood + "/Content/CloseButton");
    RunUntil([&] { return second.IsCompleted(); });
    // A count of 1 also shows that the refused first attempt was not counted as a display.
    EXPECT_EQ(Record()->FlowDisplayCount(), 1);
}

TEST_F(InAppReviewTest, TheScreensMapTheirControlsToTheirResults) {
    struct Case {
        std::string root;
        std::string control;  // "back" for the back key
        // The three screens have unrelated result types, so their results are held as plain
        // addresses and compared by identity.
        const void* result;
    };
    const std::string background = "Background";
    // Back and the dimmer mean "dismiss" on the mood screen. The review and feedback screens give
    // NEGATIVE for them, the same result as the review screen's close button.
    const Case cases[] = {
        {Mood, "back", InAppReviewMoodCheckUIResult::DISMISS},
        {Mood, background, InAppReviewMoodCheckUIResult::DISMISS},
        {Mood, "Content/NegativeButton", InAppReviewMoodCheckUIResult::NEGATIVE},
        {Review, "back", InAppReviewRequestReviewUIResult::NEGATIVE},
        {Review, background, InAppReviewRequestReviewUIResult::NEGATIVE},
        {Review, "Content/NegativeButton", InAppReviewRequestReviewUIResult::NEGATIVE},
        {Review, "Content/CloseButton", InAppReviewRequestReviewUIResult::NEGATIVE},
        {Review, "Content/PositiveButton", InAppReviewRequestReviewUIResult::POSITIVE},
        {Feedback, "back", InAppReviewRequestFeedbackUIResult::NEGATIVE},
        {Feedback, background, InAppReviewRequestFeedbackUIResult::NEGATIVE},
        {Feedback, "Content/PositiveButton", InAppReviewRequestFeedbackUIResult::POSITIVE},
    };
    for (const Case& c : cases) {
        const void* result = nullptr;
        // The steps are the same for each screen, but ShowUI needs the root type at compile time,
        // so the caller passes in the call that shows it.
        const auto play = [&](auto handle, auto show) {
            show(handle);
            WaitFor(c.root);
            if (c.control == "back") {
                backKey->pressed.Invoke();
            } else if (c.control == background) {
                // Below the panel, on the dimmer.
                Platform::Testing::EngineFixture::Tap(Platform::Engine::Vector2(540, 120));
                RunFrames(40);
            } else {
                Tap(c.root + "/" + c.control);
            }
            // The result is read only after the handle completes, which may take further frames
            // once the control has been pressed.
            RunUntil([&] { return handle->OnComplete().IsCompleted(); }, 300);
            result = handle->OnResult().Result();
        };
        if (c.root == Mood) {
            play(std::make_shared<InAppReviewMoodCheckUIHandle>(), [this](auto h) {
                controller->ShowUI<InAppReviewMoodCheckUIRoot>(h, cts.Token(), {}, true);
            });
        } else if (c.root == Review) {
            play(std::make_shared<InAppReviewRequestReviewUIHandle>(), [this](auto h) {
                controller->ShowUI<InAppReviewRequestReviewUIRoot>(h, cts.Token(), {}, true);
            });
        } else {
            play(std::make_shared<InAppReviewRequestFeedbackUIHandle>(), [this](auto h) {
                controller->ShowUI<InAppReviewRequestFeedbackUIRoot>(h, cts.Token(), {}, true);
            });
        }
        EXPECT_EQ(result, c.result) << c.root << " " << c.control;
    }
}

class ReviewPlatformTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The service is shared by the whole process, so it is reset before and after each test;
        // otherwise counts and queued outcomes would leak into the next one.
        service->Reset();
    }
    void TearDown() override {
        service->Reset();
        EngineFixture::TearDown();
    }
    const std::shared_ptr<Platform::Services::Review::LocalReviewService>& service =
        Platform::Services::Review::LocalReviewService::Shared();
    std::shared_ptr<InAppReviewPlatformAndroid> platform = std::make_shared<InAppReviewPlatformAndroid>();
};

TEST_F(ReviewPlatformTest, ARequestBeginsAtOnceAndLaunchesTheCardOnLaterFrames) {
    auto started = platform->RequestReview({});
    // The returned task covers the start of the request, not its answer: it is complete while no
    // card has been launched yet.
    EXPECT_TRUE(started.IsCompleted()) << "before the service answers";
    EXPECT_EQ(service->Launches(), 0);
    RunFrames(5);
    EXPECT_EQ(service->Requests(), 1);
    EXPECT_EQ(service->Launches(), 1);
    EXPECT_TRUE(service->IsCardOpen());
    // The review info obtained by the request is no longer held once the card has been launched.
    EXPECT_FALSE(platform->HasPlayReviewInfo());
}

TEST_F(ReviewPlatformTest, RefusalsAreLoggedOnceAndACancelledTokenRequestsNothing) {
    using Outcome = Platform::Services::Review::LocalReviewService::Outcome;
    // The queued outcome is taken by the next request: first the request itself fails, so nothing
    // is launched, then further down the request succeeds and the launch fails.
    service->QueueOutcome(Outcome::FailRequest);
    auto refused = platform->RequestReview({});
    RunFrames(5);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "Couldn't request in app review flow"), 1);
    EXPECT_EQ(service->Launches(), 0);

    service->QueueOutcome(Outcome::FailLaunch);
    auto failed = platform->RequestReview({});
    RunFrames(5);
    // The launch failure may be logged as an exception or as an error; adding both counts checks
    // that it appears exactly once in total.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "Couldn't launch in app review flow") +
                  Logs().Count(Platform::Engine::LogType::Error, "Couldn't launch in app review flow"),
              1);
    EXPECT_FALSE(platform->HasPlayReviewInfo());
    EXPECT_FALSE(service->IsCardOpen());

    Platform::Async::CancellationTokenSource cancelled;
    cancelled.Cancel();
    auto none = platform->RequestReview(cancelled.Token());
    RunFrames(5);
    // The two requests are the refused one and the one whose launch failed; the call with a
    // cancelled token adds none.
    EXPECT_EQ(service->Requests(), 2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::InAppReview
