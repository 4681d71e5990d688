#pragma once

#include "Platform/Di/Interfaces.h"
#include "Platform/Services/GameServer/ILogger.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// Routes the game-server client's errors into the game's log; its informational chatter is dropped.
class NakamaTWDebugLogger final : public Platform::Services::GameServer::ILogger {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Services::GameServer::ILogger>;

    void InfoFormat(std::string_view format, fmt::format_args args) override;
    void ErrorFormat(std::string_view format, fmt::format_args args) override;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
