#pragma once

namespace Tarnwick::Quillmoor::Teams {

class IReadOnlyTeamsEnergyWavePlayerState;

// The order of the members on the energy wave card: contributors first, earlier cheers first (no time
// counts as the earliest), missing entries last.
class TeamsEnergyWavePlayerStateComparer {
public:
    // Negative when x comes first, 0 when equal, positive when y comes first. Null is a missing entry.
    [[nodiscard]] int Compare(const IReadOnlyTeamsEnergyWavePlayerState* x,
                              const IReadOnlyTeamsEnergyWavePlayerState* y) const;
    // For std::sort.
    [[nodiscard]] bool operator()(const IReadOnlyTeamsEnergyWavePlayerState* x,
                                  const IReadOnlyTeamsEnergyWavePlayerState* y) const {
        return Compare(x, y) < 0;
    }
};

}  // namespace Tarnwick::Quillmoor::Teams
