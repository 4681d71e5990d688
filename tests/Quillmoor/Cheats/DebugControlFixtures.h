#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/IRangeDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/IToggleDebugControl.h"

namespace Tarnwick::Quillmoor::Cheats::Testing {

// Small controls of the three standard kinds that count what reaches them.
class CountingButton final : public DebugSystem::IButtonDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>;
    explicit CountingButton(std::string name = "Knock") : name_(std::move(name)) {}
    [[nodiscard]] std::string Name() const override { return name_; }
    void ExecuteAction() override { ++actions; }
    int actions = 0;

private:
    std::string name_;
};

// A toggle whose setter may be told to ignore changes.
class StubbornToggle final : public DebugSystem::IToggleDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "Lamp"; }
    [[nodiscard]] bool State() const override { return state; }
    void SetState(bool value) override {
        ++sets;
        if (!ignoreChanges) {
            state = value;
        }
    }
    bool state = false;
    bool ignoreChanges = false;
    int sets = 0;
};

// A range that keeps its value inside its limits, as a balance with a cap would.
class ClampingRange final : public DebugSystem::IRangeDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "Stars"; }
    [[nodiscard]] float Value() const override { return value; }
    void SetValue(float v) override {
        ++valueSets;
        value = v > cap ? cap : v;
    }
    [[nodiscard]] float MinValue() const override { return minimum; }
    void SetMinValue(float v) override { minimum = v; }
    [[nodiscard]] float MaxValue() const override { return maximum; }
    void SetMaxValue(float v) override { maximum = v; }
    float value = 30;
    float minimum = 0;
    float maximum = 500;
    float cap = 1000;
    int valueSets = 0;
};

}  // namespace Tarnwick::Quillmoor::Cheats::Testing
