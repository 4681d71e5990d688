#pragma once

namespace Tarnwick::Quillmoor::Bundle {

// A bundle offer's purchase was recorded.
struct BundleBoughtSignal {};

}  // namespace Tarnwick::Quillmoor::Bundle
