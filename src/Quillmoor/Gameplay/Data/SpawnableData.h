/*
 * Holds one generator output as a small value: a reader fills it through JsonContract, or code
 * passes all four values to the constructor, and callers then see it through the ISpawnableData
 * getters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Data/ISpawnableData.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// One output of a generator: an item or a resource, how many, and its weight among the outputs.
class SpawnableData final : public ISpawnableData {
public:
    using ResourceTypeEnum = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

    // Leaves an empty identifier, amount 0, resource None and rate 0 until a reader fills the
    // fields.
    SpawnableData() = default;
    SpawnableData(std::string identifier, int32_t amount, ResourceTypeEnum resourceType, float rate)
        : identifier_(std::move(identifier)), amount_(amount), resourceType_(resourceType), rate_(rate) {}

    // The reference points into this object, so copy the string if it has to outlive it.
    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    [[nodiscard]] int32_t Amount() const override { return amount_; }
    [[nodiscard]] ResourceTypeEnum ResourceType() const override { return resourceType_; }
    [[nodiscard]] float Rate() const override { return rate_; }

    static const Platform::Json::ClassContract<SpawnableData>& JsonContract();

private:
    std::string identifier_;
    int32_t amount_ = 0;
    ResourceTypeEnum resourceType_ = ResourceTypeEnum::None;
    float rate_ = 0.0F;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
