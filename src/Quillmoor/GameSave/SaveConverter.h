#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/JsonResult.h"

namespace Tarnwick::Quillmoor::GameSave {

class PlayerSave;

// The one writer and reader of the save's JSON text. Members equal to their default are left out,
// unknown members are kept and written back after the known ones, times follow the save's conventions.
class SaveConverter {
public:
    SaveConverter() = delete;

    [[nodiscard]] static std::string ToJson(const PlayerSave& save);

    // A new document with the load-time fix-ups applied, or the error that stopped the read: malformed or
    // empty text, null, JSON that is not an object, a value that is not of its member's type. Nothing is
    // logged for those; the caller decides.
    [[nodiscard]] static Platform::Json::JsonResult<std::shared_ptr<PlayerSave>> FromJson(
        std::string_view json);

    // The shared settings, built once.
    [[nodiscard]] static const Platform::Json::JsonSettings& Settings();
};

}  // namespace Tarnwick::Quillmoor::GameSave
