/*
 * Shows the vault popup and the gem collection badge on a test screen and checks what is visible
 * and what their handles report. ShowPopup opens a popup whose handle shares the test's clock and
 * purchase callbacks, so a test can move time or change the purchase answer while the popup is up.
 * The screen reacts as frames run, and tests then look up its objects by path. A handle's result
 * and its completion are separate steps, so a test that goes on to show another popup waits for
 * the completion first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Vault/IVaultPopupController.h"
#include "Quillmoor/Vault/UI/VaultCollectGemsUIController.h"
#include "Quillmoor/Vault/UI/VaultCollectGemsUIRoot.h"
#include "Quillmoor/Vault/UI/VaultTextLocalizedTimeSpanFormatter.h"
#include "Quillmoor/Vault/UI/VaultUIHandle.h"
#include "Quillmoor/Vault/UI/VaultUIResult.h"
#include "Quillmoor/Vault/UI/VaultUIRoot.h"
#include "Support/FakeTimeController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Vault {
namespace {

using Platform::TimeSpan;

// Both prefixes end in a slash so that a child's name can be appended. They are plain character
// pointers, which is why the tests wrap them in std::string before adding to them.
constexpr const char* Popup = "VaultUIRoot.prefab(Clone)/Content/";
constexpr const char* Badge = "VaultCollectGemsUIRoot.prefab(Clone)/Badge/";

class Callbacks final : public VaultUIHandle::ICallbacks {
public:
    Platform::Async::Task<bool> TryPurchaseVault(Platform::Async::CancellationToken) override {
        ++attempts;
        return Platform::Async::Task<bool>::FromResult(answer);
    }
    // Purchases are refused until a test sets this to true, and the change takes effect on a popup
    // already open.
    bool answer = false;
    int attempts = 0;
};

class PopupOpener final : public IVaultPopupController {
public:
    void ShowVaultPopup(VaultAnalyticsUIContext context) override { contexts.push_back(context); }
    std::vector<VaultAnalyticsUIContext> contexts;
};

class Sounds final : public Audio::IAudioController {
public:
    void PlaySound(Gameplay::SoundDefinitions::SoundType type, float) override { played.push_back(type); }
    void MuteSFX(bool) override {}
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override { return false; }
    void MuteMusic(bool) override {}
    std::vector<Gameplay::SoundDefinitions::SoundType> played;
};

class VaultScreensTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        VaultUIRoot::RegisterTemplate();
        VaultCollectGemsUIRoot::RegisterTemplate();
        clock->SetUtcNow(Now);
    }

    std::shared_ptr<VaultUIHandle> ShowPopup(int32_t collected, int32_t minTarget, int32_t maxTarget,
                                             Platform::DateTime endTime) {
        auto handle = std::make_shared<VaultUIHandle>(collected, minTarget, maxTarget, "$2.99", endTime,
                                                      clock, callbacks);
        return Show<VaultUIRoot>(std::move(handle));
    }
    // Rounds up to whole frames, so at least the requested time is run. If a frame took 16 ms, 680
    // ms would give (680 + 15) / 16 = 43 frames, or 688 ms.
    void RunFor(int ms) { RunFrames((ms + static_cast<int>(kFrameMs) - 1) / static_cast<int>(kFrameMs)); }
    template <class T>
    static T* Find(const std::string& path) {
        auto* object = Platform::Ui::UiPath::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // An object that does not exist counts as not shown, the same as one that is inactive itself
    // or has an inactive parent.
    static bool Shown(const std::string& path) {
        auto* object = Platform::Ui::UiPath::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Gives the localization key and not the translated text, so the checks do not depend on a
    // language.
    static std::string Description() {
        return Find<Platform::Localization::Localize>(std::string(Popup) + "DescriptionText")->Term();
    }

    const Platform::DateTime Now{2026, 12, 1, 9, 0, 0, 0, Platform::DateTimeKind::Utc};
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Callbacks> callbacks = std::make_shared<Callbacks>();
};

TEST_F(VaultScreensTest, BelowTheMinimumNothingCanBeBoughtAndTheDeadlineClosesThePopup) {
    auto popup = ShowPopup(10, 20, 25, Now + TimeSpan::FromSeconds(2));

    EXPECT_FALSE(Find<Platform::Ui::Button>(std::string(Popup) + "PurchaseButton")->IsInteractable());
    EXPECT_FALSE(Shown(std::string(Popup) + "Glow"));
    EXPECT_FALSE(Shown(std::string(Popup) + "GemStateLow"));
    EXPECT_FALSE(Shown(std::string(Popup) + "MinTargetAmountLabelCheckmark"));
    EXPECT_EQ(Description(), "Popups/Vault/Description");
    EXPECT_EQ(Find<Platform::Ui::Text>(std::string(Popup) + "CollectAmountLabel")->GetText(), "10");
    EXPECT_EQ(Find<Platform::Ui::Text>(std::string(Popup) + "PurchaseButtonLabel")->GetText(), "$2.99");

    clock->Advance(TimeSpan::FromSeconds(3));
    // The clock is already a second past the deadline, but the popup needs frames to notice it and
    // give its result.
    RunUntil([&] { return popup->OnResult().IsCompleted(); });
    EXPECT_EQ(popup->OnResult().Result(), VaultUIResult::CLOSE);
}

TEST_F(VaultScreensTest, AtTheMinimumTheLowHeapGlowsAndThePassingDeadlineTurnsItIntoTheLastChance) {
    auto popup = ShowPopup(20, 20, 25, Now + TimeSpan::FromSeconds(2));

    EXPECT_TRUE(Find<Platform::Ui::Button>(std::string(Popup) + "PurchaseButton")->IsInteractable());
    EXPECT_TRUE(Shown(std::string(Popup) + "GemStateLow"));
    EXPECT_FALSE(Shown(std::string(Popup) + "GemStateMedium"));
    EXPECT_FALSE(Shown(std::string(Popup) + "GemStateHigh"));
    ASSERT_TRUE(Shown(std::string(Popup) + "Glow"));
    // The glow's size follows the progress between the targets: 0.7 at the minimum, as here with
    // 20 gems, and 1.0 at the maximum, as with 25 in the next test.
    EXPECT_FLOAT_EQ(Platform::Ui::UiPath::Find(std::string(Popup) + "Glow")->GetTransform().LocalScale().x,
                    0.7F);
    EXPECT_EQ(Description(), "Popups/Vault/Halfway/Description");

    clock->Advance(TimeSpan::FromSeconds(3));
    // Runs enough frames for a popup that reacts to the deadline to do so, which makes the missing
    // result below meaningful.
    RunFrames(30);
    EXPECT_FALSE(popup->OnResult().IsCompleted()) << "a vault that can be bought stays open";
    EXPECT_EQ(Description(), "Popups/Vault/LastChance/Description");
}

TEST_F(VaultScreensTest, APopupAfterTheDeadlineWithTheMinimumShowsTheLastChanceAndAFullOneGlowsFully) {
    ShowPopup(25, 20, 25, Now - TimeSpan::FromSeconds(1));
    // The vault is full as well, but a passed deadline takes precedence over the description for a
    // complete vault.
    EXPECT_EQ(Description(), "Popups/Vault/LastChance/Description");
    EXPECT_TRUE(Shown(std::string(Popup) + "GemStateHigh"));
    EXPECT_FLOAT_EQ(Platform::Ui::UiPath::Find(std::string(Popup) + "Glow")->GetTransform().LocalScale().x,
                    1.0F);
}

TEST_F(VaultScreensTest, TheMediumHeapShowsFromHalfwayBetweenTheTargets) {
    struct Case {
        int32_t collected;
        bool medium;
    };
    // The targets are an odd 201 apart, which shows how the half is rounded: 201 / 2 gives 100 in
    // whole numbers, so the medium heap starts at 100 + 100 = 200 and not at 201. At 199 it is
    // still hidden.
    for (const Case& c : std::vector<Case>{{199, false}, {200, true}}) {
        auto popup = ShowPopup(c.collected, 100, 301, Now + TimeSpan::FromHours(1));
        EXPECT_EQ(Shown(std::string(Popup) + "GemStateMedium"), c.medium) << c.collected;
        EXPECT_EQ(Description(), "Popups/Vault/Halfway/Description");
        backButton->HandleAndroidBackButtonPressed();
        // Waits until the popup has finished before the next round shows another one under the
        // same object paths.
        RunUntil([&] { return popup->OnComplete().IsCompleted(); });
    }
}

TEST_F(VaultScreensTest, EqualTargetsCountAsAFullVault) {
    // The arguments are the collected amount, the minimum and the maximum. Normally progress is
    // the share of the distance covered, as in (22 - 20) / (25 - 20) = 0.4. When the maximum
    // equals the minimum or lies below it, there is no distance to divide by, and the progress is
    // 1.
    EXPECT_FLOAT_EQ(VaultUIRoot::ProgressBetweenTargets(20, 20, 20), 1.0F);
    EXPECT_FLOAT_EQ(VaultUIRoot::ProgressBetweenTargets(20, 20, 10), 1.0F);
    EXPECT_FLOAT_EQ(VaultUIRoot::ProgressBetweenTargets(22, 20, 25), 0.4F);
    ShowPopup(20, 20, 20, Now + TimeSpan::FromHours(1));
    EXPECT_FLOAT_EQ(Platform::Ui::UiPath::Find(std::string(Popup) + "Glow")->GetTransform().LocalScale().x,
                    1.0F);
    EXPECT_EQ(Description(), "Popups/Vault/Complete/Description");
}

TEST_F(VaultScreensTest, AFailedPurchaseKeepsThePopupAndABoughtOneGivesPurchaseWhileBackCloses) {
    auto popup = ShowPopup(22, 20, 25, Now + TimeSpan::FromHours(1));
    ASSERT_TRUE(ClickPath(std::string(Popup) + "PurchaseButton"));
    RunFrames(5);
    EXPECT_EQ(callbacks->attempts, 1);
    // A refused purchase leaves the handle without a result, so the same popup can be used for the
    // second attempt.
    EXPECT_FALSE(popup->OnResult().IsCompleted());

    callbacks->answer = true;
    ASSERT_TRUE(ClickPath(std::string(Popup) + "PurchaseButton"));
    RunUntil([&] { return popup->OnResult().IsCompleted(); });
    EXPECT_EQ(popup->OnResult().Result(), VaultUIResult::PURCHASE);
    RunUntil([&] { return popup->OnComplete().IsCompleted(); });

    auto again = ShowPopup(22, 20, 25, Now + TimeSpan::FromHours(1));
    backButton->HandleAndroidBackButtonPressed();
    RunUntil([&] { return again->OnResult().IsCompleted(); });
    EXPECT_EQ(again->OnResult().Result(), VaultUIResult::CLOSE);
}

TEST_F(VaultScreensTest, GemsFlyOneByOneIntoTheBadgeWhichHidesTwoSecondsAfterTheLast) {
    auto sounds = std::make_shared<Sounds>();
    auto opener = std::make_shared<PopupOpener>();
    auto collector = std::make_shared<VaultCollectGemsUIController>(
        controller, clock, sounds, std::make_shared<Platform::Async::CancellationToken>(cts.Token()));
    collector->PlayGemCollection(30, 10, Platform::Engine::Vector2(300, 900), Now + TimeSpan::FromHours(1),
                                 opener);
    const auto handle = collector->CurrentUIHandle();
    ASSERT_NE(handle, nullptr);
    RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
    auto* counter = Find<Platform::Ui::Text>(std::string(Badge) + "SpeechBubble/GemAmountLabel");
    EXPECT_EQ(counter->GetText(), "30");

    // 10 gems 0.05 s apart, each counted after its 0.5 s flight and 0.1 s fade.
    RunFor(680);
    // At 0.68 s the gems due at 0.60 and 0.65 s have been counted, giving 30 + 2, while the third
    // is due at 0.70 s. The tenth is due at 0.45 + 0.6 = 1.05 s, so another 0.5 s is enough to
    // reach 40.
    EXPECT_EQ(counter->GetText(), "32") << "the gems land one after another";
    RunFor(500);
    EXPECT_EQ(counter->GetText(), "40");
    EXPECT_EQ(sounds->played, std::vector<Gameplay::SoundDefinitions::SoundType>(
                                  10, Gameplay::SoundDefinitions::SoundType::ResourceBling));
    // The back button does not dismiss the badge: its button can still be clicked afterwards and
    // opens the popup through the opener given to PlayGemCollection.
    backButton->HandleAndroidBackButtonPressed();
    ASSERT_TRUE(ClickPath(std::string(Badge) + "BadgeButton"));
    EXPECT_EQ(opener->contexts, (std::vector<VaultAnalyticsUIContext>{VaultAnalyticsUIContext::FlyBadge}));

    // About 1.18 s have been run so far, and the last gem counted at 1.05 s sets the hiding to
    // about 3.05 s. This step stops shortly before that, at about 2.68 s.
    RunFor(1500);
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted()) << "the badge stays 2 s after the last gem";
    collector->PlayGemCollection(40, 5, Platform::Engine::Vector2(300, 900), Now + TimeSpan::FromHours(1),
                                 opener);
    EXPECT_EQ(collector->CurrentUIHandle(), handle) << "a collection while it is up shares it";
    // The second collection starts at about 2.68 s and its fifth gem is counted 0.8 s later, which
    // moves the hiding to about 5.48 s. This step ends at 4.18 s, past the old limit, and the
    // following one at 6.18 s, past the new one.
    RunFor(1500);
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());
    EXPECT_EQ(counter->GetText(), "45");
    RunFor(2000);
    EXPECT_TRUE(handle->OnExitIdle().IsCompleted());
    // Leaving idle is not yet the end of the badge; the controller drops its handle within the
    // frames run here.
    RunFrames(30);
    EXPECT_EQ(collector->CurrentUIHandle(), nullptr);
}

TEST_F(VaultScreensTest, TheCountdownShowsTheLastChanceTitleBelowZeroAndTheTimeOtherwise) {
    auto& text = Platform::Ui::UiFactory::CreateText(Root().GetTransform(), "Countdown", "");
    auto& params = text.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    auto& term = Platform::Localization::Localize::AttachTo(text, "");
    const VaultTextLocalizedTimeSpanFormatter formatter;

    formatter.Format(term, params, TimeSpan::FromSeconds(-1));
    EXPECT_EQ(term.Term(), "Popups/Vault/LastChance/Title");
    // 30 hours are more than a day, so the term for days is chosen. Zero, checked next, still
    // counts as time left and uses the term for seconds; only a negative span gives the last
    // chance title.
    formatter.Format(term, params, TimeSpan::FromHours(30));
    EXPECT_EQ(term.Term(), formatter.TermDays);
    formatter.Format(term, params, TimeSpan::Zero());
    EXPECT_EQ(term.Term(), formatter.TermSeconds);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Vault
