/*
 * Gives access to the single resource record, creating it on demand, and maps it to JSON.
 */
#include "Quillmoor/GameSave/PlayerResourcesSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

Quillmoor::Common::PlayerResources& PlayerResourcesSave::Resources() {
    if (!resources) {
        resources = std::make_shared<Quillmoor::Common::PlayerResources>();
    }
    return *resources;
}

// Const, yet the first call may create the record, which the mutable member allows. HasResources()
// is true afterwards, so ask that first when absence matters.
const Quillmoor::Common::PlayerResources& PlayerResourcesSave::PlayerResources() const {
    if (!resources) {
        resources = std::make_shared<Quillmoor::Common::PlayerResources>();
    }
    return *resources;
}

const Platform::Json::ClassContract<PlayerResourcesSave>& PlayerResourcesSave::JsonContract() {
    // Binds the pointer itself and not an accessor, so the contract does not go through the
    // creating getters.
    static const auto contract = Platform::Json::ClassContract<PlayerResourcesSave>()
                                     .Field("resources", &PlayerResourcesSave::resources)
                                     .Extension(&PlayerResourcesSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
