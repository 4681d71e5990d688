#pragma once

namespace Quillmoor::Server {

class RpcRegistry;
struct GameServerContext;

// The teams' remote procedures: creating and editing a team, handing it over, the two searches and the
// team's activity feed. The group calls of the API do the rest.
void RegisterTeamRpcs(RpcRegistry& registry, GameServerContext& context);

}  // namespace Quillmoor::Server
