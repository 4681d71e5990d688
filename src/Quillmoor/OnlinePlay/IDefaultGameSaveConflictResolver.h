#pragma once

#include "Quillmoor/OnlinePlay/IGameSaveConflictResolver.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The resolver of ordinary syncs: asks the player only when the two saves differ noticeably.
class IDefaultGameSaveConflictResolver : public IGameSaveConflictResolver {};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
