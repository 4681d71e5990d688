#pragma once

#include <string>

namespace Tarnwick::Quillmoor::OnlinePlay {

// The game configuration's download by hash. Only its signal is declared so far.
class ConfigurationController {
public:
    // Fired on the application signal bus each time the hash of the configuration to use is resolved,
    // before that configuration's file is checked or downloaded.
    struct ConfigHashResolved {
        std::string Hash;
    };
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
