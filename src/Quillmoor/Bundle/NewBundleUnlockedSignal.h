#pragma once

namespace Tarnwick::Quillmoor::Bundle {

// A new bundle offer started.
struct NewBundleUnlockedSignal {};

}  // namespace Tarnwick::Quillmoor::Bundle
