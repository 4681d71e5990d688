#include "Platform/Services/GameServer/ConfigDocumentHash.h"

#include "Platform/Core/Hash.h"

namespace Platform::Services::GameServer {

// The server computes the same (GameConfigStore::DocumentHash); the contract tests hold the two together.
std::string ConfigDocumentHash(std::string_view document) {
    return Sha256Hex(document).substr(0, 32);
}

}  // namespace Platform::Services::GameServer
