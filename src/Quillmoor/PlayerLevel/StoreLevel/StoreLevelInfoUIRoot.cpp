/*
 * Fills the level-info screen from its handle and wires each reward view's tap to the item popup.
 * Init writes the texts and the bar once, then SetUpRewards subscribes to the creation and
 * disposal of views before it gives the collection view its entries. A tap starts
 * ShowItemInfoPopup without waiting for it, while Idle ends when the screen is closed. A text, bar
 * or reward row whose reference is unset is skipped.
 */
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInfoUIRoot.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Reactive/AddTo.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Utilities/PointerClickTriggerProxy.h"
#include "Quillmoor/Utilities/SceneScriptMessageTriggersExtensions.h"

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

void StoreLevelInfoUIRoot::Init() {
    const auto& handle = *UIHandle();
    // The presenter was made by the template, not by the container, so it gets its services here.
    if (VIPStatusPresenter && handle.Container()) {
        handle.Container()->Inject(*VIPStatusPresenter);
    }
    // With 30 of 100 the text is "30 / 100" and the bar stands at 0.3; 130 of 100 is cut to "100 /
    // 100". With 30 of 0 the text is "30 / 0" and the bar stands at 1, which also avoids a
    // division by zero.
    const int32_t required = handle.RequiredExperience();
    // A level that asks for nothing is as good as reached: its bar is full over its own experience.
    const int32_t shown = required > 0 ? std::clamp(handle.PlayerExperience(), 0, required)
                                       : std::max(handle.PlayerExperience(), 0);
    if (ExperienceText) {
        ExperienceText->SetText(std::to_string(shown) + " / " + std::to_string(required));
    }
    if (ExperienceSlider) {
        const float fraction = required > 0 ? static_cast<float>(shown) / static_cast<float>(required) : 1.0F;
        ExperienceSlider->SetMinValue(0);
        ExperienceSlider->SetMaxValue(1);
        ExperienceSlider->SetValue(fraction);
    }
    if (LevelText) {
        LevelText->SetText(std::to_string(handle.PlayerLevel()));
    }
    SetUpRewards();
}

void StoreLevelInfoUIRoot::SetUpRewards() {
    if (!RewardsCollectionView) {
        return;
    }
    // Ends the subscriptions of an earlier run, so that a second call does not handle each view
    // twice.
    if (*bindingContext_) {
        (*bindingContext_)->Dispose();
    }
    itemBindings_->clear();
    auto context = std::make_shared<Platform::CompositeDisposable>();
    *bindingContext_ = context;
    // Disposes the group together with this object. The explicit call is needed, because the
    // creation handler below captures the group that holds it, and reference counting alone would
    // not free the pair. The weak pointer keeps this subscription from holding on to a group that
    // has been replaced.
    Platform::Reactive::AddTo(
        Platform::Subscription([weak = std::weak_ptr<Platform::CompositeDisposable>(context)] {
            if (const auto held = weak.lock()) {
                held->Dispose();
            }
        }),
        *this);

    // Both handlers are subscribed before Setup, so views that Setup creates reach them too.
    context->Add(RewardsCollectionView->ObserveContextCreated().Subscribe(
        [this, context](const LevelRewardsView::EventContext& created) {
            // The view's own group is also added to the main one, so its tap handler ends with the
            // view or with the screen, whichever goes first.
            auto group = std::make_shared<Platform::CompositeDisposable>();
            context->Add(group);
            itemBindings_->emplace_back(created.Context(), group);
            const auto item = created.Context().Item;
            created.Handle()->Presenter().MatchSome(
                [&item](Items::UI::IItemPresenter* presenter) { presenter->LoadItem(item.get()); });
            if (auto* view = created.Handle()->SceneObject()) {
                // The tap handler keeps its own shared pointer to the item, which may be null.
                group->Add(Utilities::SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(*view)
                               .OnClick()
                               .Subscribe([this, item](Platform::Ui::PointerEventData* /*data*/) {
                                   Platform::Async::Forget(ShowItemInfoPopup(item, UICancellationToken()));
                               }));
            }
        }));
    context->Add(RewardsCollectionView->ObserveContextDisposed().Subscribe(
        [this](const LevelRewardsView::EventContext& gone) {
            auto& bindings = *itemBindings_;
            const auto found = std::find_if(bindings.begin(), bindings.end(), [&gone](const auto& binding) {
                return binding.first == gone.Context();
            });
            if (found != bindings.end()) {
                // Erasing alone would not end the tap handler, because the main group still shares
                // this one.
                found->second->Dispose();
                bindings.erase(found);
            }
        }));

    std::vector<LevelRewardEntry> entries;
    int position = 0;
    for (const auto& item : UIHandle()->NextLevelRewards()) {
        // The position makes two rewards of one item different entries: item A given twice becomes
        // {A, 0} and {A, 1}.
        entries.push_back({item, position++});
    }
    auto rewards =
        std::make_shared<Platform::Reactive::ReactiveCollection<LevelRewardEntry>>(std::move(entries));
    *rewards_ = rewards;
    context->Add(RewardsCollectionView->Setup(*rewards));
    // The list lives as long as the views follow it.
    context->Add(Platform::Subscription([rewards] {}));
}

Platform::Async::Task<> StoreLevelInfoUIRoot::ShowItemInfoPopup(
    std::shared_ptr<const Gameplay::Data::ItemData> item, Platform::Async::CancellationToken ct) {
    const auto& items = UIHandle()->ItemsController();
    // A reward without settings arrives here as null, and its tap opens nothing.
    if (!item || !items) {
        co_return;
    }
    co_await items->ShowItemInfoPopup(std::move(item), std::move(ct));
}

Platform::Async::Task<> StoreLevelInfoUIRoot::Idle(Platform::Async::CancellationToken ct) {
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

// Invokes the button's own click event, so the back key takes the same path as a tap on the
// button, the one Idle waits on.
void StoreLevelInfoUIRoot::HandleAndroidBackButtonPressed() {
    if (CloseButton) {
        CloseButton->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
