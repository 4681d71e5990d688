/*
 * Races the purchase waits of several unit views and returns the result of whichever finishes
 * first, using a token linked to the caller's so that the losing waits can be cancelled without
 * cancelling the caller.
 */
#include "Quillmoor/Shop/UI/ShopUnitViewExtensions.h"

#include <utility>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAny.h"
#include "Quillmoor/Shop/UI/IShopUnitView.h"

namespace Tarnwick::Quillmoor::Shop {

Platform::Async::Task<ShopUnitViewResult> ShopUnitViewExtensions::WaitForAnyPurchaseAttempt(
    std::vector<IShopUnitView*> views, Platform::Async::CancellationToken ct) {
    // With no views there is no winner to index, so this path can only end by throwing.
    if (views.empty()) {
        co_await Platform::Async::WaitUntilCanceled(ct);
        throw Platform::Async::OperationCanceledException();
    }
    auto linked = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    std::vector<Platform::Async::Task<ShopUnitViewResult>> waits;
    waits.reserve(views.size());
    for (IShopUnitView* view : views) {
        waits.push_back(view->WaitForPurchaseAttempt(linked.Token()));
    }
    const int first = co_await Platform::Async::WhenAny(waits);
    linked.Cancel();
    co_return waits[static_cast<std::size_t>(first)].Result();
}

}  // namespace Tarnwick::Quillmoor::Shop
