#pragma once

#include "Quillmoor/Gameplay/Standins/IGameBoardSettings.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The board's settings: none until the board binds its own.
class GameBoardSettings final : public IGameBoardSettings {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
