/*
 * Checks how the application flow controller runs its idle handlers when the game becomes idle. A
 * pass takes a UI block, calls the registered handlers one after another with the pass's token,
 * and releases the block however the pass ends. Scripted handlers write their names to a shared
 * journal and return a task the test controls, so a pass can be held open and looked at halfway.
 * Most tests call the controller directly; others go through the gameplay event bus, which needs
 * the controller to be initialised first and takes a block of its own.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/ApplicationFlow/ApplicationFlowController.h"
#include "Quillmoor/ApplicationFlow/ApplicationIdleFlowCanceledException.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/Gameplay/GameplayEvents/GameplayEventsController.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Support/FakeUIBlockController.h"

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Tarnwick::Quillmoor::ApplicationFlow::ApplicationFlowController;
using Tarnwick::Quillmoor::ApplicationFlow::ApplicationIdleFlowCanceledException;
using Tarnwick::Quillmoor::ApplicationFlow::IApplicationFlowController;
using Tarnwick::Quillmoor::ApplicationFlow::IApplicationFlowIdleHandler;
using Tarnwick::Quillmoor::Gameplay::GameplayEventsController;
using Tarnwick::Quillmoor::Gameplay::IGameplayEventSender;
using Tarnwick::Quillmoor::Testing::FakeUIBlockController;
using Tarnwick::Quillmoor::UIBlock::UIBlockState;

using Journal = std::vector<std::string>;

// A handler whose outcome the test scripts. Several share one journal, so its order is the order
// in which they were called.
class ScriptedIdleHandler final : public IApplicationFlowIdleHandler {
public:
    ScriptedIdleHandler(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {}

    Task<> Handle(CancellationToken ct) override {
        // Name and token are noted before the scripted step runs, so a step that throws still
        // leaves its entry. The method is no coroutine, hence such an exception leaves the call
        // itself instead of ending up in the returned task.
        journal_->push_back(name_);
        tokens.push_back(ct);
        return next();
    }

    // Read anew on each call, so a test can swap it between passes; by default the handler is done
    // at once.
    std::function<Task<>()> next = [] { return Task<>::CompletedTask(); };
    std::vector<CancellationToken> tokens;

private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

class IdlePipeline : public ::testing::Test {
protected:
    // The unobserved-exception handler is global and captures this fixture, which is why TearDown
    // has to clear it before the fixture is gone. Initialize connects the flow to the bus, so
    // SendWillBecomeIdle reaches the handlers added through Add.
    void SetUp() override {
        Platform::Async::SetUnobservedExceptionHandler(
            [this](std::exception_ptr error) { unobserved_.push_back(error); });
        flow_->Initialize();
    }
    void TearDown() override { Platform::Async::SetUnobservedExceptionHandler({}); }

    std::shared_ptr<ScriptedIdleHandler> Add(const std::string& name) {
        auto handler = std::make_shared<ScriptedIdleHandler>(journal_, name);
        flow_->RegisterIdleHandler(handler);
        return handler;
    }
    // Runs a pass without the bus: just the pass's own block is taken, and a failure stays in the
    // returned task.
    Task<> Pass() { return flow_->Handle(source_.Token()); }

    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<FakeUIBlockController> blocks_ = std::make_shared<FakeUIBlockController>();
    CancellationTokenSource source_;
    // Built from blocks_ and source_, and flow_ in turn from the bus, so these members must keep
    // their order: default initialisers run in the order of declaration.
    std::shared_ptr<GameplayEventsController> bus_ = std::make_shared<GameplayEventsController>(
        blocks_, std::make_shared<CancellationToken>(source_.Token()));
    std::shared_ptr<ApplicationFlowController> flow_ =
        std::make_shared<ApplicationFlowController>(bus_, blocks_);
    std::vector<std::exception_ptr> unobserved_;
};

// Even an empty pass takes one block, and since nothing waits, it is over and the block released
// before the call returns.
TEST_F(IdlePipeline, WithoutHandlersAPassTakesAndReleasesItsBlockWithinTheCall) {
    const Task<> pass = Pass();

    EXPECT_TRUE(pass.IsCompletedSuccessfully());
    ASSERT_EQ(blocks_->TakenLabels().size(), 1u);
    // rfind with position 0 matches at the very start or not at all, so it tests for a prefix. The
    // text between the bracket and "): Handle" is left open, so a change there does not break the
    // test.
    EXPECT_EQ(blocks_->TakenLabels()[0].rfind("ApplicationFlowController.cpp (", 0), 0u);
    EXPECT_TRUE(blocks_->TakenLabels()[0].ends_with("): Handle")) << blocks_->TakenLabels()[0];
    EXPECT_EQ(blocks_->HeldCount(), 0u);
}

TEST_F(IdlePipeline, HandlersRunOneAfterAnotherUnderOneBlockWithThePassToken) {
    TaskCompletionSource<> offerClosed;
    const auto offer = Add("offer");
    offer->next = [&] { return offerClosed.GetTask(); };
    const auto gifts = Add("gifts");

    const Task<> pass = Pass();
    // The call has run up to the first wait: offer is open, gifts has not been called, and the UI
    // is still blocked.
    EXPECT_EQ(*journal_, (Journal{"offer"}));
    EXPECT_EQ(blocks_->CurrentState(), UIBlockState::Blocked);

    // The rest of the pass runs inside this call, so the checks below need no frame or wait.
    offerClosed.TrySetResult();
    EXPECT_EQ(*journal_, (Journal{"offer", "gifts"}));
    EXPECT_TRUE(pass.IsCompletedSuccessfully());
    EXPECT_EQ(blocks_->HeldCount(), 0u);
    EXPECT_TRUE(gifts->tokens.at(0) == source_.Token());
}

// The cancel exception ends the pass successfully, whether it is thrown by the call, carried by a task
// that is already done, or arrives after a wait.
TEST_F(IdlePipeline, TheCancelExceptionEndsThePassSuccessfullyAndSkipsTheRest) {
    struct Case {
        std::string name;
        std::function<Task<>(TaskCompletionSource<>&)> behaviour;
        bool finishLater;
    };
    // The same exception takes three routes: straight out of Handle, inside a task that has
    // already failed, and through a task that fails later. The pass has to treat them alike.
    const std::vector<Case> cases = {
        {"thrown by the call",
         [](TaskCompletionSource<>&) -> Task<> { throw ApplicationIdleFlowCanceledException(); }, false},
        {"in a finished task",
         [](TaskCompletionSource<>&) {
             return Task<>::FromException(std::make_exception_ptr(ApplicationIdleFlowCanceledException()));
         },
         false},
        {"after a wait", [](TaskCompletionSource<>& screen) { return screen.GetTask(); }, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        journal_->clear();
        // A fresh controller per case, since handlers registered on flow_ would add up from case
        // to case. It is not initialised, as the pass is called directly. The block controller is
        // shared, so a block left over from one case would show in the next.
        const auto flow = std::make_shared<ApplicationFlowController>(bus_, blocks_);
        TaskCompletionSource<> screen;
        auto teams = std::make_shared<ScriptedIdleHandler>(journal_, "teams");
        teams->next = [&] { return testCase.behaviour(screen); };
        auto vault = std::make_shared<ScriptedIdleHandler>(journal_, "vault");
        flow->RegisterIdleHandler(teams);
        flow->RegisterIdleHandler(vault);

        const Task<> pass = flow->Handle(source_.Token());
        // The first two cases are over by now; here the pass is still waiting on teams and holds
        // its single block until the screen task fails.
        if (testCase.finishLater) {
            EXPECT_EQ(blocks_->HeldCount(), 1u);
            screen.TrySetException(std::make_exception_ptr(ApplicationIdleFlowCanceledException()));
        }

        EXPECT_TRUE(pass.IsCompletedSuccessfully());
        // vault is missing from the journal: a cancelled pass counts as a success, yet the
        // handlers after the one that cancelled are not called.
        EXPECT_EQ(*journal_, (Journal{"teams"}));
        EXPECT_EQ(blocks_->HeldCount(), 0u);
    }
}

// Differs from the idle cancel exception, which ends a pass successfully: an ordinary error or a
// general cancellation must show in the pass's task.
TEST_F(IdlePipeline, AnyOtherFailureSkipsTheRestReleasesTheBlockAndFailsThePass) {
    struct Case {
        std::string name;
        std::exception_ptr failure;
        bool cancelled;
    };
    const std::vector<Case> cases = {
        {"an error", std::make_exception_ptr(std::runtime_error("review broke")), false},
        {"a cancellation", std::make_exception_ptr(Platform::Async::OperationCanceledException()), true},
    };
    for (const auto& [name, failure, cancelled] : cases) {
        SCOPED_TRACE(name);
        journal_->clear();
        const auto flow = std::make_shared<ApplicationFlowController>(bus_, blocks_);
        TaskCompletionSource<> screen;
        auto review = std::make_shared<ScriptedIdleHandler>(journal_, "review");
        review->next = [&] { return screen.GetTask(); };
        auto vault = std::make_shared<ScriptedIdleHandler>(journal_, "vault");
        flow->RegisterIdleHandler(review);
        flow->RegisterIdleHandler(vault);

        const Task<> pass = flow->Handle(source_.Token());
        screen.TrySetException(failure);

        // The kind of ending is kept: OperationCanceledException leaves the pass cancelled, while
        // runtime_error leaves it faulted.
        EXPECT_EQ(cancelled ? pass.IsCanceled() : pass.IsFaulted(), true);
        EXPECT_EQ(*journal_, (Journal{"review"}));
        EXPECT_EQ(blocks_->HeldCount(), 0u);
    }
}

// Nobody awaits a pass started by the bus, so its error would vanish unless it went to the
// unobserved handler, and it must go there once, not once per layer.
TEST_F(IdlePipeline, AFailingPassReachesTheUnobservedHandlerThroughTheBusOnce) {
    const auto broken = Add("broken");
    broken->next = [] {
        return Task<>::FromException(std::make_exception_ptr(std::runtime_error("vip broke")));
    };

    static_cast<IGameplayEventSender&>(*bus_).SendWillBecomeIdle();

    EXPECT_EQ(unobserved_.size(), 1u);
    EXPECT_EQ(blocks_->HeldCount(), 0u) << "the pass's block and the bus's block are both released";
    // One label comes from the bus and one from the pass. The total taken is checked too because a
    // held count of zero would also fit blocks that were never taken.
    EXPECT_EQ(blocks_->TakenLabels().size(), 2u);
}

// A pass works on the handlers registered when it began. Here it starts with first and removed;
// while first waits, added joins and removed leaves, yet removed still runs and added does not
// until the second pass.
TEST_F(IdlePipeline, ChangesDuringAPassCountFromTheNextPass) {
    TaskCompletionSource<> screen;
    const auto first = Add("first");
    first->next = [&] { return screen.GetTask(); };
    const auto removed = Add("removed");

    const Task<> pass = Pass();
    const auto added = Add("added");
    flow_->UnRegisterIdleHandler(removed);
    screen.TrySetResult();
    ASSERT_TRUE(pass.IsCompletedSuccessfully());
    EXPECT_EQ(*journal_, (Journal{"first", "removed"}));

    journal_->clear();
    // Lets first finish at once, so the second pass completes within its call and the journal can
    // be read right after it.
    first->next = [] { return Task<>::CompletedTask(); };
    (void)Pass();
    EXPECT_EQ(*journal_, (Journal{"first", "added"}));
}

// Registrations form a list, not a set: two entries of review give two calls, and taking one away
// leaves one.
TEST_F(IdlePipeline, AHandlerRegisteredTwiceRunsTwiceAndUnregisteringRemovesOneOccurrence) {
    const auto review = std::make_shared<ScriptedIdleHandler>(journal_, "review");
    const auto stranger = std::make_shared<ScriptedIdleHandler>(journal_, "stranger");
    flow_->RegisterIdleHandler(review);
    flow_->RegisterIdleHandler(review);

    (void)Pass();
    EXPECT_EQ(*journal_, (Journal{"review", "review"}));

    journal_->clear();
    // Unregistering a handler that was never added must change nothing; the one remaining review
    // entry shows that the next line alone removed something.
    flow_->UnRegisterIdleHandler(stranger);
    flow_->UnRegisterIdleHandler(review);
    (void)Pass();
    EXPECT_EQ(*journal_, (Journal{"review"}));
}

// Uses the real container instead of the fixture, so nobody calls Initialize by hand: the context
// has to do it, or the signal below reaches no handler.
TEST(IdlePipelineWiring, TheFlowControllerBecomesTheBusIdleHandlerWhenItsContextInitialises) {
    auto journal = std::make_shared<Journal>();
    const auto blocks = std::make_shared<FakeUIBlockController>();
    const auto context = Tarnwick::Quillmoor::Root::ContextObject::CreateAndInitializeWithMethod(
        [&](Platform::Di::Container& container) {
            // The fake is bound as an instance so that both controllers share it and the test can
            // count their blocks.
            container.Bind<Tarnwick::Quillmoor::UIBlock::IUIBlockController>().FromInstance(blocks);
            container.BindInterfacesTo<ApplicationFlowController>().AsSingle();
            container.BindInterfacesTo<GameplayEventsController>().AsSingle();
        },
        {});
    const auto handler = std::make_shared<ScriptedIdleHandler>(journal, "gifts");
    // Added after the context was initialised, which is early enough because a pass looks at the
    // handlers when it starts.
    context->Container()->Resolve<IApplicationFlowController>()->RegisterIdleHandler(handler);

    context->Container()->Resolve<IGameplayEventSender>()->SendWillBecomeIdle();

    EXPECT_EQ(*journal, (Journal{"gifts"}));
    ASSERT_EQ(handler->tokens.size(), 1u);
    EXPECT_TRUE(handler->tokens[0] == context->CancellationToken()) << "passes get the game context's token";
    EXPECT_EQ(blocks->TakenLabels().size(), 2u);
    EXPECT_EQ(blocks->HeldCount(), 0u);
}

}  // namespace
