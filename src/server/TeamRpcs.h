#pragma once

namespace Quillmoor::Server {

class RpcRegistry;
struct GameServerContext;

// The teams' remote procedures: creating and editing a team, handing it over, the two searches, the
// team's activity feed and its energy wave. The group calls of the API do the rest.
void RegisterTeamRpcs(RpcRegistry& registry, GameServerContext& context);

}  // namespace Quillmoor::Server
