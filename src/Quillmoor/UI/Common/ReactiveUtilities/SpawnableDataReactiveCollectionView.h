#pragma once

#include <memory>

#include "Quillmoor/Gameplay/Data/ISpawnableData.h"
#include "Quillmoor/UI/Common/ReactiveUtilities/ReactiveCollectionView.h"

namespace Tarnwick::Quillmoor::UI::ReactiveUtilities {

// The outputs of a generator, one item view each (the generator's next-level info).
class SpawnableDataReactiveCollectionView final
    : public ReactiveCollectionView<std::shared_ptr<const Gameplay::Data::ISpawnableData>> {};

}  // namespace Tarnwick::Quillmoor::UI::ReactiveUtilities
