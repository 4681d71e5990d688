#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::OnlinePlay {

// Which copy of the save survives a conflict: the device's or the cloud's.
enum class GameSaveConflictResolverResult : int32_t { Local = 0, Remote = 1 };

}  // namespace Tarnwick::Quillmoor::OnlinePlay
