#pragma once

#include "Quillmoor/GameSave/Commands/CreatorMaterial/CreatorMaterialSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::CreatorMaterial {

// Records that the creator-currency collection tutorial is completed.
class CompleteCreatorCollectTutorialCommand final : public CreatorMaterialSaveCommandBase {
public:
protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::CreatorMaterialSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::CreatorMaterial
