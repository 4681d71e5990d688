#pragma once

namespace Quillmoor::Server {

class RpcRegistry;
struct GameServerContext;

// The game's own remote procedures: token renewal, server time, configuration, gifts and town names.
void RegisterGameRpcs(RpcRegistry& registry, GameServerContext& context);

}  // namespace Quillmoor::Server
