#pragma once

namespace Tarnwick::DebugSystem {

// Names a control kind in a call, so one class can provide the templates of several kinds.
template <class TDebugControl>
struct DebugControlKindTag {};

}  // namespace Tarnwick::DebugSystem
