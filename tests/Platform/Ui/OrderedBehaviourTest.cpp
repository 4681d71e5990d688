/*
 * Shows that behaviours update by ascending ExecutionOrder, whatever order they were created in,
 * and that disabled ones are passed over. A Step appends its label to one shared list on each
 * ordered update, so the list is a record of the sequence.
 */
#include "Platform/Ui/OrderedBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Support/EngineFixture.h"

namespace Platform::Ui {
namespace {

// The list lives as long as the process, so entries left by one test would reach the next. Hence
// the clearing before a measurement and again at the end.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Step : public OrderedBehaviour {
public:
    Step() = default;
    Step(std::string label, int order) : label_(std::move(label)), order_(order) {}
    [[nodiscard]] int ExecutionOrder() const override { return order_; }

protected:
    void OrderedUpdate() override { Calls().push_back(label_); }

private:
    std::string label_;
    int order_ = 0;
};

using OrderedBehaviourTest = Testing::EngineFixture;

TEST_F(OrderedBehaviourTest, LowerOrdersRunFirstWhateverTheEnableOrder) {
    Engine::GameObject::Create("Timers")->AddComponent<Step>("cell timers", 10);
    Engine::GameObject::Create("Input")->AddComponent<Step>("board input", -100);
    // Shares order 10 with "cell timers", which pins the tie: the one created earlier runs first.
    Engine::GameObject::Create("Other")->AddComponent<Step>("other", 10);
    RunFrame();  // first frame: each joins at its own first update
    Calls().clear();
    RunFrames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"board input", "cell timers", "other", "board input",
                                                 "cell timers", "other"}));
    Calls().clear();
}

TEST_F(OrderedBehaviourTest, DisabledOnesAreSkippedAndEachRunsOncePerFrame) {
    auto& a = Engine::GameObject::Create("A")->AddComponent<Step>("a", 1);
    Engine::GameObject::Create("B")->AddComponent<Step>("b", 0);
    RunFrame();
    Calls().clear();
    a.SetEnabled(false);
    RunFrame();
    EXPECT_EQ(Calls(), std::vector<std::string>{"b"});
    Calls().clear();
}

}  // namespace
}  // namespace Platform::Ui
