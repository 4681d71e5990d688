/*
 * Draws the team's feed by grouping the controller's messages into days and filling a day view for
 * each, and scrolls to a help request on demand. Init stores the services and subscribes to the
 * messages, and each notification leads to a full redraw in UpdateMessages, which also tells the
 * controller that the messages were seen. The highlight call searches the active rows and starts
 * ScrollToMessage without waiting for it; that coroutine holds a UI block while it scrolls and
 * then pulses the row.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePresenter.h"

#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingHelpRequestPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGroupDataHelper.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupCollectionPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterBase.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Common/Layout/ScrollViewExtensions.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

void TeamsTimelinePresenter::Init(std::shared_ptr<ITeamsTimelineController> teamsTimelineController,
                                  std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
                                  std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                                  std::shared_ptr<Platform::Di::Container> container) {
    *teamsTimelineController_ = std::move(teamsTimelineController);
    *timeController_ = std::move(timeController);
    *uiBlockController_ = std::move(uiBlockController);
    *container_ = std::move(container);
    // Ends the subscription of an earlier Init, also when the new controller is null and no other
    // subscription follows. The services are stored first because subscribing draws the feed at
    // once, and UpdateMessages reads them.
    messages_->Dispose();
    if (const auto& controller = *teamsTimelineController_) {
        // Hearing the current messages at once draws the feed the first time.
        *messages_ = controller->Messages().Subscribe(
            [this](const ITeamsTimelineController::MessageList& /*messages*/) { UpdateMessages(); });
    } else {
        // Without a controller this only sets the scroll position; days already drawn stay as they
        // are.
        UpdateMessages();
    }
}

void TeamsTimelinePresenter::OnDestroy() {
    // The callback captures this presenter, so it must not be called once the presenter is gone.
    messages_->Dispose();
}

void TeamsTimelinePresenter::UpdateMessages() {
    if (const auto& controller = *teamsTimelineController_) {
        const auto groups =
            TeamsTimelineGroupDataHelper::ToTeamsTimelineMessageGroupData(controller->Messages().Value());
        if (auto* days = TeamsTimelineMessageGroupCollectionPresenter.Get()) {
            days->Populate(groups, [this](TeamsTimelineMessageGroupPresenter& day,
                                          const TeamsTimelineMessageGroupData& group) {
                day.Init(*timeController_, *container_);
                day.Setup(group);
            });
            // The layout is brought up to date now, so that the scroll position set below applies
            // to the new content height and not to that of the previous draw.
            days->ForceRebuildLayoutImmediate();
        }
        controller->NotifyTimelineMessagesSeen();
    }
    if (auto* scroll = ScrollView.Get()) {
        scroll->SetVerticalNormalizedPosition(ScrollViewInitialVerticalPosition);
    }
}

std::vector<TeamsTimelineGiftingHelpRequestPresenter*> TeamsTimelinePresenter::ShownHelpRequestRows() const {
    if (const auto* days = TeamsTimelineMessageGroupCollectionPresenter.Get()) {
        // Rows waiting in a pool are hidden and may still name an old request.
        return days->GetComponentsInChildren<TeamsTimelineGiftingHelpRequestPresenter>(false);
    }
    return {};
}

void TeamsTimelinePresenter::HighlightHelpRequestMessageForUserID(const std::string& userID) {
    for (auto* row : ShownHelpRequestRows()) {
        // A row without a user ID does not match, even when the ID searched for is empty.
        const bool matches =
            row->UserID().Match([&](const std::string& id) { return id == userID; }, [] { return false; });
        if (matches) {
            // Nobody awaits this task, so the row's own destroy token is what ends the scroll and
            // the pulse when the row goes.
            Platform::Async::Forget(ScrollToMessage(*row, row->GetCancellationTokenOnDestroy()));
            return;
        }
    }
}

Platform::Async::Task<> TeamsTimelinePresenter::ScrollToMessage(TeamsTimelineMessagePresenterBase& message,
                                                                Platform::Async::CancellationToken ct) {
    // The reference parameter may dangle after a suspension, so the row is held in an ObjectRef
    // that can be tested once the scroll returns.
    Platform::Engine::ObjectRef<TeamsTimelineMessagePresenterBase> row(&message);
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> rect(
        message.GetComponent<Platform::Ui::RectTransform>());
    if (!rect) {
        co_return;
    }
    // The local copy keeps the block controller alive even if this presenter is destroyed during
    // the scroll. Without a controller there is neither a scroll nor a pulse.
    const std::shared_ptr<UIBlock::IUIBlockController> blocks = *uiBlockController_;
    if (!blocks) {
        co_return;
    }
    // The scope object lives until the coroutine ends, so it spans both the scroll and the pulse.
    UIBlock::UIBlockScope block(blocks->SetState(UIBlock::UIBlockState::Blocked, ScrollBlockName));
    // The feed may go while it scrolls: only what is still alive is touched after an await.
    const Platform::Engine::ObjectRef<Platform::Ui::ScrollRect> scroll = ScrollView;
    const Platform::Engine::ObjectRef<Platform::Ui::VerticalLayoutGroup> layout = ScrollLayoutGroup;
    // A missing scroll view or layout group skips only the glide; the row still pulses.
    if (scroll && layout) {
        co_await UI::Extensions::ScrollViewExtensions::ScrollToChildTransform(*scroll, *rect, *layout,
                                                                              ScrollTargetOffset, ct);
    }
    if (!row || ct.IsCancellationRequested()) {
        co_return;
    }
    co_await row->PlayHighlightAnimation(ct);
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
