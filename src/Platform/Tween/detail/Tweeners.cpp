// The value tweens behind Tweens::To, Punch, Shake and Jump.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "Platform/Core/Random.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/detail/TweenCore.h"
#include "Platform/Tween/detail/TweenRegistry.h"

namespace Platform::Tween {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Ui::Color;

// Unclamped blends: Back and Elastic eases go past the ends on purpose.
float Blend(float a, float b, double t) {
    // The weight t is a double, so the sum is worked out in double and narrowed to float once, at
    // the end.
    return static_cast<float>(a + (b - a) * t);
}
Vector2 Blend(Vector2 a, Vector2 b, double t) {
    return {Blend(a.x, b.x, t), Blend(a.y, b.y, t)};
}
Vector3 Blend(Vector3 a, Vector3 b, double t) {
    return {Blend(a.x, b.x, t), Blend(a.y, b.y, t), Blend(a.z, b.z, t)};
}
Color Blend(const Color& a, const Color& b, double t) {
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

// Whole numbers are tweened as doubles and rounded half to even.
double Blend(double a, double b, double t) {
    return a + (b - a) * t;
}

float Plus(float a, float b) {
    return a + b;
}
Vector2 Plus(Vector2 a, Vector2 b) {
    return a + b;
}
Vector3 Plus(Vector3 a, Vector3 b) {
    return a + b;
}
Color Plus(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
double Plus(double a, double b) {
    return a + b;
}

float Minus(float a, float b) {
    return a - b;
}
Vector2 Minus(Vector2 a, Vector2 b) {
    return a - b;
}
Vector3 Minus(Vector3 a, Vector3 b) {
    return a - b;
}
Color Minus(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
double Minus(double a, double b) {
    return a - b;
}

template <class T>
T Times(const T& value, double factor) {
    // Scaling is a blend from zero, which works because Blend does not clamp: a value of 2 with
    // factor 3 gives 0 + (2 - 0) * 3 = 6. It relies on T{} being the zero of T.
    return Blend(T{}, value, factor);
}
// Colours blend from Clear() instead of a default-constructed value. As a plain function this
// overload is preferred to the template whenever a Color is passed.
Color Times(const Color& value, double factor) {
    return Blend(Color::Clear(), value, factor);
}

int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) {
        rounded = floor + 1;
    }
    return static_cast<int>(rounded);
}

// The fraction of a loop a value tween shows: Yoyo loops with an odd index run backwards.
double LoopFraction(const detail::TweenCore& tween, int loop, double position) {
    const double duration = tween.LoopDuration();
    // A loop without length counts as finished, which also avoids dividing by zero. For a duration
    // of 2 and a position of 0.5 the fraction is 0.25, or 0.75 in a Yoyo loop with index 1.
    // Callers ease the result afterwards, so a backward loop retraces the same curve in reverse.
    double fraction = duration > 0 ? position / duration : 1.0;
    if (tween.loopType == LoopType::Yoyo && loop % 2 == 1) {
        fraction = 1.0 - fraction;
    }
    return fraction;
}

// From a captured start to an end, by plain interpolation. `Value` is what is blended (double for int
// tweens); the getter and setter speak `Outer`.
template <class Outer, class Value = Outer>
class ValueTweener final : public detail::TweenCore {
public:
    // The getter is not called here. The start is read in Startup, or in MakeFrom, so changes made
    // to the target before then are taken into account.
    ValueTweener(Tweens::Getter<Outer> getter, Tweens::Setter<Outer> setter, Value endValue, double duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), given_(endValue), duration_(duration) {}

    [[nodiscard]] double LoopDuration() const override { return duration_; }

    // Turns the tween round: the given value becomes the start and the present one the end. With
    // 10 in the target and 3 given, the tween runs from 3 to 10, or from 13 to 10 when relative.
    // It is refused once the tween has started, because the ends are fixed by then.
    bool MakeFrom(bool relative) override {
        if (started) {
            return false;
        }
        const Value current = Read();
        start_ = relative ? Plus(current, given_) : given_;
        end_ = current;
        fromApplied_ = true;
        // The offset is already part of start_, so the flag is dropped.
        relative_ = false;
        // The target jumps to the start at once instead of waiting for the first Apply. This has
        // to come after Read(), or the original value would be lost as the end.
        Write(start_);
        return true;
    }

    bool MakeRelative(bool relative) override {
        if (started) {
            return false;
        }
        relative_ = relative;
        return true;
    }

protected:
    bool Startup() override {
        // After MakeFrom both ends are settled, and the target already holds start_. Reading it
        // again here would overwrite the intended end.
        if (!fromApplied_) {
            start_ = Read();
            end_ = relative_ ? Plus(start_, given_) : given_;
        }
        return true;
    }

    void Apply(int loop, double position, bool /*callbacks*/) override {
        const double eased = EaseAt(LoopFraction(*this, loop, position), kDefaultEase);
        Value from = start_;
        Value to = end_;
        // Each Incremental loop begins where the previous one ended, by moving both ends by the
        // whole distance times the loop index. From 0 to 10, loop 2 runs from 20 to 30. The shift
        // is worked out afresh from start_ and end_, so nothing accumulates between calls and
        // loops may be applied in any order.
        if (loopType == LoopType::Incremental && loop > 0) {
            const Value shift = Times(Minus(end_, start_), loop);
            from = Plus(start_, shift);
            to = Plus(end_, shift);
        }
        Write(Blend(from, to, eased));
    }

private:
    Value Read() const {
        if constexpr (std::is_same_v<Outer, Value>) {
            return getter_();
        } else {
            return static_cast<Value>(getter_());
        }
    }
    void Write(const Value& value) const {
        // Rounding happens only on the way out. start_, end_ and the blend stay in double, so an
        // int tween does not gather rounding errors from one call to the next.
        if constexpr (std::is_same_v<Outer, int>) {
            setter_(RoundHalfEven(value));
        } else {
            setter_(value);
        }
    }

    Tweens::Getter<Outer> getter_;
    Tweens::Setter<Outer> setter_;
    // The caller's value: an end, an offset when relative_ is set, or the source of the start in
    // MakeFrom. Apply does not read it, only start_ and end_.
    Value given_;
    Value start_{};
    Value end_{};
    double duration_;
    bool relative_ = false;
    bool fromApplied_ = false;
};

// Offsets along a path of points, one equal slice of the loop per segment.
double PathAt(const std::vector<double>& points, double fraction) {
    if (points.size() < 2) {
        return points.empty() ? 0.0 : points.front();
    }
    // Eases may overshoot, and without the clamp the index below could fall outside the points.
    fraction = std::clamp(fraction, 0.0, 1.0);
    const double segments = static_cast<double>(points.size() - 1);
    const double scaled = fraction * segments;
    // With 4 points there are 3 segments: a fraction of 0.5 scales to 1.5, which is segment 1 at
    // its middle. A fraction of 1 scales to 3, so the index is held at 2 and local becomes 1,
    // giving exactly the last segment's end.
    const auto index = std::min(static_cast<std::size_t>(scaled), points.size() - 2);
    const double local = scaled - static_cast<double>(index);
    return points[index] + (points[index + 1] - points[index]) * local;
}

// 0 -> 1 -> back and forth with shrinking swings -> 0. Swings to the far side are scaled by elasticity.
std::vector<double> PunchPath(int vibrato, float elasticity) {
    vibrato = std::max(vibrato, 0);
    const double bounce = std::clamp(static_cast<double>(elasticity), 0.0, 1.0);
    std::vector<double> points{0.0, 1.0};
    for (int j = 1; j <= vibrato; ++j) {
        // Dividing by vibrato + 1 keeps the last swing above zero. A vibrato of 2 with elasticity
        // 0.5 gives 0, 1, -1/3, 1/3, 0. A vibrato of 0 gives 0, 1, 0, and an elasticity of 0 keeps
        // the value from crossing to the far side.
        const double size = 1.0 - static_cast<double>(j) / (vibrato + 1);
        points.push_back(j % 2 == 1 ? -bounce * size : size);
    }
    points.push_back(0.0);
    return points;
}

// Adds a scaled punch to the value captured at startup. The path begins and ends at 0, so the
// target returns to that value when the eased fraction reaches 1. The path depends on the
// constructor's arguments alone and is built once; Apply adds no Incremental shift, so such loops
// repeat in place.
template <class T>
class PunchTweener final : public detail::TweenCore {
public:
    PunchTweener(Tweens::Getter<T> getter, Tweens::Setter<T> setter, T punch, double duration, int vibrato,
                 float elasticity)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          punch_(punch),
          duration_(duration),
          path_(PunchPath(vibrato, elasticity)) {}

    [[nodiscard]] double LoopDuration() const override { return duration_; }

protected:
    bool Startup() override {
        start_ = getter_();
        return true;
    }
    void Apply(int loop, double position, bool /*callbacks*/) override {
        const double eased = EaseAt(LoopFraction(*this, loop, position), kDefaultEase);
        setter_(Plus(start_, Times(punch_, PathAt(path_, eased))));
    }

private:
    Tweens::Getter<T> getter_;
    Tweens::Setter<T> setter_;
    T punch_;
    T start_{};
    double duration_;
    std::vector<double> path_;
};

// Moves a vector about its captured start along three separate offset paths, one per axis. The
// paths are drawn in Startup and only read in Apply, so a given fraction yields the same offset in
// later loops, and a Yoyo loop retraces the shake backwards.
class ShakeTweener final : public detail::TweenCore {
public:
    ShakeTweener(Tweens::Getter<Vector3> getter, Tweens::Setter<Vector3> setter, double duration,
                 Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          duration_(duration),
          strength_(strength),
          vibrato_(std::max(vibrato, 1)),
          randomness_(std::clamp(randomness, 0.0F, 180.0F)),
          snapping_(snapping),
          fadeOut_(fadeOut) {}

    [[nodiscard]] double LoopDuration() const override { return duration_; }

protected:
    bool Startup() override {
        start_ = getter_();
        BuildPath();
        return true;
    }
    void Apply(int loop, double position, bool /*callbacks*/) override {
        const double eased = EaseAt(LoopFraction(*this, loop, position), kDefaultEase);
        Vector3 value{static_cast<float>(start_.x + PathAt(x_, eased)),
                      static_cast<float>(start_.y + PathAt(y_, eased)),
                      static_cast<float>(start_.z + PathAt(z_, eased))};
        // The whole position is rounded, not the offset, so the written value lies on whole
        // numbers even if start_ does not. Halves go away from zero here, unlike in RoundHalfEven.
        if (snapping_) {
            value = {std::round(value.x), std::round(value.y), std::round(value.z)};
        }
        setter_(value);
    }

private:
    // Each move goes to the side opposite the last one, each axis strayed from by up to `randomness`
    // degrees (a stray past 90 degrees flips that axis), and shrinks towards the end with fadeOut.
    void BuildPath() {
        // Vibrato counts moves per second: 10 over half a second makes 5 moves. The lower bound
        // keeps one move for very short or zero durations.
        const int moves = std::max(1, static_cast<int>(std::lround(vibrato_ * duration_)));
        Random& random = Random::Shared();
        x_ = {0.0};
        y_ = {0.0};
        z_ = {0.0};
        for (int i = 0; i < moves; ++i) {
            const double side = i % 2 == 0 ? 1.0 : -1.0;
            // With fadeOut and 4 moves the sizes are 1, 0.75, 0.5 and 0.25. The closing 0 pushed
            // after the loop brings each axis back to the start.
            const double size = fadeOut_ ? 1.0 - static_cast<double>(i) / moves : 1.0;
            auto axis = [&](float strength) {
                // Each axis draws its own angle, and the cosine turns it into a factor: 0 degrees
                // keeps the full strength, 60 degrees half of it, 90 degrees none. With a
                // randomness of 0 the axes swing together along one line.
                const double stray = random.Range(-randomness_, randomness_) * std::numbers::pi / 180.0;
                return strength * side * size * std::cos(stray);
            };
            x_.push_back(axis(strength_.x));
            y_.push_back(axis(strength_.y));
            z_.push_back(axis(strength_.z));
        }
        x_.push_back(0.0);
        y_.push_back(0.0);
        z_.push_back(0.0);
    }

    Tweens::Getter<Vector3> getter_;
    Tweens::Setter<Vector3> setter_;
    double duration_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    Vector3 start_;
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<double> z_;
};

// Moves in a straight blend from start to end and adds a row of equal arcs to y. The number of
// jumps is at least 1, and the end is settled in Startup, where a relative tween adds the given
// value to the start.
class JumpTweener final : public detail::TweenCore {
public:
    JumpTweener(Tweens::Getter<Vector3> getter, Tweens::Setter<Vector3> setter, Vector3 endValue, float power,
                int jumps, double duration)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          given_(endValue),
          power_(power),
          jumps_(std::max(jumps, 1)),
          duration_(duration) {}

    [[nodiscard]] double LoopDuration() const override { return duration_; }

    bool MakeRelative(bool relative) override {
        if (started) {
            return false;
        }
        relative_ = relative;
        return true;
    }

protected:
    bool Startup() override {
        start_ = getter_();
        end_ = relative_ ? start_ + given_ : given_;
        return true;
    }
    void Apply(int loop, double position, bool /*callbacks*/) override {
        const double eased = EaseAt(LoopFraction(*this, loop, position), kDefaultEase);
        Vector3 value = Blend(start_, end_, eased);
        // The clamp holds the arcs to the path itself: where an ease overshoots, the blend passes
        // the end but no extra hop begins. At an eased value of 1 the hop count is whole, so hop
        // is 0 and no height is added.
        const double hops = std::clamp(eased, 0.0, 1.0) * jumps_;
        const double hop = hops - std::floor(hops);
        // The parabola is 0 at both ends of a hop and peaks at its middle, where 4 * 0.5 * 0.5 = 1
        // makes the height exactly power_. With 2 jumps the first peak comes at an eased value of
        // 0.25.
        value.y += static_cast<float>(power_ * 4.0 * hop * (1.0 - hop));
        setter_(value);
    }

private:
    Tweens::Getter<Vector3> getter_;
    Tweens::Setter<Vector3> setter_;
    Vector3 given_;
    Vector3 start_;
    Vector3 end_;
    float power_;
    int jumps_;
    double duration_;
    bool relative_ = false;
};

// Negative durations become 0, which LoopFraction treats as an already finished loop.
double Seconds(float duration) {
    return std::max(static_cast<double>(duration), 0.0);
}

template <class Core>
Tween Registered(std::shared_ptr<Core> core) {
    // The registry gets its own shared pointer before core is moved into the handle. In the other
    // order it would be handed an empty one.
    detail::RegisterTween(core);
    return Tween(std::move(core));
}

}  // namespace

Tween Tweens::To(Getter<float> getter, Setter<float> setter, float endValue, float duration) {
    return Registered(std::make_shared<ValueTweener<float>>(std::move(getter), std::move(setter), endValue,
                                                            Seconds(duration)));
}

Tween Tweens::ToInt(Getter<int> getter, Setter<int> setter, int endValue, float duration) {
    return Registered(std::make_shared<ValueTweener<int, double>>(
        std::move(getter), std::move(setter), static_cast<double>(endValue), Seconds(duration)));
}

Tween Tweens::To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 endValue, float duration) {
    return Registered(std::make_shared<ValueTweener<Vector2>>(std::move(getter), std::move(setter), endValue,
                                                              Seconds(duration)));
}

Tween Tweens::To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 endValue, float duration) {
    return Registered(std::make_shared<ValueTweener<Vector3>>(std::move(getter), std::move(setter), endValue,
                                                              Seconds(duration)));
}

