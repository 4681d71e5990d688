#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::GameSave {
class PlayerSave;
}

namespace Tarnwick::Quillmoor::GameSave::Serialization {

// The device copy of the save: one preference holding the document's JSON, and the document parsed from it
// kept in memory so the whole process works on one object.
class IPlayerSaveDeviceStorageController {
public:
    virtual ~IPlayerSaveDeviceStorageController() = default;

    // Whether the preference exists, whatever it holds.
    [[nodiscard]] virtual bool HasPlayerSave() const = 0;
    // Writes the document and flushes; the same object is what later reads return.
    virtual void SetPlayerSave(const std::shared_ptr<PlayerSave>& playerSave) = 0;
    // Writes the text unchanged and flushes; the next read parses it.
    virtual void SetPlayerSave(std::string_view playerSaveJson) = 0;
    // The cached document, else the stored text parsed; none when blank or unreadable.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<PlayerSave>> GetPlayerSave() = 0;
    virtual void RemoveSave() = 0;

protected:
    IPlayerSaveDeviceStorageController() = default;
    IPlayerSaveDeviceStorageController(const IPlayerSaveDeviceStorageController&) = default;
    IPlayerSaveDeviceStorageController& operator=(const IPlayerSaveDeviceStorageController&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Serialization
