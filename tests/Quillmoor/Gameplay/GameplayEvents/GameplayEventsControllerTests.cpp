/*
 * Exercises the gameplay event bus, which runs the handlers registered for an event one after
 * another while holding a UI block. ScriptedHandler records its calls in a journal shared by the
 * handlers of a test and returns whatever task the test scripts, so a flow can be paused on a
 * TaskCompletionSource and resumed, failed or cancelled later. A fake block controller shows when
 * blocks are taken and released, and a replaced unobserved-exception hook collects failures the
 * sender never sees. Sends and completions run inline, so the journal and block state can be
 * checked straight after either. A last test covers the upgrade event's data.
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
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/GameplayEvents/GameplayEventsController.h"
#include "Quillmoor/Gameplay/GameplayEvents/ItemUpgradeInfo.h"
#include "Support/FakeUIBlockController.h"

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::Vector2;
using Tarnwick::Quillmoor::Gameplay::GameplayEventsController;
using Tarnwick::Quillmoor::Gameplay::IGameplayEventReceiver;
using Tarnwick::Quillmoor::Gameplay::IItemBecomesActiveEventHandler;
using Tarnwick::Quillmoor::Gameplay::IItemMergeEventHandler;
using Tarnwick::Quillmoor::Gameplay::IItemUpgradeEventHandler;
using Tarnwick::Quillmoor::Gameplay::ItemUpgradeInfo;
using Tarnwick::Quillmoor::Gameplay::IWillBecomeIdleEventHandler;
using Tarnwick::Quillmoor::Gameplay::Data::IItemData;
using Tarnwick::Quillmoor::Gameplay::Data::ItemData;
using Tarnwick::Quillmoor::Testing::FakeUIBlockController;
using Tarnwick::Quillmoor::UIBlock::UIBlockState;

using Journal = std::vector<std::string>;

// A handler of every kind that writes each call into a journal and answers with what the test scripts
// (completed at once unless told otherwise).
class ScriptedHandler final : public IItemMergeEventHandler,
                              public IItemUpgradeEventHandler,
                              public IItemBecomesActiveEventHandler,
                              public IWillBecomeIdleEventHandler {
public:
    ScriptedHandler(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {}

    // Called for each event after the journal entry is written, so it can be swapped between calls
    // or made to throw in place of returning a task.
    std::function<Task<>()> next = [] { return Task<>::CompletedTask(); };
    std::vector<CancellationToken> tokens;
    std::shared_ptr<const IItemData> lastItem;
    Vector2 lastPosition;
    std::string lastUpgradeId;

    Task<> Handle(std::shared_ptr<const IItemData> itemData, Vector2 screenPosition,
                  CancellationToken ct) override {
        lastItem = std::move(itemData);
        lastPosition = screenPosition;
        return Called("merge", ct);
    }
    Task<> Handle(ItemUpgradeInfo itemUpgradeInfo, CancellationToken ct) override {
        lastUpgradeId = itemUpgradeInfo.UpgradedItemID();
        return Called("upgrade", ct);
    }
    // Differs from the merge overload only in lacking a position; the journal word is what tells
    // the two apart in the tests.
    Task<> Handle(std::shared_ptr<const IItemData> itemData, CancellationToken ct) override {
        lastItem = std::move(itemData);
        return Called("active", ct);
    }
    Task<> Handle(CancellationToken ct) override { return Called("idle", ct); }

private:
    // Shared end of the four overloads. It records before calling next, so a call is still
    // journalled when next throws or its task stays pending.
    Task<> Called(const std::string& kind, CancellationToken ct) {
        journal_->push_back(name_ + " " + kind);
        tokens.push_back(ct);
        return next();
    }

    std::shared_ptr<Journal> journal_;
    std::string name_;
};

class GameplayEventBus : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook is global and captures the fixture, so TearDown must remove it before the
        // fixture is destroyed.
        Platform::Async::SetUnobservedExceptionHandler(
            [this](std::exception_ptr error) { unobserved_.push_back(error); });
    }
    void TearDown() override { Platform::Async::SetUnobservedExceptionHandler({}); }

    std::shared_ptr<ScriptedHandler> Handler(const std::string& name) {
        return std::make_shared<ScriptedHandler>(journal_, name);
    }
    // Through the receiver interface, as features register.
    template <class THandler>
    void RegisterAs(std::shared_ptr<THandler> handler) {
        // The cast selects the registration for one event kind. ScriptedHandler implements all
        // four, so THandler has to be named by the caller and decides which list the handler
        // joins.
        static_cast<IGameplayEventReceiver<THandler>&>(*bus_).Register(std::move(handler));
    }
    ItemUpgradeInfo Upgrade() {
        return ItemUpgradeInfo(std::make_shared<ItemData>(), "ToolBox1", "ToolBox2", true, false, false, 50,
                               "coins");
    }

    // Members are initialised in declaration order, and bus_ is built from blocks_ and context_,
    // so those two must stay above it.
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<FakeUIBlockController> blocks_ = std::make_shared<FakeUIBlockController>();
    CancellationTokenSource context_;
    std::shared_ptr<GameplayEventsController> bus_ = std::make_shared<GameplayEventsController>(
        blocks_, std::make_shared<CancellationToken>(context_.Token()));
    std::vector<std::exception_ptr> unobserved_;
};

// Each send takes its block labelled with its own name, and releases it within the call when no handler
// is registered for it.
TEST_F(GameplayEventBus, EachKindWithoutHandlersTakesAndReleasesItsBlockWithinTheSend) {
    struct Case {
        std::string sendName;
        std::function<void(GameplayEventsController&)> send;
    };
    const std::vector<Case> cases = {
        {"SendItemUpgrade", [this](GameplayEventsController& bus) { bus.SendItemUpgrade(Upgrade()); }},
        {"SendItemMerge",
         [](GameplayEventsController& bus) {
             bus.SendItemMerge(std::make_shared<ItemData>(), Vector2(540, 960));
         }},
        {"SendWillBecomeIdle", [](GameplayEventsController& bus) { bus.SendWillBecomeIdle(); }},
        {"SendItemBecomesActive",
         [](GameplayEventsController& bus) { bus.SendItemBecomesActive(std::make_shared<ItemData>()); }},
    };
    for (const auto& [sendName, send] : cases) {
        SCOPED_TRACE(sendName);
        // Labels pile up over the cases, so the check is for exactly one more than before this
        // send.
        const auto before = blocks_->TakenLabels().size();
        send(*bus_);
        ASSERT_EQ(blocks_->TakenLabels().size(), before + 1);
        const std::string& label = blocks_->TakenLabels().back();
        // The label reads as file name, something in parentheses, then the send's name. The middle
        // part is left unchecked, so moving code within the controller does not break the test.
        EXPECT_EQ(label.rfind("GameplayEventsController.cpp (", 0), 0u) << label;
        EXPECT_TRUE(label.ends_with("): " + sendName)) << label;
        EXPECT_EQ(blocks_->HeldCount(), 0u);
        EXPECT_EQ(blocks_->CurrentState(), UIBlockState::Unblocked);
    }
    EXPECT_TRUE(unobserved_.empty());
}

// vault is created first but registered second, so the journal shows that registration order
// decides who runs first.
TEST_F(GameplayEventBus, HandlersThatCompleteAtOnceHaveAllRunBeforeTheSendReturns) {
    const auto vault = Handler("vault");
    const auto items = Handler("items");
    RegisterAs<IItemMergeEventHandler>(items);
    RegisterAs<IItemMergeEventHandler>(vault);
    const auto merged = std::make_shared<ItemData>();

    bus_->SendItemMerge(merged, Vector2(120, 510));

    EXPECT_EQ(*journal_, (Journal{"items merge", "vault merge"}));
    // The same item instance reaches the handler, not a copy.
    EXPECT_EQ(vault->lastItem, merged);
    EXPECT_FLOAT_EQ(vault->lastPosition.x, 120);
    EXPECT_FLOAT_EQ(vault->lastPosition.y, 510);
    ASSERT_EQ(items->tokens.size(), 1u);
    EXPECT_TRUE(items->tokens[0] == context_.Token()) << "handlers get the game context's token";
    EXPECT_EQ(blocks_->HeldCount(), 0u);
}

// One object is registered under two of its four kinds. The idle and merge sends must pass it by,
// although it could handle both.
TEST_F(GameplayEventBus, OnlyTheHandlersOfTheSentKindRun) {
    const auto handler = Handler("h");
    RegisterAs<IItemUpgradeEventHandler>(handler);
    RegisterAs<IItemBecomesActiveEventHandler>(handler);

    bus_->SendItemUpgrade(Upgrade());
    bus_->SendWillBecomeIdle();
    bus_->SendItemMerge(std::make_shared<ItemData>(), {});

    EXPECT_EQ(*journal_, (Journal{"h upgrade"}));
    EXPECT_EQ(handler->lastUpgradeId, "ToolBox2");
}

TEST_F(GameplayEventBus, TheSecondMergeHandlerWaitsForTheFirst) {
    TaskCompletionSource<> screenClosed;
    const auto first = Handler("first");
    // The reference capture is sound because the source is declared before the handler and the
    // flow ends inside this test.
    first->next = [&] { return screenClosed.GetTask(); };
    const auto second = Handler("second");
    RegisterAs<IItemMergeEventHandler>(first);
    RegisterAs<IItemMergeEventHandler>(second);

    bus_->SendItemMerge(std::make_shared<ItemData>(), {});
    // The send has already returned with its flow paused at the first handler, which is why the
    // block is still held.
    EXPECT_EQ(*journal_, (Journal{"first merge"}));
    EXPECT_EQ(blocks_->CurrentState(), UIBlockState::Blocked);

    // Completing the task resumes the flow within this call, so the second handler has run and the
    // block is free by the next line.
    screenClosed.TrySetResult();
    EXPECT_EQ(*journal_, (Journal{"first merge", "second merge"}));
    EXPECT_EQ(blocks_->CurrentState(), UIBlockState::Unblocked);
    EXPECT_TRUE(unobserved_.empty());
}

// The failure arrives after the send has returned, so it cannot reach the sender and goes to the
// unobserved hook, exactly once. The block must still be released, or the UI would stay blocked
// after one broken popup.
TEST_F(GameplayEventBus, AFailingHandlerSkipsTheRestReleasesTheBlockAndReportsOnce) {
    TaskCompletionSource<> screenClosed;
    const auto first = Handler("first");
    first->next = [&] { return screenClosed.GetTask(); };
    const auto second = Handler("second");
    RegisterAs<IItemMergeEventHandler>(first);
    RegisterAs<IItemMergeEventHandler>(second);

    bus_->SendItemMerge(std::make_shared<ItemData>(), {});
    screenClosed.TrySetException(std::make_exception_ptr(std::runtime_error("popup failed")));

    EXPECT_EQ(*journal_, (Journal{"first merge"}));
    EXPECT_EQ(blocks_->HeldCount(), 0u);
    ASSERT_EQ(unobserved_.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(unobserved_[0]), std::runtime_error);
}

TEST_F(GameplayEventBus, AHandlerThrowingBeforeItReturnsIsHandledTheSameWay) {
    const auto first = Handler("first");
    // This throws out of Handle itself, with no task returned, unlike a task that fails later. The
    // bus has to cover both routes with the same result.
    first->next = []() -> Task<> { throw std::logic_error("handler broke"); };
    const auto second = Handler("second");
    RegisterAs<IWillBecomeIdleEventHandler>(first);
    RegisterAs<IWillBecomeIdleEventHandler>(second);

    EXPECT_NO_THROW(bus_->SendWillBecomeIdle()) << "the sender learns nothing of the outcome";

    EXPECT_EQ(*journal_, (Journal{"first idle"}));
    EXPECT_EQ(blocks_->HeldCount(), 0u);
    EXPECT_EQ(unobserved_.size(), 1u);
}

// Blocks are counted per flow: two sends hold two, and ending the first leaves one, so the UI
// stays blocked until the second ends.
TEST_F(GameplayEventBus, OverlappingFlowsHoldOneBlockEachUntilBothEnd) {
    std::vector<TaskCompletionSource<>> pending(2);
    int calls = 0;
    const auto discovery = Handler("discovery");
    // Gives each call its own task to complete. There are two entries in pending, so this handler
    // can be called no more than twice.
    discovery->next = [&] { return pending[calls++].GetTask(); };
    RegisterAs<IItemBecomesActiveEventHandler>(discovery);

    bus_->SendItemBecomesActive(std::make_shared<ItemData>());
    bus_->SendItemBecomesActive(std::make_shared<ItemData>());
    EXPECT_EQ(blocks_->HeldCount(), 2u);

    pending[0].TrySetResult();
    EXPECT_EQ(blocks_->HeldCount(), 1u);
    EXPECT_EQ(blocks_->CurrentState(), UIBlockState::Blocked);

    pending[1].TrySetResult();
    EXPECT_EQ(blocks_->CurrentState(), UIBlockState::Unblocked);
}

// The handler list is not copied when a send starts, so a handler added while the flow is paused
// still gets the current event. Registering the same object twice is not filtered out, so it runs
// twice.
TEST_F(GameplayEventBus, ARegistrationDuringAWalkIsReachedAndADoubleRegistrationRunsTwice) {
    TaskCompletionSource<> waiting;
    const auto first = Handler("first");
    first->next = [&] { return waiting.GetTask(); };
    const auto late = Handler("late");
    RegisterAs<IItemMergeEventHandler>(first);
    RegisterAs<IItemMergeEventHandler>(first);

    bus_->SendItemMerge(std::make_shared<ItemData>(), {});
    // Swapped while the first call is still pending, so the second visit to the same handler gets
    // a task that is already complete.
    first->next = [] { return Task<>::CompletedTask(); };
    RegisterAs<IItemMergeEventHandler>(late);
    waiting.TrySetResult();

    EXPECT_EQ(*journal_, (Journal{"first merge", "first merge", "late merge"}));
    EXPECT_EQ(blocks_->HeldCount(), 0u);
}

TEST_F(GameplayEventBus, ACancelledContextTokenIsPassedOnAndEndsAWaitingFlowQuietly) {
    TaskCompletionSource<> waiting;
    const auto first = Handler("first");
    first->next = [&] { return waiting.GetTask(); };
    RegisterAs<IWillBecomeIdleEventHandler>(first);

    bus_->SendWillBecomeIdle();
    // Cancelling the context changes only the token. The scripted task is not tied to it and has
    // to be cancelled separately to let the flow end.
    context_.Cancel();
    waiting.TrySetCanceled();

    // The token was recorded before the cancel and still reports it, since a token reads the state
    // of its source.
    EXPECT_TRUE(first->tokens.at(0).IsCancellationRequested());
    EXPECT_EQ(blocks_->HeldCount(), 0u);
    EXPECT_TRUE(unobserved_.empty()) << "a cancellation is an ordinary end of a flow";
}

// A paused flow must own a reference to the bus. If it did not, dropping the fixture's pointer
// would destroy the handler list that the flow still has to walk, and the block might never be
// released.
TEST_F(GameplayEventBus, AWaitingFlowKeepsTheBusAliveUntilItEnds) {
    TaskCompletionSource<> waiting;
    const auto first = Handler("first");
    first->next = [&] { return waiting.GetTask(); };
    const auto second = Handler("second");
    RegisterAs<IItemMergeEventHandler>(first);
    RegisterAs<IItemMergeEventHandler>(second);

    bus_->SendItemMerge(std::make_shared<ItemData>(), {});
    // Drops the fixture's reference while the first handler is still waiting.
    bus_.reset();
    waiting.TrySetResult();

    EXPECT_EQ(*journal_, (Journal{"first merge", "second merge"}));
    EXPECT_EQ(blocks_->HeldCount(), 0u);
}

// Source and target ids differ, so swapping them would be noticed, and the item data is compared
// by pointer to show that the same instance is kept.
TEST(ItemUpgradeInfoTest, KeepsTheEightFieldsAsGiven) {
    const auto upgraded = std::make_shared<ItemData>();
    const ItemUpgradeInfo info(upgraded, "ToolBox2", "ToolBox3", false, false, false, 120, "gems");

    EXPECT_EQ(info.UpgradedItemData(), upgraded);
    EXPECT_EQ(info.SourceItemID(), "ToolBox2");
    EXPECT_EQ(info.UpgradedItemID(), "ToolBox3");
    EXPECT_FALSE(info.IsMaxCapacityIncreased());
    EXPECT_FALSE(info.IsSpawningHigherLevelItems());
    EXPECT_FALSE(info.IsRechargingFaster());
    EXPECT_EQ(info.ResourceCost(), 120);
    EXPECT_EQ(info.ResourceID(), "gems");
}

}  // namespace
