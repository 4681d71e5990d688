#pragma once

#include <memory>
#include <string_view>

#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/DynamicBundlesSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// Commands on the dynamic-bundles sub-save; a missing one is first created with an empty list.
class DynamicBundlesCommandBase
    : public GameSave::General::Commands::SubSaveCommandBase<GameSave::DynamicBundlesSave,
                                                             &GameSave::PlayerSave::DynamicBundlesSave,
                                                             &GameSave::PlayerSave::SetDynamicBundlesSave> {
protected:
    // The sub-save's list, made empty when it holds none.
    static GameSave::DynamicBundlesSave::BundleList& Entries(GameSave::DynamicBundlesSave& save);
    // The first entry of that identifier; null when there is none.
    static std::shared_ptr<DynamicBundleSave> Find(GameSave::DynamicBundlesSave& save,
                                                   std::string_view identifier);
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
