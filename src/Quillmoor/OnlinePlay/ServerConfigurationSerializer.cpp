/*
 * Turns the text of a configuration answer into a ConfigResponseObject through the field map
 * declared here. A parse failure becomes an exception, so callers get an object or a throw, never
 * an error value to check.
 */
#include "Quillmoor/OnlinePlay/ServerConfigurationSerializer.h"

#include "Common/Interfaces/SerializationException.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

const Platform::Json::ClassContract<ConfigResponseObject>& ConfigResponseObject::JsonContract() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program ends.
    static const auto contract = Platform::Json::ClassContract<ConfigResponseObject>()
                                     .Field("hash", &ConfigResponseObject::Hash)
                                     .Field("config", &ConfigResponseObject::Config)
                                     .Field("outOfDate", &ConfigResponseObject::OutOfDate);
    return contract;
}

ConfigResponseObject ServerConfigurationSerializer::DeserializeConfigResponse(std::string_view payload) {
    auto response = Platform::Json::FromJson<ConfigResponseObject>(payload);
    if (!response) {
        throw Tarnwick::Interfaces::SerializationException(
            "The game configuration answer could not be read: " + response.Error().ToString());
    }
    return std::move(response).Value();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
