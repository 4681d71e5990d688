/*
 * Names the four screen orientations, with explicit values from 1.
 */
#pragma once

namespace Platform::Engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

}  // namespace Platform::Engine
