#pragma once

namespace Quillmoor::Server {

class RpcRegistry;
struct GameServerContext;

// The team gifting procedures: asking the team for an item, helping a team mate's request, cancelling and
// claiming one's own, and listing the team's requests. Every one is for members of a team only.
void RegisterGiftingRpcs(RpcRegistry& registry, GameServerContext& context);

}  // namespace Quillmoor::Server
