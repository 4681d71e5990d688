// The reward screen's animations stepped frame by frame: the icons' burst and flight into the counter, the
// single haptic at the first arrival, the counter's climb, the figures' ripple, and dismissing at any time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Random.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIRoot.h"
#include "Support/RecordingHaptics.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Platform::Engine::Vector3;

// These strings build on each other and are initialised top to bottom, so their order matters.
// Panel ends in a slash and takes a child name directly; CounterIcon does not, so a path below it
// starts with one.
const std::string Screen = "TeamsEnergyWaveRewardUIRoot(Clone)";
const std::string Panel = Screen + "/Content/";
const std::string CounterIcon = Panel + "TotalEnergy/TotalEnergyIcon";
constexpr double FrameMs = 16;

// Shows the reward screen through ShowReward, steps it in 16 ms frames and reads labels, icons and
// figures back by their path. The timeline the tests share is that the icons burst first, the
// first one arrives at about 8 s with the haptic, and the counter then climbs until about 11 s.
// Checks sit a little before or after those moments, so changing a duration in the screen moves
// several of them.
class TeamsEnergyWaveRewardAnimationTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        TeamsEnergyWaveRewardUIRoot::RegisterTemplate();
        // A fixed seed makes the icons' random spread the same on every run.
        Platform::Random::SeedShared(7);
    }
    // Shows the screen and answers the moment (in frames run) its idle phase began.
    std::shared_ptr<TeamsEnergyWaveRewardUIHandle> ShowReward(int32_t reward, int32_t before) {
        // The screen gets the fixture's own recorder, so a test sees what it played. The handle
        // comes back for the tests that wait on OnComplete.
        auto handle = Show<TeamsEnergyWaveRewardUIRoot>(
            std::make_shared<TeamsEnergyWaveRewardUIHandle>(reward, before, haptics));
        return handle;
    }
    // Runs frames for `seconds` of frame time.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 1000 / FrameMs))); }
    static std::string TextAt(const std::string& path) {
        auto* object = Platform::Ui::UiPath::Find(path);
        auto* text = object ? object->GetComponent<Platform::Ui::Text>() : nullptr;
        // The marker keeps a missing object or label apart from a label that is empty.
        return text ? text->GetText() : "<none>";
    }
    // The flying icons: the counter icon's children made from the hidden template.
    static std::vector<Platform::Engine::Transform*> Icons() {
        std::vector<Platform::Engine::Transform*> icons;
        auto* counter = Platform::Ui::UiPath::Find(CounterIcon);
        for (int i = 0; counter != nullptr && i < counter->GetTransform().ChildCount(); ++i) {
            auto* child = counter->GetTransform().GetChild(i);
            // A prefix match at position 0. The (Clone) part leaves out the template itself, and
            // the start marker under the same parent does not match either.
            if (child->GetGameObject().Name().rfind("FlyingEnergyIconTemplate(Clone)", 0) == 0) {
                icons.push_back(child);
            }
        }
        return icons;
    }
    [[nodiscard]] int MediumImpacts() const {
        return static_cast<int>(
            std::count(haptics->played.begin(), haptics->played.end(), Haptics::HapticType::MediumImpact));
    }
    // Each test runs on a fresh fixture object, so the record starts empty every time.
    std::shared_ptr<Quillmoor::Testing::RecordingHaptics> haptics =
        std::make_shared<Quillmoor::Testing::RecordingHaptics>();
};

TEST_F(TeamsEnergyWaveRewardAnimationTest, AtMostTwentyFiveIconsAndTheCounterClimbsByTheReward) {
    ShowReward(40, 95);
    EXPECT_EQ(Icons().size(), 25U);
    // Half a second past the end of the climb. The cap limits the icons only; the counter still
    // gains the full reward, 95 + 40 = 135.
    RunSeconds(11.5);
    EXPECT_EQ(TextAt(Panel + "TotalEnergy/TotalEnergyText"), "135");
}

