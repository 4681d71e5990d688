#pragma once

namespace Tarnwick::Quillmoor::OnlinePlay {

// UserChanged: the session now belongs to another game-server user than before (or there was none).
enum class AuthenticationResult { Success = 0, UserChanged = 1, Failed = 2 };

}  // namespace Tarnwick::Quillmoor::OnlinePlay
