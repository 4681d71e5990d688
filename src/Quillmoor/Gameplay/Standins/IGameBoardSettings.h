#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The board's settings, as features read it (stand-in until its feature lands).
class IGameBoardSettings {
public:
    virtual ~IGameBoardSettings() = default;

protected:
    IGameBoardSettings() = default;
    IGameBoardSettings(const IGameBoardSettings&) = default;
    IGameBoardSettings& operator=(const IGameBoardSettings&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
