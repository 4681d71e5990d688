/*
 * Asks the player which copy to keep and reports it as the result of conflict resolution.
 * ResolveConflict hands both texts to ShowPlayerSaveChooser, which opens the save selector screen
 * and waits on its handle, then maps the pick to the resolver's own enum.
 */
#include "Quillmoor/OnlinePlay/ManualGameSaveConflictResolver.h"

#include <utility>

#include "Quillmoor/SaveSelector/SaveSelectorUIHandle.h"
#include "Quillmoor/SaveSelector/SaveSelectorUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

ManualGameSaveConflictResolver::ManualGameSaveConflictResolver(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController)
    : uiRootController_(std::move(uiRootController)) {}

Platform::Async::Task<GameSaveConflictResolverResult> ManualGameSaveConflictResolver::ResolveConflict(
    std::string localSave, std::string remoteSave, Platform::Async::CancellationToken ct) {
    const PlayerSaveChooserResult choice =
        co_await ShowPlayerSaveChooser(std::move(localSave), std::move(remoteSave), std::move(ct));
    // Two-way mapping: anything other than Local counts as Remote, so a value added to
    // PlayerSaveChooserResult would silently end up as Remote here.
    co_return choice == PlayerSaveChooserResult::Local ? GameSaveConflictResolverResult::Local
                                                       : GameSaveConflictResolverResult::Remote;
}

Platform::Async::Task<PlayerSaveChooserResult> ManualGameSaveConflictResolver::ShowPlayerSaveChooser(
    std::string localSave, std::string remoteSave, Platform::Async::CancellationToken ct) {
    using SaveSelector::SaveSelectorUIRoot;
    // The screen and this coroutine share the handle. What ShowUI returns is discarded, so the
    // player's answer arrives only through the handle.
    auto handle =
        std::make_shared<SaveSelector::SaveSelectorUIHandle>(std::move(localSave), std::move(remoteSave));
    (void)uiRootController_->ShowUI<SaveSelectorUIRoot>(handle, ct, {}, true);
    const SaveSelectorUIRoot::Result result = co_await handle->OnCompleteWithResult();
    // As in ResolveConflict, whatever is not Local becomes Remote.
    co_return result.UserSelection == SaveSelectorUIRoot::Result::SaveSelection::Local
        ? PlayerSaveChooserResult::Local
        : PlayerSaveChooserResult::Remote;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
