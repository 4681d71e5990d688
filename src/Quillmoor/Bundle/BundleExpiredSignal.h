#pragma once

namespace Tarnwick::Quillmoor::Bundle {

// A bundle offer ran out.
struct BundleExpiredSignal {};

}  // namespace Tarnwick::Quillmoor::Bundle
