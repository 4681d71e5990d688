/*
 * Declares the storage that lets the migration depend on three server calls instead of the whole
 * controller interface.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/OnlinePlay/Migration/ILegacyPlayerStateStorage.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The legacy server state through the game-server connection.
class OnlinePlayLegacyPlayerStateStorage final : public ILegacyPlayerStateStorage {
public:
    using Inject = Platform::Di::Inject<IOnlinePlayController>;

    // Throws std::invalid_argument when the controller is null.
    explicit OnlinePlayLegacyPlayerStateStorage(std::shared_ptr<IOnlinePlayController> onlinePlayController);

    Platform::Async::Task<Tarnwick::Common::Option<std::string>> GetLegacyPlayerState(Ct ct) override;
    Platform::Async::Task<> ForceUploadGameSave(std::string playerSaveJson, Ct ct) override;
    Platform::Async::Task<> DeleteLegacyPlayerState(Ct ct) override;

private:
    // Shared with the container's other users of the connection; this class adds no state of its
    // own, so results are not cached between calls.
    std::shared_ptr<IOnlinePlayController> onlinePlayController_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
