/*
 * Takes an overlay copied from a registered template through its states: hidden and idle at first,
 * measuring while enabled, frozen once disabled. The frames have a fixed length, so the expected
 * rate is known in advance.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/PerformanceOverlay.h"
#include "Platform/Ui/Text.h"
#include "Support/EngineFixture.h"

namespace Platform::Ui {
namespace {

class PerformanceOverlayTest : public Testing::EngineFixture {
protected:
    PerformanceOverlay& Copy() {
        // The template is loaded by path, so it has to be registered first.
        PerformanceOverlay::RegisterTemplate();
        const auto* original = Engine::Resources::LoadTemplate(PerformanceOverlay::TemplatePath);
        EXPECT_NE(original, nullptr);
        auto* copy = Engine::Object::Instantiate(*original);
        return *copy->GetComponentInChildren<PerformanceOverlay>(true);
    }
};

TEST_F(PerformanceOverlayTest, ACopyOfTheTemplateStartsHiddenAndIdle) {
    auto& overlay = Copy();
    ASSERT_NE(overlay.GetCanvas(), nullptr);
    ASSERT_NE(overlay.GetLabel(), nullptr);
    // The references point into the copy, not the template.
    EXPECT_EQ(&overlay.GetCanvas()->GetGameObject(), &overlay.GetGameObject());
    EXPECT_FALSE(overlay.GetCanvas()->Enabled());
    EXPECT_FALSE(overlay.Monitoring());
    // 60 frames are 960 ms, longer than the 640 ms that yield a rate once enabled, so a zero here
    // means nothing was measured.
    RunFrames(60);
    EXPECT_EQ(overlay.FramesPerSecond(), 0.0);
}

TEST_F(PerformanceOverlayTest, EnabledItMeasuresTheFrameRateAndShowsMemory) {
    auto& overlay = Copy();
    overlay.Enable();
    RunFrames(40);  // 16 ms frames: past two refresh periods
    // With 16 ms frames this is 62.5, which is why the label is searched for "FPS 62." below.
    EXPECT_NEAR(overlay.FramesPerSecond(), 1000.0 / kFrameMs, 1.0);
    const std::string text = overlay.GetLabel()->GetText();
    EXPECT_NE(text.find("FPS 62."), std::string::npos) << text;
    EXPECT_NE(text.find("MB"), std::string::npos) << text;
}

TEST_F(PerformanceOverlayTest, DisabledItStopsMeasuringAndKeepsItsLastFigures) {
    auto& overlay = Copy();
    overlay.Enable();
    RunFrames(40);
    const std::string before = overlay.GetLabel()->GetText();
    const double rate = overlay.FramesPerSecond();

    overlay.Disable();
    // Another 1280 ms would refresh an active overlay, so unchanged text and rate prove that it
    // stopped.
    RunFrames(80);

    EXPECT_FALSE(overlay.Monitoring());
    EXPECT_EQ(overlay.GetLabel()->GetText(), before);
    EXPECT_EQ(overlay.FramesPerSecond(), rate);
}

TEST_F(PerformanceOverlayTest, DescribeFormatsBothFiguresAndCopesWithoutMemory) {
    // 3 * 1024 * 1024 / 2 is 1572864 bytes, or 1.5 units of 1024 * 1024. The rate is cut to one
    // decimal, 59.94 to 59.9.
    EXPECT_EQ(PerformanceOverlay::Describe(59.94, 3U * 1024U * 1024U / 2U), "FPS 59.9\nMEM 1.5 MB");
    EXPECT_EQ(PerformanceOverlay::Describe(0, std::nullopt), "FPS 0.0\nMEM n/a");
}

TEST_F(PerformanceOverlayTest, ResidentMemoryIsReportedOnThisSystem) {
    const auto bytes = PerformanceOverlay::ResidentMemoryBytes();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_GT(*bytes, 1024U * 1024U);
}

}  // namespace
}  // namespace Platform::Ui
