#pragma once

namespace Tarnwick::Quillmoor::Audio {

// A rule a player can be asked to play by (kept as an asset of the template).
class AudioFunction {
public:
    virtual ~AudioFunction() = default;
};

}  // namespace Tarnwick::Quillmoor::Audio
