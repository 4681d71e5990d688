/*
 * Drives a small state machine frame by frame and checks which transitions fire. The fixture
 * defines the parameters, states and transitions, then records each state change as "from>to".
 * Tests set parameters and run frames: setting alone changes no state, since the transitions are
 * evaluated when a frame runs. The recorded order therefore shows both which transition was taken
 * and how many frames it needed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::Engine::Animator;
using Mode = Animator::ConditionMode;
using Type = Animator::ParameterType;

// An item view's animator: idle, a hint glow while "MergeHintActive", a pulse once on "Tap".
class AnimatorTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        animator = &Platform::Engine::GameObject::Create("View")->AddComponent<Animator>();
        animator->AddParameter("MergeHintActive", Type::Bool);
        animator->AddParameter("Tap", Type::Trigger);
        animator->AddParameter("Charges", Type::Int, 3);
        animator->AddParameter("Fill", Type::Float);
        for (const char* state : {"Idle", "Hint", "Pulse", "Empty", "Full"}) {
            animator->AddState(state);
        }
        animator->AddTransition({"Idle", "Hint", {{"MergeHintActive", Mode::If}}});
        animator->AddTransition({"Hint", "Idle", {{"MergeHintActive", Mode::IfNot}}});
        animator->AddTransition({"Idle", "Pulse", {{"Tap", Mode::If}}});
        // Has no conditions, so the pulse is left again in the next frame.
        animator->AddTransition({"Pulse", "Idle", {}});
        // Charges starts at 3, so this stays quiet until a test lowers the number below 1.
        animator->AddTransition({std::string(Animator::AnyState), "Empty", {{"Charges", Mode::Less, 1}}});
        animator->AddTransition({"Idle", "Full", {{"Fill", Mode::Greater, 0.99F}}});
        subscription = animator->StateChanged().Subscribe(
            [this](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
        // Lets the animator settle with its starting values before the test changes them.
        RunFrame();
    }

    Animator* animator = nullptr;
    std::vector<std::string> changes;
    Platform::Subscription subscription;
};

TEST_F(AnimatorTest, ABoolSetTwiceInAFrameChangesTheStateOnce) {
    animator->SetBool("MergeHintActive", true);
    animator->SetBool("MergeHintActive", true);
    RunFrame();
    // A second frame would reveal a repeated transition if the doubled call had been queued.
    RunFrame();

    EXPECT_EQ(animator->CurrentState(), "Hint");
    EXPECT_EQ(changes, std::vector<std::string>{"Idle>Hint"});
}

TEST_F(AnimatorTest, OnlyTheLastValueOfAFrameCounts) {
    animator->SetBool("MergeHintActive", true);
    animator->SetBool("MergeHintActive", false);
    RunFrame();

    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(changes.empty());
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsSpentByIt) {
    animator->SetBool("MergeHintActive", true);
    animator->SetTrigger("Tap");
    RunFrame();  // Idle > Hint: the tap is not for this transition and stays set
    animator->SetBool("MergeHintActive", false);
    // One transition is taken per frame, so three frames give Hint>Idle, Idle>Pulse and
    // Pulse>Idle. The tap set earlier is used up by the middle one, and the two further frames
    // below add nothing.
    RunFrames(3);

    EXPECT_EQ(changes, (std::vector<std::string>{"Idle>Hint", "Hint>Idle", "Idle>Pulse", "Pulse>Idle"}));
    RunFrames(2);
    EXPECT_EQ(changes.size(), 4U);
}

TEST_F(AnimatorTest, NumberConditionsAndTransitionsFromAnyState) {
    // Greater is strict: a value equal to the threshold of 0.99 does not fire.
    animator->SetFloat("Fill", 0.99F);
    RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetFloat("Fill", 1.0F);
    RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Full");

    // 0 is less than 1, and Full has no transition of its own to Empty, so only the any-state
    // transition can lead there.
    animator->SetInteger("Charges", 0);
    RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Empty");
    RunFrame();  // the any-state transition does not re-enter the state it leads to
    EXPECT_EQ(changes.back(), "Full>Empty");
    EXPECT_EQ(animator->GetInteger("Charges"), 0);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreProgrammingErrors) {
    // The four cases are an unknown parameter, a setter of the wrong type, a transition to an
    // unknown state and a parameter name that is already taken.
    EXPECT_THROW(animator->SetBool("Missing", true), std::logic_error);
    EXPECT_THROW(animator->SetInteger("MergeHintActive", 1), std::logic_error);
    EXPECT_THROW(animator->AddTransition({"Idle", "Nowhere", {}}), std::logic_error);
    EXPECT_THROW(animator->AddParameter("Tap", Type::Bool), std::logic_error);
}

}  // namespace
