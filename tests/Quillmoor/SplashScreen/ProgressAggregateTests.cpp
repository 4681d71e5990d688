/*
 * Checks how progress reports from several children merge into one mean. Reports are posted and
 * not delivered at once, so the tests run frames before looking at the values received. A nested
 * aggregate counts as one child of its parent, however many reporters it has, and its value needs
 * an extra post to arrive.
 */
#include "Quillmoor/SplashScreen/ProgressAggregate.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Support/FrameHost.h"

namespace {

using Tarnwick::Quillmoor::ProgressAggregate;

// Keeps every value the aggregate delivers, frame by frame.
class ProgressAggregateTest : public ::testing::Test {
protected:
    void Watch(ProgressAggregate& aggregate) {
        subscription_ =
            aggregate.ProgressChanged().Subscribe([this](float value) { seen_.push_back(value); });
    }

    Platform::Testing::FrameHost host_;
    std::vector<float> seen_;
    Platform::Subscription subscription_;
};

TEST_F(ProgressAggregateTest,
       ALeafAndANestedAggregateCountAsTwoEqualChildrenTheNestedValueArrivingOnePostLater) {
    ProgressAggregate aggregate;
    Watch(aggregate);
    const auto leaf = aggregate.CreateProgressReporter();
    const auto nested = aggregate.CreateProgressAggregate();
    const auto first = nested->CreateProgressReporter();
    const auto second = nested->CreateProgressReporter();

    leaf->Report(1);
    first->Report(1);
    second->Report(0);
    EXPECT_TRUE(seen_.empty()) << "reports are posted, never delivered inside the call";

    host_.RunFrame();  // the leaf's value reaches the aggregate, the nested one computes its mean
    EXPECT_TRUE(seen_.empty());
    host_.RunFrame();  // the aggregate's first mean knows only the leaf
    ASSERT_FALSE(seen_.empty());
    EXPECT_FLOAT_EQ(seen_.back(), 0.5F);

    // The nested mean, (1 + 0) / 2 = 0.5, has now arrived, giving (1 + 0.5) / 2 = 0.75. Three
    // equally weighted reporters would give 0.67.
    host_.RunFrames(2);
    EXPECT_FLOAT_EQ(seen_.back(), 0.75F);
}

TEST_F(ProgressAggregateTest, AChildAddedLatePullsTheMeanDownAtTheNextReport) {
    ProgressAggregate aggregate;
    Watch(aggregate);
    const auto early = aggregate.CreateProgressReporter();
    early->Report(1);
    host_.RunFrames(2);
    ASSERT_EQ(seen_, (std::vector<float>{1.0F}));

    const auto late = aggregate.CreateProgressReporter();
    host_.RunFrames(2);
    EXPECT_EQ(seen_.size(), 1u) << "adding a child reports nothing by itself";

    // The mean now spans both children: (1 + 0.5) / 2 = 0.75, lower than the 1 seen before.
    late->Report(0.5F);
    host_.RunFrames(2);
    EXPECT_FLOAT_EQ(seen_.back(), 0.75F);
}

TEST_F(ProgressAggregateTest, ValuesAreNeitherClampedNorWeighted) {
    ProgressAggregate aggregate;
    Watch(aggregate);
    const auto a = aggregate.CreateProgressReporter();
    const auto b = aggregate.CreateProgressReporter();
    const auto c = aggregate.CreateProgressReporter();
    // The mean is (3 + 0 + 0) / 3 = 1. Clamping the 3 to 1 first would give 0.33.
    a->Report(3);
    b->Report(0);
    c->Report(0);
    host_.RunFrames(2);
    EXPECT_FLOAT_EQ(seen_.back(), 1.0F);
}

TEST_F(ProgressAggregateTest, ReportsStillOnTheirWayWhenTheAggregateIsGoneAreDropped) {
    std::shared_ptr<Platform::Async::IProgress<float>> leaf;
    {
        ProgressAggregate aggregate;
        Watch(aggregate);
        leaf = aggregate.CreateProgressReporter();
        // No frame runs before the scope ends, so this report is still queued when the aggregate
        // is destroyed.
        leaf->Report(1);
    }
    host_.RunFrames(3);
    EXPECT_TRUE(seen_.empty());
    // The reporter outlives its aggregate, and reporting through it must stay harmless and deliver
    // nothing.
    leaf->Report(0.5F);
    host_.RunFrames(3);
    EXPECT_TRUE(seen_.empty());
}

}  // namespace
