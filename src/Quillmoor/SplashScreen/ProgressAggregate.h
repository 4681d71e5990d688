#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Async/IProgress.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"

namespace Tarnwick::Quillmoor {

// One progress value made of several loading steps: the plain mean of the last value of each child, a
// child that has not reported counting as 0. Itself a reporter: each value it is given, and each new
// mean, reaches ProgressChanged on the main thread at the next frame, never inside the reporting call.
// A value passing through a nested aggregate therefore arrives one frame after a leaf's.
class ProgressAggregate final : public Platform::Async::IProgress<float> {
public:
    ProgressAggregate();
    ProgressAggregate(const ProgressAggregate&) = delete;
    ProgressAggregate& operator=(const ProgressAggregate&) = delete;
    ~ProgressAggregate() override;

    void Report(float value) override;
    [[nodiscard]] Platform::Event<float>& ProgressChanged();

    // A new child starting at 0. Adding a child reports nothing; the next report of any child counts it.
    [[nodiscard]] std::shared_ptr<Platform::Async::IProgress<float>> CreateProgressReporter();
    // A nested aggregate: one child here, whatever the number of its own children.
    [[nodiscard]] std::shared_ptr<ProgressAggregate> CreateProgressAggregate();

    // Stores the child's value and reports the new mean.
    void AggregatedProgressChanged(const void* sender, float value);
    void RefreshProgress();

    [[nodiscard]] std::size_t ChildCount() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Tarnwick::Quillmoor