Tween Tweens::To(Getter<Color> getter, Setter<Color> setter, Color endValue, float duration) {
    return Registered(std::make_shared<ValueTweener<Color>>(std::move(getter), std::move(setter), endValue,
                                                            Seconds(duration)));
}

Tween Tweens::Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 punch, float duration,
                    int vibrato, float elasticity) {
    return Registered(std::make_shared<PunchTweener<Vector3>>(std::move(getter), std::move(setter), punch,
                                                              Seconds(duration), vibrato, elasticity));
}

Tween Tweens::Punch(Getter<float> getter, Setter<float> setter, float punch, float duration, int vibrato,
                    float elasticity) {
    return Registered(std::make_shared<PunchTweener<float>>(std::move(getter), std::move(setter), punch,
                                                            Seconds(duration), vibrato, elasticity));
}

Tween Tweens::Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, Vector3 strength,
                    int vibrato, float randomness, bool snapping, bool fadeOut) {
    // Vibrato is a rate per second here, while for Punch it is the number of swings in the whole
    // loop.
    return Registered(std::make_shared<ShakeTweener>(std::move(getter), std::move(setter), Seconds(duration),
                                                     strength, vibrato, randomness, snapping, fadeOut));
}

Tween Tweens::Jump(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 endValue, float jumpPower,
                   int numJumps, float duration) {
    return Registered(std::make_shared<JumpTweener>(std::move(getter), std::move(setter), endValue, jumpPower,
                                                    numJumps, Seconds(duration)));
}

}  // namespace Platform::Tween
