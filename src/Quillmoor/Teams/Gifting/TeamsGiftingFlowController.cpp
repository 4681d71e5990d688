/*
 * Runs a showing of the gifting popup as one chain of coroutines. ShowTeamsGiftingPopup asks the
 * teams controller about membership, then awaits either the teaser or the request flow and turns
 * the outcome into a result flag. The request flow opens the popup, lays the tutorial over it when
 * the save does not mark it as seen, waits for the player's choice and sends the request. Each
 * popup is driven through a shared handle: ShowUI receives it, and the flow awaits its stages. The
 * two skip methods stand apart and hand over to the time skip controller.
 */
#include "Quillmoor/Teams/Gifting/TeamsGiftingFlowController.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowYarnIdentifier.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingTimeSkipController.h"
#include "Quillmoor/Teams/Gifting/MarkTeamsGiftingRequestPopupTutorialSeenCommand.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingRequestUIRoot.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingTeaserUIRoot.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using UIBlock::UIBlockScope;
using UIBlock::UIBlockState;

TeamsGiftingFlowController::TeamsGiftingFlowController(
    std::shared_ptr<ITeamsGiftingController> teamsGiftingController,
    std::shared_ptr<ITeamsGiftingTimeSkipController> teamsGiftingTimeSkipController,
    std::shared_ptr<ITeamsController> teamsController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<ScriptedFlow::IScriptedFlowController> scriptedFlowController)
    : teamsGiftingController_(std::move(teamsGiftingController)),
      teamsGiftingTimeSkipController_(std::move(teamsGiftingTimeSkipController)),
      teamsController_(std::move(teamsController)),
      uiRootController_(std::move(uiRootController)),
      uiBlockController_(std::move(uiBlockController)),
      timeController_(std::move(timeController)),
      gameSaveController_(std::move(gameSaveController)),
      scriptedFlowController_(std::move(scriptedFlowController)) {}

Task<TeamsGiftingFlowRequestPopupResult> TeamsGiftingFlowController::ShowTeamsGiftingPopup(
    CancellationToken ct) {
    // Held in the coroutine frame so the controller outlives every suspension below, the nested
    // flows included. The object must already be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr.
    const auto self = shared_from_this();
    // Lives until this coroutine ends, by return or by exception, so it spans the membership check
    // as well as the popup.
    const UIBlockScope block(uiBlockController_->SetState(UIBlockState::Overlay, "ShowTeamsGiftingPopup"));
    auto membership = teamsController_->IsCurrentUserInTeam(ct);
    const bool inTeam = co_await membership;
    if (!inTeam) {
        auto teaser = TeaserPopupFlow(ct);
        co_await teaser;
        co_return TeamsGiftingFlowRequestPopupResult::HasShownTeaser;
    }
    auto request = RequestPopupFlow(ct);
    const bool requested = co_await request;
    // False covers three endings: no offer, no item chosen, and a request that was refused. All of
    // them come back as None.
    co_return requested ? TeamsGiftingFlowRequestPopupResult::HasRequestedHelp
                        : TeamsGiftingFlowRequestPopupResult::None;
}

Task<> TeamsGiftingFlowController::TeaserPopupFlow(CancellationToken ct) {
    auto handle = std::make_shared<UI::TeamsGiftingTeaserUIHandle>();
    // Completion is reported through the handle, so the same instance must go to ShowUI and be
    // awaited below.
    uiRootController_->ShowUI<UI::TeamsGiftingTeaserUIRoot>(handle, ct, {}, true);
    co_await handle->OnComplete();
}

Task<bool> TeamsGiftingFlowController::RequestPopupFlow(CancellationToken ct) {
    // An empty option and an option holding null both end up as null here, and no popup opens
    // without an offer.
    const auto offer = teamsGiftingController_->GetRecommendedItems().GetOrElse(nullptr);
    if (!offer) {
        TWDebug::LogError(NoOfferError);
        co_return false;
    }
    // Cooldown end, ad availability and gem price are read once, as the popup is built. The
    // controller passes itself as the callbacks, through which SkipWithAd and TrySkipWithGems are
    // reached.
    auto handle = std::make_shared<UI::TeamsGiftingRequestUIHandle>(
        offer, teamsGiftingTimeSkipController_->GetCooldownEndTime(),
        teamsGiftingTimeSkipController_->CanTimeBeSkippedWithAd(),
        teamsGiftingTimeSkipController_->GetTimeSkipCostInGems(), timeController_, shared_from_this());
    uiRootController_->ShowUI<UI::TeamsGiftingRequestUIRoot>(handle, ct, {}, true);
    // The tutorial must not start until the popup has reached idle, since it plays on top of it.
    co_await handle->OnEnterIdle();

    if (!HasSeenRequestPopupTutorial()) {
        // Runs over the open popup, which already waits for the player.
        bool tutorialEnded = false;
        // Only a cancellation is absorbed. Any other exception leaves the flow before the player's
        // choice is awaited.
        try {
            auto tutorial = scriptedFlowController_->StartFlow(
                std::make_shared<const ScriptedFlow::ScriptedFlowYarnIdentifier>(TutorialProgram,
                                                                                 TutorialNode),
                ct);
            co_await tutorial;
            tutorialEnded = true;
        } catch (const Platform::Async::OperationCanceledException&) {
            // A tutorial cut short shows again next time; the popup stays for the player.
        }
        // The catch above also swallows a cancellation of the caller's own token. This check
        // raises it again, so the flow goes on only when the tutorial alone was cut short, and
        // nothing is saved for a cancelled showing.
        ct.ThrowIfCancellationRequested();
        if (tutorialEnded) {
            gameSaveController_->ModifySave(MarkTeamsGiftingRequestPopupTutorialSeenCommand(), true);
        }
    }

    auto chosen = handle->OnResult();
    const UI::TeamsGiftingRequestUIHandle::Result result = co_await chosen;
    // Closing without a result and a result without an item both give null, which skips the
    // request.
    const auto item = result ? result->RequestedItem.GetOrElse(nullptr) : nullptr;
    bool requested = false;
    if (item) {
        // A second block, nested in the one ShowTeamsGiftingPopup holds. It ends with this branch,
        // before the wait for the popup to complete.
        const UIBlockScope block(uiBlockController_->SetState(UIBlockState::Overlay, "RequestPopupFlow"));
        auto ask = teamsGiftingController_->RequestHelp(item, ct);
        // A refused request is no request: the caller would otherwise open the teams for nothing.
        requested = co_await ask;
    }
    // Awaited whether or not an item was chosen, so the caller gets its answer only after the
    // popup has completed.
    co_await handle->OnComplete();
    co_return requested;
}

// Walks save, teams section and gifting section, turning each missing level into null. A save with
// no gifting section therefore reads as not seen, and the tutorial plays.
bool TeamsGiftingFlowController::HasSeenRequestPopupTutorial() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto teams = save ? save->TeamsSave().GetOrElse(nullptr) : nullptr;
    const auto gifting = teams ? teams->GiftingSave().GetOrElse(nullptr) : nullptr;
    return gifting && gifting->HasSeenRequestPopupTutorial();
}

// Not a coroutine: it returns the time skip controller's own task, so the bool is that
// controller's answer unchanged.
Task<bool> TeamsGiftingFlowController::SkipWithAd(CancellationToken ct) {
    return teamsGiftingTimeSkipController_->SkipCooldownWithAd(std::move(ct));
}

Task<bool> TeamsGiftingFlowController::TrySkipWithGems(CancellationToken ct) {
    return teamsGiftingTimeSkipController_->TrySkipCooldownWithGems(std::move(ct));
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
