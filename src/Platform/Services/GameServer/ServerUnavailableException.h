#pragma once

#include <string>

#include "Platform/Services/GameServer/TransportException.h"

namespace Platform::Services::GameServer {

// The game server that runs inside the game cannot serve now (its database cannot be opened, or the
// device refused a write): the game plays on without it, as when a server cannot be reached, and the
// transport tries it again after a pause. It was reported once when it started; callers need not log it.
class ServerUnavailableException : public TransportException {
public:
    explicit ServerUnavailableException(const std::string& message) : TransportException(message) {}
};

}  // namespace Platform::Services::GameServer
