/*
 * Checks how many 20 ms fixed steps the engine fits into frames of a chosen length. RunAt restarts
 * the application with that frame length and attaches a StepCounter, which tallies steps in
 * FixedUpdate and files the tally in Update. The tests then compare the tallies with the simulated
 * time divided by 20 ms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;

// Counts its fixed steps per frame and what it saw during them.
class StepCounter : public Component {
public:
    std::vector<int> stepsPerFrame;
    std::vector<std::string> order;
    std::vector<float> deltasSeen;

protected:
    void FixedUpdate() override {
        ++current_;
        order.emplace_back("Fixed");
        deltasSeen.push_back(Time::DeltaTime());
        EXPECT_TRUE(Time::InFixedTimeStep());
        // Fixed time may catch up with frame time but not pass it; 1e-6 s absorbs rounding.
        EXPECT_LE(Time::FixedTime(), Time::GetTime() + 1e-6);
    }
    void Update() override {
        order.emplace_back("Update");
        // The tally can be closed here because a frame's fixed steps run before its Update.
        stepsPerFrame.push_back(current_);
        current_ = 0;
    }

private:
    int current_ = 0;
};

class FixedUpdateTest : public Platform::Testing::EngineFixture {
protected:
    StepCounter& RunAt(double frameMs, int frames) {
        NextOptions().fixedDeltaMs = frameMs;
        // The frame length set above belongs to the next application, so it needs a restart to
        // apply.
        RestartApplication();
        auto& counter = GameObject::Create("counter")->AddComponent<StepCounter>();
        RunFrame();  // Start runs here; counting begins with the next frame's pass.
        counter.stepsPerFrame.clear();
        RunFrames(frames);
        return counter;
    }

    static int Total(const std::vector<int>& steps) {
        int total = 0;
        for (const int n : steps) {
            total += n;
        }
        return total;
    }
};

TEST_F(FixedUpdateTest, ASecondAtSixtyFramesRunsFiftyStepsNeverTwoInOneFrame) {
    const auto& counter = RunAt(1000.0 / 60.0, 60);

    ASSERT_EQ(counter.stepsPerFrame.size(), 60U);
    // 60 frames of 16.67 ms make 1000 ms, and 1000 / 20 = 50, so ten of the frames get no step.
    EXPECT_EQ(Total(counter.stepsPerFrame), 50);
    EXPECT_LE(*std::max_element(counter.stepsPerFrame.begin(), counter.stepsPerFrame.end()), 1);
}

TEST_F(FixedUpdateTest, LongFramesRunSeveralStepsTwoAndAHalfOnAverage) {
    const auto& counter = RunAt(50, 40);

    // 40 frames of 50 ms are 2000 ms, or 100 steps; 2.5 per frame comes out as 2 or 3.
    EXPECT_EQ(Total(counter.stepsPerFrame), 100);
    for (const int n : counter.stepsPerFrame) {
        EXPECT_TRUE(n == 2 || n == 3) << n;
    }
}

TEST_F(FixedUpdateTest, StepsComeBeforeUpdateAndSeeTheFixedStepAsDeltaTime) {
    auto& counter = RunAt(50, 1);

    // The list still holds the uncounted first frame, so only its tail is compared.
    ASSERT_GE(counter.order.size(), 3U);
    EXPECT_EQ(counter.order.back(), "Update");
    EXPECT_EQ(counter.order[counter.order.size() - 2], "Fixed");
    for (const float delta : counter.deltasSeen) {
        EXPECT_FLOAT_EQ(delta, 0.02F);
    }
    EXPECT_FALSE(Time::InFixedTimeStep());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05F);
}

TEST_F(FixedUpdateTest, APausedGameRunsNoSteps) {
    auto& counter = RunAt(50, 1);
    Time::SetTimeScale(0);
    // Drops the entry of the unpaused frame, leaving those made at time scale 0.
    counter.stepsPerFrame.clear();

    RunFrames(10);

    EXPECT_EQ(Total(counter.stepsPerFrame), 0);
    Time::SetTimeScale(1);
}

}  // namespace
