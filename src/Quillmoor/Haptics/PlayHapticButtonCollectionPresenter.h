#pragma once

#include "Quillmoor/Haptics/HapticType.h"
#include "Quillmoor/Haptics/PlayHapticButtonPresenter.h"
#include "Quillmoor/UI/Common/CollectionPresenter.h"

namespace Tarnwick::Quillmoor::Haptics {

// One play button per preset, for the haptics debug control.
class PlayHapticButtonCollectionPresenter final
    : public UI::CollectionPresenter<HapticType, PlayHapticButtonPresenter> {
public:
    PlayHapticButtonCollectionPresenter() = default;
    PlayHapticButtonCollectionPresenter(const PlayHapticButtonCollectionPresenter&) = default;
};

}  // namespace Tarnwick::Quillmoor::Haptics
