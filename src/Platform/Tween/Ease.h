#pragma once

#include <optional>
#include <string_view>

namespace Platform::Tween {

// The standard easing curves. `Unset` stands for the library default (OutQuad) on value tweens; a
// sequence with `Unset` maps its time linearly so its parts keep their own timing.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the Back eases overshoot, and the Elastic eases' default amplitude.
inline constexpr float kDefaultOvershoot = 1.70158F;
// The Elastic eases' default period; 0 picks the classic 0.3 of the duration (0.45 for InOut).
inline constexpr float kDefaultPeriod = 0.0F;
// What a value tween eases with when nothing else is set. Fixed: game timings are tuned against it.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction (0 at the start, 1 at the end; Back and Elastic leave 0..1 on the way) at `time`
// into `duration`. `overshootOrAmplitude` tunes Back (overshoot) and Elastic (amplitude), `period`
// tunes Elastic. A duration of 0 or less gives 1. `Unset` evaluates as the default ease.
[[nodiscard]] float EaseEvaluate(Ease ease, float time, float duration,
                                 float overshootOrAmplitude = kDefaultOvershoot,
                                 float period = kDefaultPeriod);

// The ease's name as content writes it ("OutBack"), and back; names are matched exactly.
[[nodiscard]] std::string_view EaseName(Ease ease);
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Platform::Tween
