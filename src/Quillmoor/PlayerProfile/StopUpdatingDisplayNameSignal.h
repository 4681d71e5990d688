#pragma once

namespace Tarnwick::Quillmoor::PlayerProfile {

// Fired on the game context's bus when the game server answered a town name, accepted or refused; not
// when the call itself failed. Town-name labels refresh on it.
struct StopUpdatingDisplayNameSignal {
    bool SuccessfullChange = false;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
