#pragma once

#include "Quillmoor/OnlinePlay/IGameSaveConflictResolver.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The resolver that decides by the saves' contents alone, without asking the player.
class IAutoGameSaveConflictResolver : public IGameSaveConflictResolver {};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
