/*
 * Adapts the game-server controller to the narrow storage interface the migration uses. The three
 * calls forward their arguments and hand back the controller's own task.
 */
#include "Quillmoor/OnlinePlay/Migration/OnlinePlayLegacyPlayerStateStorage.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

OnlinePlayLegacyPlayerStateStorage::OnlinePlayLegacyPlayerStateStorage(
    std::shared_ptr<IOnlinePlayController> onlinePlayController)
    : onlinePlayController_(std::move(onlinePlayController)) {
    // The forwarding methods dereference the pointer unchecked, so construction fails with
    // std::invalid_argument when it is null.
    if (!onlinePlayController_) {
        throw std::invalid_argument("OnlinePlayLegacyPlayerStateStorage needs the game-server connection");
    }
}

Platform::Async::Task<Tarnwick::Common::Option<std::string>>
OnlinePlayLegacyPlayerStateStorage::GetLegacyPlayerState(Ct ct) {
    // Not a coroutine: the task is returned as it is, so its result or failure reaches the
    // awaiting migration unchanged.
    return onlinePlayController_->GetLegacyPlayerState(std::move(ct));
}

Platform::Async::Task<> OnlinePlayLegacyPlayerStateStorage::ForceUploadGameSave(std::string playerSaveJson,
                                                                                Ct ct) {
    // The text is moved along, so the caller gives up its copy; RunMigration passes an lvalue and
    // keeps its own for the device save.
    return onlinePlayController_->ForceUploadGameSave(std::move(playerSaveJson), std::move(ct));
}

Platform::Async::Task<> OnlinePlayLegacyPlayerStateStorage::DeleteLegacyPlayerState(Ct ct) {
    return onlinePlayController_->DeleteLegacyPlayerState(std::move(ct));
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
