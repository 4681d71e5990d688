/*
 * Runs one showing of the scrolling shop popup, from activation to close. Present activates the
 * object, which brings OnEnable to create the completion source in shown_; it then scrolls, lets
 * the page settle and waits on that source's task. OnDisable completes the source, which releases
 * Present and the resource header. Focus signals received in between go to ScrollToSection, the
 * same path Present uses for its target section.
 */
#include "Quillmoor/Shop/UI/ShopPresenter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Shop/ShopClosedSignal.h"
#include "Quillmoor/Shop/ShopFocusCategorySignal.h"
#include "Quillmoor/Shop/UI/ShopCategoryTitlePresenter.h"
#include "Quillmoor/UI/Common/Layout/ScrollViewExtensions.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Async::Task;

void ShopPresenter::Setup(std::shared_ptr<Platform::Di::SignalBus> signalBus) {
    signalBus_ = std::move(signalBus);
}

// Injects the base's dependencies first, then this class's own; the signal bus is optional and may
// stay null, hence the checks before its use.
void ShopPresenter::InjectDependencies(Platform::Di::Container& container) {
    PresentableBase::InjectDependencies(container);
    container.Inject(*this);
}

void ShopPresenter::OnEnable() {
    // A fresh source for this showing. It must exist before the header is brought forward below,
    // since the header is given its task.
    shown_->emplace();
    if (signalBus_ && signalBus_->IsSignalDeclared<ShopFocusCategorySignal>()) {
        *focus_ =
            signalBus_->Subscribe<ShopFocusCategorySignal>([this](const ShopFocusCategorySignal& signal) {
                for (const auto& section : signal.CategoryName()) {
                    Platform::Async::Forget(ScrollToSection(section, GetCancellationTokenOnDestroy()));
                }
            });
    }
    if (UI::ResourceHeaderPresenter* header = ResourceHeader.Get()) {
        try {
            header->BringResourceHeaderInFront((*shown_)->GetTask());
        } catch (...) {
            TWDebug::LogException(std::current_exception(), this);
        }
    }
}

void ShopPresenter::OnDisable() {
    // Listeners run inside this call. An exception from one is logged, so the rest of the closing
    // still happens and the waiters are released.
    if (signalBus_) {
        try {
            signalBus_->TryFire<ShopClosedSignal>();
        } catch (...) {
            TWDebug::LogException(std::current_exception(), this);
        }
    }
    focus_->Dispose();
    PresentableBase::OnDisable();
    // Last: whoever waits for the popup to close may go on from here.
    if (shown_->has_value()) {
        // Copied out and cleared before completion: a waiter may resume inside TrySetResult and
        // open the popup again, and a later reset would wipe the new showing's source.
        const Platform::Async::TaskCompletionSource<> shown = **shown_;
        shown_->reset();
        shown.TrySetResult();
    }
}

Task<> ShopPresenter::Present(const Payload& payload) {
    // Copied before the first wait: the payload belongs to the caller.
    const bool resetToTop = payload.ResetShopToTop;
    std::string targetSection = payload.TargetSection;
    // The popup can be destroyed during the waits below, so self is checked after them before any
    // member is touched.
    const Platform::Engine::ObjectRef<ShopPresenter> self(this);
    if (!GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
    }
    co_await Platform::Async::Yield(Platform::Async::FramePhase::EndOfFrame);
    if (!self) {
        co_return;
    }
    // Position 1 is the top. The reset comes before the section scroll, so with both requested the
    // tween starts from the top.
    if (Platform::Ui::ScrollRect* scroll = ShopScrollView.Get(); scroll != nullptr && resetToTop) {
        scroll->SetVerticalNormalizedPosition(1);
    }
    const Task<> scrolled = targetSection.empty()
                                ? Task<>::CompletedTask()
                                : ScrollToSection(std::move(targetSection), GetCancellationTokenOnDestroy());
    const Task<> settled = Platform::Async::Delay(SettleMilliseconds);
    // The longer of the two decides: without a scroll this takes 299 ms, with a full one about 449
    // ms.
    co_await Platform::Async::WhenAll(scrolled, settled);
    // An empty shown_ means the popup was closed during the wait, so there is nothing left to wait
    // for.
    if (!self || !shown_->has_value()) {
        co_return;
    }
    // The wait holds its own task: nothing of the popup is touched once it has closed.
    const Task<> closed = (*shown_)->GetTask();
    co_await closed;
}

Task<> ShopPresenter::ScrollToSection(std::string sectionId, Platform::Async::CancellationToken ct) {
    Platform::Ui::ScrollRect* scroll = ShopScrollView.Get();
    Platform::Ui::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) {
        co_return;
    }
    Platform::Ui::RectTransform* title = ShopCategoryTitlePresenter::FindTitle(*content, sectionId);
    if (title == nullptr) {
        co_return;
    }
    const auto* layout = content->GetComponent<Platform::Ui::VerticalLayoutGroup>();
    // The gap between the page's entries is passed on to the position calculation; without a
    // vertical layout it is 0.
    const float spacing = layout != nullptr ? layout->Spacing() : 0.0F;
    // A page no taller than its viewport keeps its position (nothing to divide the way by).
    const float end = std::clamp(UI::Extensions::ScrollViewExtensions::CalculateNormalizedVerticalPosition(
                                     *scroll, *title, 0, spacing),
                                 0.0F, 1.0F);
    // The limit is the smallest positive float, so this holds just when the two positions are
    // equal and no tween is needed.
    if (std::abs(end - scroll->VerticalNormalizedPosition()) < std::numeric_limits<float>::denorm_min()) {
        co_return;
    }
    // Nothing of the popup is used after this wait, so it may be destroyed meanwhile.
    co_await Platform::Tween::ToTask(
        Platform::Tween::ScrollVerticalNormalizedPos(*scroll, end, ScrollSeconds), ct,
        Platform::Tween::TweenCancelBehaviour::Kill);
}

}  // namespace Tarnwick::Quillmoor::Shop
