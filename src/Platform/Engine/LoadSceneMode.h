#pragma once

namespace Platform::Engine {

// Single replaces every loaded scene (objects marked DontDestroyOnLoad stay); Additive adds to them.
enum class LoadSceneMode { Single, Additive };

}  // namespace Platform::Engine
