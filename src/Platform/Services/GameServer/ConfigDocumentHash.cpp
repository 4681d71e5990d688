#include "Platform/Services/GameServer/ConfigDocumentHash.h"

#include "server/GameConfigStore.h"

namespace Platform::Services::GameServer {

// One definition for client and server, so the two can never disagree.
std::string ConfigDocumentHash(std::string_view document) {
    return Quillmoor::Server::GameConfigStore::DocumentHash(document);
}

}  // namespace Platform::Services::GameServer
