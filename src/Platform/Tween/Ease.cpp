#include "Platform/Tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Platform::Tween {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2;
constexpr double kTwoPi = std::numbers::pi * 2;

double BounceOut(double t, double d) {
    t /= d;
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double BounceIn(double t, double d) {
    return 1 - BounceOut(d - t, d);
}

// The phase shift of the Elastic curves for an amplitude and period.
double ElasticShift(double& amplitude, double period) {
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / kTwoPi * std::asin(1 / amplitude);
}

double Evaluate(Ease ease, double t, double d, double s, double period) {
    switch (ease) {
        case Ease::Unset:
        case Ease::OutQuad:
            t /= d;
            return -t * (t - 2);
        case Ease::Linear:
            return t / d;
        case Ease::InSine:
            return -std::cos(t / d * kHalfPi) + 1;
        case Ease::OutSine:
            return std::sin(t / d * kHalfPi);
        case Ease::InOutSine:
            return -0.5 * (std::cos(kPi * t / d) - 1);
        case Ease::InQuad:
            t /= d;
            return t * t;
        case Ease::InOutQuad:
            t /= d * 0.5;
            if (t < 1) {
                return 0.5 * t * t;
            }
            t -= 1;
            return -0.5 * (t * (t - 2) - 1);
        case Ease::InCubic:
            t /= d;
            return t * t * t;
        case Ease::OutCubic:
            t = t / d - 1;
            return t * t * t + 1;
        case Ease::InOutCubic:
            t /= d * 0.5;
            if (t < 1) {
                return 0.5 * t * t * t;
            }
            t -= 2;
            return 0.5 * (t * t * t + 2);
        case Ease::InQuart:
            t /= d;
            return t * t * t * t;
        case Ease::OutQuart:
            t = t / d - 1;
            return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            t /= d * 0.5;
            if (t < 1) {
                return 0.5 * t * t * t * t;
            }
            t -= 2;
            return -0.5 * (t * t * t * t - 2);
        case Ease::InQuint:
            t /= d;
            return t * t * t * t * t;
        case Ease::OutQuint:
            t = t / d - 1;
            return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t /= d * 0.5;
            if (t < 1) {
                return 0.5 * t * t * t * t * t;
            }
            t -= 2;
            return 0.5 * (t * t * t * t * t + 2);
        case Ease::InExpo:
            return t == 0 ? 0 : std::pow(2, 10 * (t / d - 1));
        case Ease::OutExpo:
            return t == d ? 1 : -std::pow(2, -10 * t / d) + 1;
        case Ease::InOutExpo:
            if (t == 0) {
                return 0;
            }
            if (t == d) {
                return 1;
            }
            t /= d * 0.5;
            if (t < 1) {
                return 0.5 * std::pow(2, 10 * (t - 1));
            }
            t -= 1;
            return 0.5 * (-std::pow(2, -10 * t) + 2);
        case Ease::InCirc:
            t /= d;
            return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc:
            t = t / d - 1;
            return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t /= d * 0.5;
            if (t < 1) {
                return -0.5 * (std::sqrt(1 - t * t) - 1);
            }
            t -= 2;
            return 0.5 * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: {
            if (t == 0) {
                return 0;
            }
            t /= d;
            if (t == 1) {
                return 1;
            }
            double p = period == 0 ? d * 0.3 : period;
            double a = s;
            const double shift = ElasticShift(a, p);
            t -= 1;
            return -(a * std::pow(2, 10 * t) * std::sin((t * d - shift) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t == 0) {
                return 0;
            }
            t /= d;
            if (t == 1) {
                return 1;
            }
            double p = period == 0 ? d * 0.3 : period;
            double a = s;
            const double shift = ElasticShift(a, p);
            return a * std::pow(2, -10 * t) * std::sin((t * d - shift) * kTwoPi / p) + 1;
        }
        case Ease::InOutElastic: {
            if (t == 0) {
                return 0;
            }
            t /= d * 0.5;
            if (t == 2) {
                return 1;
            }
            double p = period == 0 ? d * (0.3 * 1.5) : period;
            double a = s;
            const double shift = ElasticShift(a, p);
            t -= 1;
            if (t < 0) {
                return -0.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - shift) * kTwoPi / p));
            }
            return a * std::pow(2, -10 * t) * std::sin((t * d - shift) * kTwoPi / p) * 0.5 + 1;
        }
        case Ease::InBack:
            t /= d;
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack:
            t = t / d - 1;
            return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack:
            s *= 1.525;
            t /= d * 0.5;
            if (t < 1) {
                return 0.5 * (t * t * ((s + 1) * t - s));
            }
            t -= 2;
            return 0.5 * (t * t * ((s + 1) * t + s) + 2);
        case Ease::InBounce:
            return BounceIn(t, d);
        case Ease::OutBounce:
            return BounceOut(t, d);
        case Ease::InOutBounce:
            if (t < d * 0.5) {
                return BounceIn(t * 2, d) * 0.5;
            }
            return BounceOut(t * 2 - d, d) * 0.5 + 0.5;
    }
    return t / d;
}

constexpr std::array<std::pair<Ease, std::string_view>, 32> kNames{{
    {Ease::Unset, "Unset"},           {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    if (!(duration > 0)) {
        return 1.0F;
    }
    return static_cast<float>(Evaluate(ease, time, duration, overshootOrAmplitude, period));
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : kNames) {
        if (value == ease) {
            return name;
        }
    }
    return "Unset";
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace Platform::Tween
