/*
 * Turns a weight into a pitch factor: 0 gives 1, 12 about 2, -12 about 0.5.
 */
#include "Quillmoor/Audio/AudioProgressivePitch.h"

#include <cmath>

namespace Tarnwick::Quillmoor::Audio {

double AudioProgressivePitch::Evaluate(double x) const {
    return std::pow(Semitone, x);
}

}  // namespace Tarnwick::Quillmoor::Audio
