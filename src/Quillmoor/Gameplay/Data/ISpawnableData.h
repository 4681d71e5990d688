/*
 * Gives read-only access to what an output yields, how much of it and at what rate, and keeps
 * copying and moving protected so that an output cannot be sliced through this base.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// One output of a generator as its readers see it.
class ISpawnableData {
public:
    virtual ~ISpawnableData() = default;

    // Copy the string if it must outlive the output.
    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    [[nodiscard]] virtual int32_t Amount() const = 0;
    [[nodiscard]] virtual PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum ResourceType()
        const = 0;
    [[nodiscard]] virtual float Rate() const = 0;

protected:
    ISpawnableData() = default;
    ISpawnableData(const ISpawnableData&) = default;
    ISpawnableData& operator=(const ISpawnableData&) = default;
    ISpawnableData(ISpawnableData&&) = default;
    ISpawnableData& operator=(ISpawnableData&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
