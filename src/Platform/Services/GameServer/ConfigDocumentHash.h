#pragma once

#include <string>
#include <string_view>

namespace Platform::Services::GameServer {

// The hash the game server gives a configuration document: the first 32 lower-case hex digits of the SHA-256
// of its bytes.
std::string ConfigDocumentHash(std::string_view document);

}  // namespace Platform::Services::GameServer