TEST_F(TeamsEnergyWaveRewardAnimationTest,
       TheFirstIconArrivesAtEightSecondsWithOneHapticAndTheCounterReaches103At11) {
    ShowReward(8, 95);
    EXPECT_EQ(TextAt(Panel + "Reward/RewardAmountText"), "8");
    EXPECT_EQ(TextAt(Panel + "TotalEnergy/TotalEnergyText"), "95");
    EXPECT_EQ(Icons().size(), 8U);
    RunSeconds(7.9);
    EXPECT_EQ(MediumImpacts(), 0);
    EXPECT_EQ(TextAt(Panel + "TotalEnergy/TotalEnergyText"), "95");
    // 7.9 s and 0.2 s straddle the arrival at 8 s, so the impact count goes from 0 to 1 within
    // this step.
    RunSeconds(0.2);
    EXPECT_EQ(MediumImpacts(), 1);
    // About 9.6 s in, the counter must be strictly between its ends, which rules out a jump
    // straight to the total.
    RunSeconds(1.5);
    const std::string midway = TextAt(Panel + "TotalEnergy/TotalEnergyText");
    EXPECT_GT(std::stoi(midway), 95);
    EXPECT_LT(std::stoi(midway), 103);
    RunSeconds(1.5);
    EXPECT_EQ(TextAt(Panel + "TotalEnergy/TotalEnergyText"), "103");
    // Eight icons have flown by now, yet the count is still one.
    EXPECT_EQ(MediumImpacts(), 1);
}

TEST_F(TeamsEnergyWaveRewardAnimationTest, NoRewardFliesNothingAndTheCounterStays) {
    ShowReward(0, 60);
    EXPECT_TRUE(Icons().empty());
    // Long enough to pass both the arrival and the climb, so a late haptic or counter change would
    // show.
    RunSeconds(12);
    EXPECT_TRUE(haptics->played.empty());
    EXPECT_EQ(TextAt(Panel + "TotalEnergy/TotalEnergyText"), "60");
}

TEST_F(TeamsEnergyWaveRewardAnimationTest, EveryIconBurstsToTheRingAroundItsStart) {
    ShowReward(25, 0);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 25U);
    auto* start = Platform::Ui::UiPath::Find(CounterIcon + "/FlyingEnergyIconStartTransform");
    ASSERT_NE(start, nullptr);
    // Icons and marker share a parent, so their local positions can be compared directly.
    const Vector3 from = start->GetTransform().LocalPosition();
    // A frame of the burst may have run as the screen became idle.
    for (auto* icon : icons) {
        EXPECT_NEAR(icon->LocalPosition().x, from.x, 5);
        EXPECT_NEAR(icon->LocalPosition().y, from.y, 5);
    }
    // After the burst but well before the first arrival at 8 s, so the icons are still there and
    // the pointers gathered above still hold.
    RunSeconds(5.0);
    for (auto* icon : icons) {
        const Vector3 at = icon->LocalPosition();
        const double distance = std::hypot(at.x - from.x, at.y - from.y);
        // Distance is measured in the plane: an icon 120 across and 160 up from the start is 200
        // away and within the ring.
        EXPECT_GE(distance, 149.0);
        EXPECT_LE(distance, 251.0);
    }
}

TEST_F(TeamsEnergyWaveRewardAnimationTest, DismissingBeforeTheIconsArriveEndsAtOnce) {
    const auto handle = ShowReward(20, 10);
    RunSeconds(1);
    ASSERT_TRUE(ClickPath(Panel + "OkButton"));
    RunUntil([&] { return handle->OnComplete().IsCompleted(); }, 60);
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
    // Carries the time to at least 11 s, past the moment the first icon would have landed, to show
    // that nothing of the flight outlives the screen.
    RunSeconds(10);
    EXPECT_TRUE(haptics->played.empty());
    EXPECT_EQ(Platform::Ui::UiPath::Find(Screen), nullptr);
}

