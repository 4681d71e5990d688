#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/GameSave/Serialization/IPlayerSaveDeviceStorageController.h"

namespace Tarnwick::Quillmoor::GameSave::Serialization {

// The save under the preference "PlayerSave". Every write is one preferences transaction flushed to disk,
// so a crash leaves the old text or the new one. A text that does not read is never overwritten unseen:
// the next write first copies it to "PlayerSave.unreadable".
class PlayerSaveDeviceStorageController final : public IPlayerSaveDeviceStorageController {
public:
    using Interfaces = Platform::Di::Interfaces<IPlayerSaveDeviceStorageController>;

    static constexpr const char* PlayerSaveKey = "PlayerSave";
    static constexpr const char* UnreadablePlayerSaveKey = "PlayerSave.unreadable";

    [[nodiscard]] bool HasPlayerSave() const override;
    void SetPlayerSave(const std::shared_ptr<PlayerSave>& playerSave) override;
    void SetPlayerSave(std::string_view playerSaveJson) override;
    // A failed read is logged each time and not remembered as none: the text stays for the next try.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<PlayerSave>> GetPlayerSave() override;
    void RemoveSave() override;

private:
    void KeepUnreadableSaveAside();

    Tarnwick::Common::Option<std::shared_ptr<PlayerSave>> cachedPlayerSave;
    // The last read found the stored text unreadable, and nothing was written since.
    bool storedSaveUnreadable_ = false;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Serialization
