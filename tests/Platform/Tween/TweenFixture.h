#pragma once

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Tweens.h"
#include "Support/EngineFixture.h"

namespace Platform::Tween::Testing {

// A headless application stepping exactly 10 ms per frame, so "N ms of frames" is N / 10 frames.
class TweenFixture : public Platform::Testing::EngineFixture {
protected:
    static constexpr double kStepMs = 10;

    void SetUp() override {
        EngineFixture::SetUp();
        NextOptions().fixedDeltaMs = kStepMs;
        RestartApplication();
    }

    void RunMs(double ms) { RunFrames(static_cast<int>(std::lround(ms / kStepMs))); }

    // A float the tests tween through getter and setter.
    Tween ToValue(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    float value = 0;
};

}  // namespace Platform::Tween::Testing
