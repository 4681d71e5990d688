#pragma once

#include <array>
#include <cstdint>

namespace Platform {

// A seedable pseudo-random generator (xoshiro256**): the same seed gives the same sequence on every
// machine, so seeded runs and tests are reproducible. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed);

    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // A float in [0, 1], both ends included.
    float Value();

    // An integer in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    int Next(int min, int maxExclusive) { return Range(min, maxExclusive); }
    // A double in [0, 1).
    double NextDouble();
    uint64_t NextUInt64();

    // The process-wide generator (main thread only), seeded from the OS until SeedShared is called.
    static Random& Shared();
    static void SeedShared(uint64_t seed);

private:
    // A uniform value in [0, bound) without modulo bias; bound > 0.
    uint64_t Below(uint64_t bound);

    std::array<uint64_t, 4> state_{};
};

}  // namespace Platform
