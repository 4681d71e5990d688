#pragma once

#include "Quillmoor/GameSave/Commands/Discovery/ItemDiscoverySaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery {

// Records that the one-time introduction of star-level items was shown.
class MarkStarLevelIntroTutorialSeenCommand final : public ItemDiscoverySaveCommandBase {
public:
protected:
    void Execute(::Tarnwick::Quillmoor::Items::ItemDiscoverySave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Discovery
