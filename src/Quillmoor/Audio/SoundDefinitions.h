#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Audio {

// Sound cues by their stable numbers; the audio service maps them to clips.
class SoundDefinitions {
public:
    enum class SoundType : int32_t {
        ItemSell = 6,
        ItemUndoSell = 7,
        UnlockArea = 10,
        GiftCollect = 14,
    };
};

}  // namespace Tarnwick::Quillmoor::Audio
