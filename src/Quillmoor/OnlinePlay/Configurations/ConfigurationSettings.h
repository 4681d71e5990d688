#pragma once

#include <string>

namespace Tarnwick::Quillmoor::OnlinePlay {

struct ConfigurationSettings {
    // The folder below the persistent data folder that holds the configuration files.
    std::string DataPath = "Configs";
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
