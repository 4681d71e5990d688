/*
 * Ties the fields of a game-server deployment to their names in JSON.
 */
#include "Quillmoor/OnlinePlay/EnvironmentConfiguration.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

const Platform::Json::ClassContract<EnvironmentConfiguration>& EnvironmentConfiguration::JsonContract() {
    // Built on the first call and kept for the process, so the returned reference stays valid. A
    // member the JSON leaves out keeps its default: without "Port" it stays 443.
    static const auto contract = Platform::Json::ClassContract<EnvironmentConfiguration>()
                                     .Field("HostAddress", &EnvironmentConfiguration::HostAddress)
                                     .Field("Port", &EnvironmentConfiguration::Port)
                                     .Field("Scheme", &EnvironmentConfiguration::Scheme)
                                     .Field("Key", &EnvironmentConfiguration::Key);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
