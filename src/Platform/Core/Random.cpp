/*
 * Generates xoshiro256** numbers from four state words filled from one 64-bit seed. Every draw
 * comes from NextUInt64, so adding or reordering a draw changes what a seeded run gets afterwards.
 */
#include "Platform/Core/Random.h"

#include <algorithm>
#include <random>

namespace Platform {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    // k must lie between 1 and 63, because k = 0 would shift right by 64, which is undefined.
    return (x << k) | (x >> (64 - k));
}

uint64_t OsSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Random::Random(uint64_t seed) {
    // splitmix64 spreads any seed, 0 included, over the whole state.
    for (auto& word : state_) {
        word = SplitMix64(seed);
    }
}

uint64_t Random::NextUInt64() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    // Saved before state_[1] changes. The order of the steps below is part of the algorithm, and
    // another order would give other sequences.
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

uint64_t Random::Below(uint64_t bound) {
    // Lemire's multiply-and-reject: unbiased, rarely loops.
    unsigned __int128 product = static_cast<unsigned __int128>(NextUInt64()) * bound;
    auto low = static_cast<uint64_t>(product);
    if (low < bound) {
        // This equals 2^64 mod bound, the number of low halves to reject. For bound 6 it is 4, so
        // a low half of 0 to 3 draws again.
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(NextUInt64()) * bound;
            low = static_cast<uint64_t>(product);
        }
    }
    return static_cast<uint64_t>(product >> 64);
}

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not move.
    if (maxExclusive <= min) {
        return min;
    }
    // Widened before subtracting, since a span can reach 2^32 - 1, too large for int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

float Random::Range(float min, float maxInclusive) {
    const float value = min + Value() * (maxInclusive - min);
    // Rounding may step just past an end.
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::Value() {
    constexpr uint64_t kSteps = uint64_t{1} << 24;  // a float holds 24 bits exactly
    // The + 1 lets the draw reach kSteps itself, which gives exactly 1.
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

int Random::Next(int maxExclusive) {
    return Range(0, maxExclusive);
}

double Random::NextDouble() {
    // Keeps the top 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

Random& Random::Shared() {
    static Random shared(OsSeed());
    return shared;
}

void Random::SeedShared(uint64_t seed) {
    // Overwrites the generator in place, so references from Shared() stay valid.
    Shared() = Random(seed);
}

}  // namespace Platform
