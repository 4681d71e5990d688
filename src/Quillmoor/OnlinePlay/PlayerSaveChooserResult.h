#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::OnlinePlay {

// The copy the player picked on the save selector.
enum class PlayerSaveChooserResult : int32_t { Local = 0, Remote = 1 };

}  // namespace Tarnwick::Quillmoor::OnlinePlay
