/*
 * Drives VaultDebugControlView through clicks in a canvas, with a fake control behind it that
 * records what the view calls. A click on an action button should reach exactly one method of the
 * fake and then refresh the status text, which the fake builds from the number of calls so far.
 * The fake also counts status reads, so the tests can tell a refresh from a redraw that reads
 * nothing. The force switch bypasses the fake and is checked against the value stored in
 * PlayerPrefs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"
#include "Quillmoor/Cheats/CheatsConstants.h"
#include "Quillmoor/Cheats/FeatureDebugViewFixture.h"
#include "Quillmoor/Vault/Cheats/IVaultDebugControl.h"
#include "Quillmoor/Vault/Cheats/VaultDebugControlView.h"

namespace Tarnwick::Quillmoor::Vault {
namespace {

using Platform::Engine::PlayerPrefs;

// Records the actions; the status names how many ran.
class FakeVaultDebugControl final : public IVaultDebugControl {
public:
    [[nodiscard]] std::string Name() const override { return "Vault Cheats"; }
    void StartNewVault() override { calls.emplace_back("StartNewVault"); }
    void FinishInOneMinute() override { calls.emplace_back("FinishInOneMinute"); }
    void SetEndCooldownInOneMinute() override { calls.emplace_back("SetEndCooldownInOneMinute"); }
    void SetJustBeforeMinTarget() override { calls.emplace_back("SetJustBeforeMinTarget"); }
    void SetMinTargetReached() override { calls.emplace_back("SetMinTargetReached"); }
    void SetJustBeforeMaxTarget() override { calls.emplace_back("SetJustBeforeMaxTarget"); }
    void SetMaxTargetReached() override { calls.emplace_back("SetMaxTargetReached"); }
    // The count is mutable because this method is const in the interface, yet each read has to
    // leave a trace.
    [[nodiscard]] std::string GetStatusText() const override {
        ++reads;
        return std::to_string(calls.size()) + " actions";
    }
    std::vector<std::string> calls;
    mutable int reads = 0;
};

class VaultDebugControlViewTest : public Cheats::Testing::FeatureDebugViewFixture {
protected:
    // The template lives in the asset catalogue as well.
    void TearDown() override {
        FeatureDebugViewFixture::TearDown();
        // The catalogue is static and shared by the whole process, so a template left in it would
        // still be there for the next test.
        Platform::Assets::AssetCatalog::Clear();
    }
    VaultDebugControlView& Open() {
        auto& view =
            FeatureDebugViewFixture::Open<VaultDebugControlView>(VaultDebugControlView::TemplateKey, control);
        // The click paths find the view by this name: a button is addressed as "Canvas/Vault
        // Cheats/" plus its own name.
        view.GetGameObject().SetName("Vault Cheats");
        return view;
    }
    static std::string Status(const VaultDebugControlView& view) { return view.StatusText.Get()->GetText(); }
    std::shared_ptr<FakeVaultDebugControl> control = std::make_shared<FakeVaultDebugControl>();
};

TEST_F(VaultDebugControlViewTest, EachButtonRunsItsActionThenShowsTheStatusAgain) {
    auto& view = Open();
    // Opening the view has already filled in the text, before any click.
    EXPECT_EQ(Status(view), "0 actions");
    const std::vector<std::string> buttons{
        "StartNewVaultButton",          "SetFinishInOneMinuteButton", "SetEndCooldownInOneMinuteButton",
        "SetJustBeforeMinTargetButton", "SetMinTargetReachedButton",  "SetJustBeforeMaxTargetButton",
        "SetMaxTargetReachedButton"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A failed click ends the test here, since the status compared next would be the one from
        // the click before.
        ASSERT_TRUE(ClickPath("Canvas/Vault Cheats/" + buttons[i]));
        // The first button (i = 0) has to give "1 actions"; the fake makes no singular form.
        EXPECT_EQ(Status(view), std::to_string(i + 1) + " actions") << buttons[i];
    }
    EXPECT_EQ(control->calls,
              (std::vector<std::string>{"StartNewVault", "FinishInOneMinute", "SetEndCooldownInOneMinute",
                                        "SetJustBeforeMinTarget", "SetMinTargetReached",
                                        "SetJustBeforeMaxTarget", "SetMaxTargetReached"}));
}

TEST_F(VaultDebugControlViewTest, TheStatusIsReadWhenShownAndOnUpdateOnly) {
    auto& view = Open();
    EXPECT_EQ(control->reads, 1);
    RunFrames(120);
    // 120 frames pass without a further read, so the view does not poll the control.
    EXPECT_EQ(control->reads, 1);
    ASSERT_TRUE(ClickPath("Canvas/Vault Cheats/UpdateButton"));
    EXPECT_EQ(control->reads, 2);
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);
    // One read on opening, one for the update button and one for being shown again make 3.
    EXPECT_EQ(control->reads, 3);
    // Set up once: shown again, a click still runs its action once.
    ASSERT_TRUE(ClickPath("Canvas/Vault Cheats/StartNewVaultButton"));
    EXPECT_EQ(control->calls.size(), 1U);
}

TEST_F(VaultDebugControlViewTest, TheForceSwitchShowsTheStoredFlagAndWritesItsChanges) {
    // A stored 3 shows that the switch is on for a value other than 1. The first click then stores
    // 0, and the second stores 1, not the old 3.
    PlayerPrefs::SetInt(Cheats::CheatsConstants::FORCE_VAULT_ENABLED, 3);
    auto& view = Open();
    EXPECT_TRUE(view.ForceEnableToggle.Get()->IsOn());
    ASSERT_TRUE(ClickPath("Canvas/Vault Cheats/ForceEnableToggle"));
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(Cheats::CheatsConstants::FORCE_VAULT_ENABLED, -1), 0);
    ASSERT_TRUE(ClickPath("Canvas/Vault Cheats/ForceEnableToggle"));
    EXPECT_EQ(PlayerPrefs::GetInt(Cheats::CheatsConstants::FORCE_VAULT_ENABLED, -1), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Vault
