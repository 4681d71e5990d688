#pragma once

// Which announcement of a skeletal UI animation player a listener wants.
enum class SkeletalPlayerEventTypes { Reset = 0, ClipChange = 1 };
