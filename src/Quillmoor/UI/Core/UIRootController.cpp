/*
 * Runs every screen showing as a detached coroutine. Show ties the caller's token to the handle
 * and starts Presentation, which takes the input block, awaits the loader, pushes the screen on
 * the stack and awaits its phases. The stack is shared between the controller and the running
 * showings, so HasAnyBlockingUI and the layer choice see what other showings have pushed. A screen
 * joins the stack only after loading; until then just its input block is in force.
 */
#include "Quillmoor/UI/Core/UIRootController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Quillmoor/SplashScreen/SplashScreen.h"
#include "Quillmoor/SplashScreen/SplashScreenScene.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonScope.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"
#include "Quillmoor/UIBlock/UIBlockState.h"

namespace Tarnwick::UI {

using Quillmoor::AndroidBackButton::AndroidBackButtonScope;
using Quillmoor::AndroidBackButton::IAndroidBackButtonController;
using Quillmoor::UIBlock::IUIBlockController;
using Quillmoor::UIBlock::UIBlockScope;
using Quillmoor::UIBlock::UIBlockState;

// Every scope makes its own item, so pushing the same root twice gives two entries that can be
// removed separately.
UIRootController::UIRootScope::UIRootScope(IUIStackItem& root, std::shared_ptr<UIStack> uiStack,
                                           bool isBlocking)
    : stackItem_(std::make_shared<const StackItem>(root, isBlocking)), uiStack_(std::move(uiStack)) {
    uiStack_->push_back(stackItem_);
}

UIRootController::UIRootScope::~UIRootScope() {
    Dispose();
}

// Emptying stackItem_ first makes a second call do nothing, which the destructor relies on after
// an explicit Dispose.
void UIRootController::UIRootScope::Dispose() {
    if (const auto item = std::exchange(stackItem_, nullptr)) {
        // Compares item addresses, since screens may close out of order: with A, B and C shown,
        // closing B leaves A and C in order.
        const auto found = std::find(uiStack_->begin(), uiStack_->end(), item);
        if (found != uiStack_->end()) {
            uiStack_->erase(found);
        }
    }
}

UIRootController::UIRootController(std::shared_ptr<IUIRootProvider> uiRootProvider,
                                   std::shared_ptr<IAndroidBackButtonController> androidBackButtonController,
                                   std::shared_ptr<IUIBlockController> uiBlockController)
    : uiRootProvider_(std::move(uiRootProvider)),
      androidBackButtonController_(std::move(androidBackButtonController)),
      uiBlockController_(std::move(uiBlockController)),
      uiStack_(std::make_shared<UIStack>()) {}

bool UIRootController::HasAnyBlockingUI() const {
    return std::any_of(uiStack_->begin(), uiStack_->end(),
                       [](const auto& item) { return item->IsBlocking(); });
}

void UIRootController::Show(ShowUIRequest request) {
    if (!request.handle) {
        throw std::invalid_argument("ShowUI needs a handle");
    }
    // Held by the showing: once the screen has completed, the caller's token no longer reaches its handle.
    const std::shared_ptr<IUIHandle> handle = request.handle;
    // Registered before the load starts, so cancelling during the load already reaches the handle.
    // The lambda owns its own copy of the handle because the request is moved away in the next
    // statement.
    Platform::Subscription cancelWithCaller = request.ct.Register([handle] { handle->Cancel(); });
    Platform::Async::Forget(Presentation(uiRootProvider_, androidBackButtonController_, uiBlockController_,
                                         uiStack_, std::move(request), std::move(cancelWithCaller)));
}

Platform::Async::Task<> UIRootController::Presentation(
    std::shared_ptr<IUIRootProvider> provider, std::shared_ptr<IAndroidBackButtonController> backButton,
    std::shared_ptr<IUIBlockController> blocks, std::shared_ptr<UIStack> uiStack, ShowUIRequest request,
    Platform::Subscription cancelWithCaller) {
    if (!request.load) {
        throw std::logic_error("ShowUI request without a loader for " + std::string(request.rootTypeName));
    }
    // Taken before the first await, so a blocking screen holds back input while it is still
    // loading.
    UIBlockScope block(
        blocks->SetState(request.isBlocking ? UIBlockState::Blocked : UIBlockState::Unblocked, "ShowUI"));
    const Tarnwick::Common::Option<LoadedUIRoot> loaded =
        co_await request.load(*provider, request.templateName, request.ct);
    if (!loaded.HasValue()) {
        // Released before the handle is cancelled, so code that the cancellation wakes no longer
        // finds this showing's block.
        block.Dispose();
        // Whoever awaits the handle would otherwise wait for ever.
        request.handle->Cancel();
        throw std::runtime_error("Unable to load UI root with type '" + std::string(request.rootTypeName) +
                                 "'");
    }
    const LoadedUIRoot root = loaded.GetOrElse(LoadedUIRoot{});

    // One above the newest screen; while the splash covers the game, above the splash, so a screen the
    // start opens (a failed connection, a save choice) is seen and answered.
    int baseLayer = uiStack->empty() ? 0 : uiStack->back()->Item().LayerIndex();
    // The larger value wins: a stack already above the splash keeps its own layer as the base.
    if (Quillmoor::SplashScreen::CurrentSplashScreen() != nullptr) {
        baseLayer = std::max(baseLayer, Quillmoor::SplashScreenScene::kSortingOrder);
    }
    // Must come after the base layer is read, or back() would return this very screen. If the
    // newest screen reports layer 4, this one is presented at 5; on an empty stack without a
    // splash it gets 1.
    UIRootScope stackScope(*root.item, uiStack, request.isBlocking);
    AndroidBackButtonScope backButtonScope(backButton, root.item->BackButtonHandler());
    // Cancelled by the caller's token or by the destruction of the root, whichever comes first.
    auto linked =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(request.ct, root.destroyToken);

    // Kept rather than let through, so a failing screen passes through the same teardown, in the
    // same order, as one that ends normally.
    std::exception_ptr failure;
    try {
        co_await root.present(baseLayer + 1, blocks, linked.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    // Waits the screen started with its token and left running end now.
    linked.Cancel();
    linked.Dispose();

    // The stack entry holds a plain pointer to the screen, so it has to leave the stack before
    // providerHandle releases the instance. The input block goes last and covers the whole
    // teardown.
    backButtonScope.Dispose();
    stackScope.Dispose();
    root.providerHandle->Dispose();
    block.Dispose();
    // A screen that ended without completing (its root destroyed elsewhere) is still ended by its caller.
    if (request.handle->OnComplete().IsCompleted()) {
        cancelWithCaller.Dispose();
    } else {
        // Leaves the registration standing when this coroutine's subscription object goes away, so
        // the caller's token can still cancel the unfinished handle.
        cancelWithCaller.Detach();
    }
    // Rethrown only once everything is released; the error then ends in Forget, not in Show's
    // caller.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace Tarnwick::UI
