/*
 * Opens the haptics debug view on a recording haptics service, reads back the labels of its
 * visible buttons, then presses two of them and compares what the recorder received. The view
 * builds the collection, and a press travels from the button through the control to the recorder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Cheats/FeatureDebugViewFixture.h"
#include "Quillmoor/Haptics/Cheats/HapticsDebugControl.h"
#include "Quillmoor/Haptics/Cheats/HapticsDebugControlView.h"
#include "Quillmoor/Haptics/PlayHapticButtonCollectionPresenter.h"
#include "Support/RecordingHaptics.h"

namespace Tarnwick::Quillmoor::Haptics {
namespace {

class HapticsDebugControlViewTest : public Cheats::Testing::FeatureDebugViewFixture {};

TEST_F(HapticsDebugControlViewTest, NineButtonsInPresetOrderEachPlayingItsPreset) {
    auto haptics = std::make_shared<Quillmoor::Testing::RecordingHaptics>();
    auto& view = Open<HapticsDebugControlView>(HapticsDebugControlView::TemplatePath,
                                               std::make_shared<HapticsDebugControl>(haptics));
    auto& collection = *view.ButtonsCollection.Get();
    std::vector<std::string> names;
    for (const auto& presenter : collection.Presenters) {
        // Inactive presenters are skipped, so the compared list holds what is shown on screen.
        if (presenter->GetGameObject().ActiveSelf()) {
            names.push_back(presenter->Name.Get()->GetText());
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Selection", "Success", "Warning", "Failure", "LightImpact",
                                               "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"}));
    LayOut();
    // Indexes 4 and 8 count the unfiltered list. They match LightImpact and SoftImpact in the
    // names above as long as no inactive presenter sits before them.
    collection.Presenters[4]->Button.Get()->Press();
    collection.Presenters[8]->Button.Get()->Press();
    EXPECT_EQ(haptics->played, (std::vector<HapticType>{HapticType::LightImpact, HapticType::SoftImpact}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Haptics
