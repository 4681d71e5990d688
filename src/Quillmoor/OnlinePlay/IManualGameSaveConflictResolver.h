#pragma once

#include "Quillmoor/OnlinePlay/IGameSaveConflictResolver.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The resolver that always lets the player choose, used after the game-server user changed.
class IManualGameSaveConflictResolver : public IGameSaveConflictResolver {};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
