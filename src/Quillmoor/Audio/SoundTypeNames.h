#pragma once

#include <string_view>

#include "Quillmoor/Gameplay/SoundDefinitions.h"

namespace Tarnwick::Quillmoor::Audio {

// Every cue in value order, and its name as the template's players and the clip file spell it.
class SoundTypeNames {
public:
    SoundTypeNames() = delete;

    static constexpr int Count = 29;

    [[nodiscard]] static std::string_view Name(Gameplay::SoundDefinitions::SoundType type);
    [[nodiscard]] static Gameplay::SoundDefinitions::SoundType At(int index) {
        return static_cast<Gameplay::SoundDefinitions::SoundType>(index);
    }
};

}  // namespace Tarnwick::Quillmoor::Audio
