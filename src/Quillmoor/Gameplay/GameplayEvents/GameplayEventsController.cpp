/*
 * Runs the handlers of a gameplay event one after another while the UI is blocked. Register puts a
 * weak pointer into the list of its event; a send packs its arguments and the cancellation token
 * into a callable, and RunHandlers walks the matching list with it as a detached coroutine. The
 * sender does not wait, so the flow itself has to hold what it needs. The sends call
 * shared_from_this, so the bus must be owned by a shared_ptr.
 */
#include "Quillmoor/Gameplay/GameplayEvents/GameplayEventsController.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Core/SourceLocation.h"
#include "Quillmoor/Gameplay/GameplayEvents/ItemUpgradeInfo.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::Gameplay {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using UIBlock::UIBlockScope;
using UIBlock::UIBlockState;

// A null is refused here, while the registering caller is still on the stack. In the list it would
// look like an expired handler and be passed over silently.
template <class THandler>
void Append(std::vector<std::weak_ptr<THandler>>& handlers, std::shared_ptr<THandler> handler) {
    if (!handler) {
        throw std::invalid_argument("GameplayEventsController::Register: null handler");
    }
    handlers.push_back(std::move(handler));
}

// One event's flow. `owner` keeps the bus (and so its lists) alive while the flow waits; the list is read
// live by index, so a handler appended mid-walk is reached in this walk too. `call` runs one handler. The
// block is a local of the flow so that it is released on every way out, a failure included.
template <class THandler, class Call>
Task<> RunHandlers(std::shared_ptr<const GameplayEventsController> owner,
                   std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                   const std::vector<std::weak_ptr<THandler>>& handlers, std::string_view sendName,
                   Platform::SourceLocation location, Call call) {
    // Taken before the walk, so a send with no handlers still sets the block and releases it
    // again.
    UIBlockScope block(uiBlockController->SetState(UIBlockState::Blocked, sendName, location));
    // An index stays valid when a registration during a co_await makes the vector reallocate; an
    // iterator would dangle. With two handlers, if the first registers a third, size() gives 3 at
    // the next check and index 2 runs too.
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        // The locked pointer owns the handler until its task has ended. An expired entry is
        // skipped and stays in the list.
        if (const auto handler = handlers[i].lock()) {
            co_await call(*handler);
        }
    }
    (void)owner;
}

}  // namespace

// The token may be null, and a default-constructed one then takes its place. The block controller
// is required, because each flow dereferences it before it looks at a handler.
GameplayEventsController::GameplayEventsController(
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<CancellationToken> cancellationToken)
    : uiBlockController_(std::move(uiBlockController)),
      cancellationToken_(cancellationToken ? *cancellationToken : CancellationToken()) {
    if (!uiBlockController_) {
        throw std::invalid_argument("GameplayEventsController: no UI block controller");
    }
}

void GameplayEventsController::Register(std::shared_ptr<IItemUpgradeEventHandler> handler) {
    Append(itemUpgradeEventHandlers_, std::move(handler));
}

void GameplayEventsController::Register(std::shared_ptr<IItemMergeEventHandler> handler) {
    Append(itemMergeEventHandlers_, std::move(handler));
}

void GameplayEventsController::Register(std::shared_ptr<IWillBecomeIdleEventHandler> handler) {
    Append(willBecomeIdleEventHandlers_, std::move(handler));
}

void GameplayEventsController::Register(std::shared_ptr<IItemBecomesActiveEventHandler> handler) {
    Append(itemBecomesActiveEventHandlers_, std::move(handler));
}

void GameplayEventsController::SendItemUpgrade(const ItemUpgradeInfo& info) {
    // Copies `info`: the caller's reference may be gone by the time a later handler runs. The
    // callable is passed to RunHandlers by value and so lives in the coroutine's frame.
    const auto call = [info, ct = cancellationToken_](IItemUpgradeEventHandler& handler) {
        return handler.Handle(info, ct);
    };
    Platform::Async::Forget(RunHandlers(shared_from_this(), uiBlockController_, itemUpgradeEventHandlers_,
                                        "SendItemUpgrade", Platform::SourceLocation::current(), call));
}

void GameplayEventsController::SendItemMerge(std::shared_ptr<const Data::IItemData> itemData,
                                             Platform::Engine::Vector2 screenPosition) {
    // The item pointer is moved in once and copied for each Handle call. Captures are const in
    // this lambda, so one handler cannot take the item away from the next.
    const auto call = [itemData = std::move(itemData), screenPosition,
                       ct = cancellationToken_](IItemMergeEventHandler& handler) {
        return handler.Handle(itemData, screenPosition, ct);
    };
    Platform::Async::Forget(RunHandlers(shared_from_this(), uiBlockController_, itemMergeEventHandlers_,
                                        "SendItemMerge", Platform::SourceLocation::current(), call));
}

void GameplayEventsController::SendWillBecomeIdle() {
    const auto call = [ct = cancellationToken_](IWillBecomeIdleEventHandler& handler) {
        return handler.Handle(ct);
    };
    Platform::Async::Forget(RunHandlers(shared_from_this(), uiBlockController_, willBecomeIdleEventHandlers_,
                                        "SendWillBecomeIdle", Platform::SourceLocation::current(), call));
}

void GameplayEventsController::SendItemBecomesActive(std::shared_ptr<const Data::IItemData> itemData) {
    const auto call = [itemData = std::move(itemData), ct = cancellationToken_](
                          IItemBecomesActiveEventHandler& handler) { return handler.Handle(itemData, ct); };
    Platform::Async::Forget(RunHandlers(shared_from_this(), uiBlockController_,
                                        itemBecomesActiveEventHandlers_, "SendItemBecomesActive",
                                        Platform::SourceLocation::current(), call));
}

}  // namespace Tarnwick::Quillmoor::Gameplay
