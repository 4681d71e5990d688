#pragma once

// The renderer interface lives in IRenderer.h; this name is kept for includes that ask for "Renderer.h".
#include "Platform/Engine/IRenderer.h"
