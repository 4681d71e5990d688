/*
 * Checks the animated hand pointer at two levels. The first fixture drives a bare FingerPointer
 * with a fixed frame time and samples scale, position and alpha at chosen moments of its cycle:
 * grow, travel, fade, restart. The second goes through EffectSpawner and checks what it hands to
 * the pointer: points converted to canvas units, speed, parent and drawing order. Expected values
 * follow from the number of frames run, so changing a frame count or the frame time shifts every
 * later check in that test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Board/Controls.h"
#include "Quillmoor/Utilities/FingerPointer.h"
#include "Quillmoor/VisualEffects/EffectSceneBuilder.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Utilities {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

// Frames of 64 ms: no frame ends exactly on a phase boundary.
class FingerPointerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The frame time is an option for the next start, so it must be set before
        // RestartApplication, and the objects are created after the restart.
        NextOptions().fixedDeltaMs = 64;
        RestartApplication();
        auto* object = GameObject::Create("Hand");
        object->AddComponent<Platform::Ui::RectTransform>();
        image = &object->AddComponent<Platform::Ui::Image>();
        pointer = &object->AddComponent<FingerPointer>();
        pointer->startPoint = Vector3(100, 100, 0);
        pointer->endPoint = Vector3(500, 100, 0);
        object->GetTransform().SetPosition(pointer->startPoint);
        // The pointer begins with no size at its start point, the same state the spawner test
        // expects of a new hand.
        object->GetTransform().SetLocalScale(Vector3(0, 0, 0));
    }
    void TearDown() override {
        // The time scale is global; one test sets it to 0, and it is put back before the base
        // class tears down.
        Platform::Engine::Time::SetTimeScale(1);
        EngineFixture::TearDown();
    }
    // The share of the way from start to end the pointer is at.
    [[nodiscard]] float Travelled() const { return (pointer->GetTransform().Position().x - 100) / 400; }
    [[nodiscard]] float Scale() const { return pointer->GetTransform().LocalScale().x; }

    Platform::Ui::Image* image = nullptr;
    FingerPointer* pointer = nullptr;
};

// The cycle in seconds is growth from 0 to 1, travel from 1 to 3.5, fade from 3.5 to 4.5, then a
// restart. The frames add up across the blocks: 8, 16, 54, 62 and 71, each worth 0.064 s.
TEST_F(FingerPointerTest, ATravellingPointerGrowsTravelsFadesAndStartsOver) {
    RunFrames(8);  // 0.512 s
    EXPECT_NEAR(Scale(), 0.512F, 0.001F);
    EXPECT_EQ(Travelled(), 0.0F);

    RunFrames(8);  // 1.024 s: the travel has just begun, at full size
    EXPECT_FLOAT_EQ(Scale(), 1.0F);
    EXPECT_LT(Travelled(), 0.01F);

    RunFrames(38);  // 3.456 s: the last frame of the travel
    EXPECT_GT(Travelled(), 0.90F);
    // The bound is (0.8415 + 1) / 2, about 0.921, so the travel stops short of endPoint: x is at
    // most about 468 of 500.
    EXPECT_LE(Travelled(), (std::sin(1.0F) + 1) / 2);
    const float arrived = Travelled();
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0F);

    RunFrames(8);  // 3.968 s: fading where it arrived
    EXPECT_FLOAT_EQ(Travelled(), arrived);
    // The fade takes one second from 3.5 s, so at 3.968 s the alpha is 1 - 0.468 = 0.532.
    EXPECT_NEAR(image->Alpha(), 1 - (3.968F - 3.5F), 0.001F);

    RunFrames(9);  // 4.544 s: past the fade, back at the start
    EXPECT_EQ(Travelled(), 0.0F);
    EXPECT_EQ(Scale(), 0.0F);
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0F);
    // The restart sets the time to exactly 0 and drops the 0.044 s by which the frame overshot.
    // That is why eight more frames give 0.512 again and not 0.556.
    EXPECT_EQ(pointer->animTime, 0.0F);

    RunFrames(8);
    EXPECT_NEAR(Scale(), 0.512F, 0.001F);
}

TEST_F(FingerPointerTest, ATappingPointerPulsesInPlace) {
    pointer->clicker = true;
    // Both start outside the expected range, so the first frame replaces them. The fixture's scale
    // of 0 is never sampled: smallest near 1 shows that the first frame already brings the pointer
    // to full size.
    float smallest = 10;
    float largest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        RunFrame();
        smallest = std::min(smallest, Scale());
        largest = std::max(largest, Scale());
        ASSERT_EQ(pointer->GetTransform().Position(), Vector3(100, 100, 0));
    }
    EXPECT_NEAR(smallest, 1.0F, 0.01F);
    EXPECT_NEAR(largest, 1.15F, 0.01F);
}

TEST_F(FingerPointerTest, PointersMoveWhileTheGameIsPaused) {
    // With a time scale of 0 scaled time stands still, so growing to 0.512 shows that the pointer
    // runs on unscaled time.
    Platform::Engine::Time::SetTimeScale(0);
    RunFrames(8);
    EXPECT_NEAR(Scale(), 0.512F, 0.001F);

    pointer->clicker = true;
    RunFrames(10);
    EXPECT_GT(Scale(), 1.0F);
}

// The spawner's pointers on the screen canvas, in board world units.
class HandPointerTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* object = GameObject::Create("Effects");
        // The object stays inactive while the builder fills in the spawner, so the component
        // becomes active only once its scene parts exist. Setup comes last.
        object->SetActive(false);
        spawner = &object->AddComponent<VisualEffects::EffectSpawner>();
        VisualEffects::EffectSceneBuilder::Build(*spawner, GetCanvas());
        object->SetActive(true);
        spawner->Setup(nullptr, *container);
    }
    void TearDown() override {
        Platform::Engine::Resources::Clear();
        UiFixture::TearDown();
    }
    // Spawn positions are given in board units, and the pointer's points are these multiplied by
    // kUnit.
    static constexpr float kUnit = Board::Controls::WorldUnit;

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    VisualEffects::EffectSpawner* spawner = nullptr;
};

TEST_F(HandPointerTest, ATravellingPointerStartsAtItsStartWithNoSize) {
    GameObject* hand = spawner->SpawnPointer(Vector3(1, 2, 0), Vector3(3, 4, 0), false, nullptr);
    ASSERT_NE(hand, nullptr);
    const auto* finger = hand->GetComponent<FingerPointer>();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->startPoint, Vector3(kUnit, 2 * kUnit, 0));
    EXPECT_EQ(finger->endPoint, Vector3(3 * kUnit, 4 * kUnit, 0));
    EXPECT_FALSE(finger->clicker);
    EXPECT_EQ(finger->speed, 1.0F);
    EXPECT_EQ(hand->GetTransform().Position(), finger->startPoint);
    EXPECT_EQ(hand->GetTransform().LocalScale(), Vector3(0, 0, 0));

    // 100 frames of 16 ms are 1.6 s, past the growth of one second and still within the travel, so
    // the scale is 1.
    RunFrames(100);
    EXPECT_FLOAT_EQ(hand->GetTransform().LocalScale().x, 1.0F);
}

TEST_F(HandPointerTest, ATappingPointerPressesTowardsTheLowerRightThreeTimesAsFast) {
    // The given end (9, 9) is ignored for a tapping pointer. Its end is the start moved by 0.1
    // units right and down: (1, 2) becomes (1.1, 1.9), then is scaled by kUnit.
    const auto* finger = spawner->SpawnPointer(Vector3(1, 2, 0), Vector3(9, 9, 0), true, nullptr)
                             ->GetComponent<FingerPointer>();
    EXPECT_TRUE(finger->clicker);
    EXPECT_NEAR(finger->endPoint.x, 1.1F * kUnit, 0.01F);
    EXPECT_NEAR(finger->endPoint.y, 1.9F * kUnit, 0.01F);
    EXPECT_EQ(finger->speed, 3.0F);
}

TEST_F(HandPointerTest, APointerAtATransformGoesBesideItDrawnLast) {
    auto* holder = GameObject::Create("Holder", &Root());
    auto* target = GameObject::Create("Target", &holder->GetTransform());
    GameObject::Create("Sibling", &holder->GetTransform());
    target->GetTransform().SetPosition(Vector3(280, 420, 0));

    GameObject* hand = spawner->SpawnPointer(target->GetTransform(), false);

    ASSERT_EQ(hand->GetTransform().Parent(), &holder->GetTransform());
    // Target and Sibling hold indexes 0 and 1, so 2 is the last place, and later siblings are
    // drawn on top. The position is taken from the transform as it is, without kUnit.
    EXPECT_EQ(hand->GetTransform().GetSiblingIndex(), 2);
    const auto* finger = hand->GetComponent<FingerPointer>();
    EXPECT_NEAR(finger->startPoint.x, 280, 0.01F);
    EXPECT_NEAR(finger->startPoint.y, 420, 0.01F);
    EXPECT_EQ(finger->endPoint, Vector3(0, 0, 0));
}

TEST_F(HandPointerTest, ClearingTheFingersRemovesEveryPointerAndNewOnesStillCome) {
    // ObjectRef yields null once its object is destroyed, so the test can ask about both hands
    // after the frame that removes them; a raw pointer would dangle.
    const Platform::Engine::ObjectRef<GameObject> first =
        spawner->SpawnPointer(Vector3(1, 1, 0), Vector3(2, 2, 0), false, nullptr);
    const Platform::Engine::ObjectRef<GameObject> second =
        spawner->SpawnPointer(Vector3(1, 1, 0), Vector3(2, 2, 0), true, nullptr);
    VisualEffects::EffectSpawner::ClearFingers();
    RunFrame();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_NE(spawner->SpawnPointer(Vector3(1, 1, 0), Vector3(2, 2, 0), false, nullptr), nullptr);
}

TEST_F(HandPointerTest, CellsThatAreNotThereGiveNoPointerAndAWarning) {
    EXPECT_EQ(spawner->SpawnPointer(3, 4, false), nullptr);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "no such cell"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Utilities
