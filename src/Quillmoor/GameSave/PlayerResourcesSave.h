#pragma once

#include <memory>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerResourcesSave.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"

namespace Tarnwick::Quillmoor::GameSave {

// The balances of every resource besides the core numbers, as one record.
class PlayerResourcesSave : public IReadOnlyPlayerResourcesSave {
public:
    // The stored record, or a new empty one that is stored first.
    [[nodiscard]] Quillmoor::Common::PlayerResources& Resources();
    [[nodiscard]] const Quillmoor::Common::PlayerResources& PlayerResources() const override;
    // Whether a record was read or made; asking for it makes one.
    [[nodiscard]] bool HasResources() const { return resources != nullptr; }

    static const Platform::Json::ClassContract<PlayerResourcesSave>& JsonContract();

private:
    // Made on first read, also through the view.
    mutable std::shared_ptr<Quillmoor::Common::PlayerResources> resources;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