TEST_F(TeamsEnergyWaveRewardAnimationTest, BackClosesLikeTheCloseButton) {
    const auto handle = ShowReward(3, 10);
    RunSeconds(0.5);
    backButton->HandleAndroidBackButtonPressed();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); }, 60);
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
}

TEST_F(TeamsEnergyWaveRewardAnimationTest, TheFiguresJumpInOrderAFrameApartEveryTwoSeconds) {
    ShowReward(1, 0);
    std::vector<Platform::Engine::Transform*> persons;
    for (int i = 0; i < 5; ++i) {
        auto* person = Platform::Ui::UiPath::Find(Panel + "CheerWavePersons/Person" + std::to_string(i));
        ASSERT_NE(person, nullptr);
        persons.push_back(&person->GetTransform());
    }
    // Every frame's height of each figure over three cycles; a figure at rest is at its lowest.
    const int frames = static_cast<int>(6000 / FrameMs);
    std::vector<std::vector<float>> heights(5);
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame();
        for (int i = 0; i < 5; ++i) {
            heights[i].push_back(persons[i]->LocalPosition().y);
        }
    }
    std::vector<std::vector<int>> lifts(5);
    for (int i = 0; i < 5; ++i) {
        const float rest = *std::min_element(heights[i].begin(), heights[i].end());
        // A lift is the frame where a figure first rises more than one unit above rest. Starting
        // at 1 gives each frame a predecessor, so a figure already up in frame 0 is not counted.
        for (int frame = 1; frame < frames; ++frame) {
            if (heights[i][frame] > rest + 1 && heights[i][frame - 1] <= rest + 1) {
                lifts[i].push_back(frame);
            }
        }
        EXPECT_GT(*std::max_element(heights[i].begin(), heights[i].end()), rest + 40) << i;
    }
    // Each cycle lifts the figures in order, 0.05 s (about three frames) apart, and the next cycle 2 s later.
    ASSERT_GE(lifts[0].size(), 2U);
    for (size_t k = 1; k < lifts[0].size(); ++k) {
        EXPECT_NEAR(lifts[0][k] - lifts[0][k - 1], 2000 / FrameMs, 1.5);
    }
    for (int i = 1; i < 5; ++i) {
        ASSERT_FALSE(lifts[i].empty()) << i;
        for (const int lift : lifts[i]) {
            // Looks for the previous figure's lift in the same cycle. Six frames is far less than
            // the 125 of a cycle, so a neighbouring cycle cannot match.
            const auto before = std::find_if(lifts[i - 1].begin(), lifts[i - 1].end(), [&](int previous) {
                return previous <= lift && lift - previous <= 6;
            });
            EXPECT_NE(before, lifts[i - 1].end()) << "figure " << i << " at frame " << lift;
            if (before != lifts[i - 1].end()) {
                // 50 / 16 is 3.125 frames, so gaps of 2, 3 or 4 pass. Two figures lifting in the
                // same frame get through the search above but fail here.
                EXPECT_NEAR(lift - *before, 50 / FrameMs, 1.5) << i;
            }
        }
    }
}

TEST_F(TeamsEnergyWaveRewardAnimationTest, PlayingUnpreparedWarnsAndTheScreenStillWaits) {
    // A root that never went through its set-up.
    auto* object = Platform::Engine::GameObject::Create("Bare");
    auto& bare = object->AddComponent<TeamsEnergyWaveRewardUIRoot>();
    // With nothing prepared, playing only logs the warning, once.
    bare.PlayAnimation();
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, TeamsEnergyWaveRewardUIRoot::NotSetUpWarning),
              1);
    Platform::Engine::Object::Destroy(object);
    // A shown screen plays what it prepared and waits for the player all the same.
    const auto handle = ShowReward(2, 0);
    RunSeconds(1);
    EXPECT_FALSE(handle->OnComplete().IsCompleted());
    // The log count runs on from the bare root, so a total still at 1 means the shown screen added
    // no warning.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, TeamsEnergyWaveRewardUIRoot::NotSetUpWarning),
              1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
