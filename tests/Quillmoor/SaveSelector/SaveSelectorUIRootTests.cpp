/*
 * Presents the screen for choosing between a local and a remote save, and checks what its cards
 * show, how taps and the back button settle the choice, and how an unreadable save ends it. Saves
 * are built as objects and turned into JSON, which is the form the handle takes. Present opens the
 * screen and runs frames until it is idle or has ended; a test then acts on it, and Finish runs
 * the closing and returns the selection. Both share the fixture's root, handle and task, which the
 * next Present overwrites, so a test that shows the screen twice finishes the first showing
 * beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"
#include "Quillmoor/SaveSelector/SaveSelectionButton.h"
#include "Quillmoor/SaveSelector/SaveSelectorUIHandle.h"
#include "Quillmoor/SaveSelector/SaveSelectorUIRoot.h"
#include "Support/EngineFixture.h"
#include "Support/FakeUIBlockController.h"

namespace Tarnwick::Quillmoor::SaveSelector {
namespace {

using Selection = SaveSelectorUIRoot::SaveSelection;

// Sets the general, profile and metadata sub-saves in every case, so an absent town or date is a
// gap inside a sub-save that exists. That differs from a save without sub-saves, which the screen
// shows with question marks.
std::string FullSave(int level, int gems, int coins, std::optional<std::string> town,
                     std::optional<Platform::DateTime> lastSaved) {
    GameSave::PlayerSave save;
    auto general = std::make_shared<GameSave::GeneralSave>();
    general->SetLevel(level);
    general->SetGems(gems);
    general->SetCoins(coins);
    save.SetGeneralSave(GameSave::SubSaveOption<GameSave::GeneralSave>(general));
    auto profile = std::make_shared<GameSave::PlayerProfileSave>();
    profile->SetTownName(std::move(town));
    save.SetPlayerProfileSave(GameSave::SubSaveOption<GameSave::PlayerProfileSave>(profile));
    auto metadata = std::make_shared<GameSave::PlayerMetadataSave>();
    // Without a date the setter is not called and the metadata keeps its default, which the screen
    // shows as 01/01/0001 00:00:00.
    if (lastSaved) {
        metadata->SetLastSaved(*lastSaved);
    }
    save.SetPlayerMetadataSave(GameSave::SubSaveOption<GameSave::PlayerMetadataSave>(metadata));
    return GameSave::SaveConverter::ToJson(save);
}

class SaveSelectorUIRootTest : public Platform::Testing::EngineFixture {
protected:
    // An ASSERT in here returns from this helper alone, not from the test, so callers check for
    // the idle state themselves before they use the screen.
    void Present(const std::string& localSave, const std::string& remoteSave) {
        SaveSelectorUIRoot::RegisterTemplate();
        const auto* screenTemplate =
            Platform::Engine::Resources::LoadTemplate(SaveSelectorUIRoot::TemplateKey);
        ASSERT_NE(screenTemplate, nullptr);
        auto* instance = Platform::Engine::Object::Instantiate(*screenTemplate);
        root = instance->GetComponent<SaveSelectorUIRoot>();
        ASSERT_NE(root, nullptr);
        handle = std::make_shared<SaveSelectorUIHandle>(localSave, remoteSave);
        Tarnwick::UI::IUIRoot<SaveSelectorUIHandle>& asRoot = *root;
        presented = asRoot.Present(handle, 1, std::make_shared<Quillmoor::Testing::FakeUIBlockController>(),
                                   screen.Token());
        // Stops at the idle state, at the end of the presenting task, or after 120 frames. The
        // second condition matters for a save that cannot be read: the task then ends without the
        // screen becoming idle.
        for (int frame = 0; frame < 120 && !handle->OnEnterIdle().IsCompleted() && !presented.IsCompleted();
             ++frame) {
            RunFrame();
        }
    }
    // The two saves differ in every value, so a mix-up of the cards would show.
    void PresentDefault() {
        Present(FullSave(12, 340, 5600, "Harbourview", std::nullopt),
                FullSave(14, 20, 800, "Millbrook", std::nullopt));
        ASSERT_TRUE(handle->OnEnterIdle().IsCompletedSuccessfully());
    }
    // The caller must already have pressed the confirm or back button, since this only runs
    // frames, at most 240, until the presenting task has ended. The result has to be complete by
    // then as well.
    Selection Finish() {
        const auto result = handle->OnResult();
        for (int frame = 0; frame < 240 && !presented.IsCompleted(); ++frame) {
            RunFrame();
        }
        EXPECT_TRUE(presented.IsCompletedSuccessfully());
        EXPECT_TRUE(result.IsCompletedSuccessfully());
        return result.Result().UserSelection;
    }
    // The marker keeps an unset reference apart from a text that is empty, which is a valid
    // outcome for a save without a town name.
    static std::string TextOf(const Platform::Engine::ObjectRef<Platform::Ui::Text>& text) {
        return text ? text->GetText() : "<missing>";
    }

    void SetUp() override {
        EngineFixture::SetUp();
        // The clock is set through a static call and outlives the fixture unless TearDown resets
        // it, so a local offset chosen in one test would otherwise reach the next.
        Platform::DeviceClock::Set(clock);
    }
    void TearDown() override {
        Platform::DeviceClock::Reset();
        EngineFixture::TearDown();
    }

    // Created with the fixture, so a test can change the local offset before it presents the
    // screen.
    std::shared_ptr<Platform::FakeDeviceClock> clock = std::make_shared<Platform::FakeDeviceClock>();
    Platform::Async::CancellationTokenSource screen;
    // Points at the instance made by the latest Present; the fixture does not delete it.
    SaveSelectorUIRoot* root = nullptr;
    std::shared_ptr<SaveSelectorUIHandle> handle;
    Platform::Async::Task<> presented;
};

TEST_F(SaveSelectorUIRootTest, TheTemplateHoldsTheTitleTheThreeButtonsAndEachButtonsFiveTexts) {
    SaveSelectorUIRoot::RegisterTemplate();
    const auto* screenTemplate = Platform::Engine::Resources::LoadTemplate(SaveSelectorUIRoot::TemplateKey);
    ASSERT_NE(screenTemplate, nullptr);
    // The template itself is searched, without making an instance of it. The paths start below its
    // root, for example Content/LocalButton/LevelText.
    for (const char* part : {"Title", "LocalButton", "RemoteButton", "ConfirmButton"}) {
        EXPECT_NE(screenTemplate->GetTransform().Find(std::string("Content/") + part), nullptr) << part;
    }
    for (const char* button : {"LocalButton", "RemoteButton"}) {
        for (const char* text :
             {"LevelText", "TownNameText", "HardCurrencyText", "SoftCurrencyText", "TimeStampText"}) {
            EXPECT_NE(screenTemplate->GetTransform().Find(std::string("Content/") + button + "/" + text),
                      nullptr)
                << button << "/" << text;
        }
    }
}

TEST_F(SaveSelectorUIRootTest, EachValueHasACaptionAboveItSayingWhatItIs) {
    SaveSelectorUIRoot::RegisterTemplate();
    const auto* screenTemplate = Platform::Engine::Resources::LoadTemplate(SaveSelectorUIRoot::TemplateKey);
    ASSERT_NE(screenTemplate, nullptr);
    // Pairs the name of a value's object with the localization term its caption must carry.
    const std::pair<const char*, std::string_view> rows[] = {
        {"LevelText", SaveSelectorUIRoot::LevelCaptionTerm},
        {"TownNameText", SaveSelectorUIRoot::TownNameCaptionTerm},
        {"HardCurrencyText", SaveSelectorUIRoot::GemsCaptionTerm},
        {"SoftCurrencyText", SaveSelectorUIRoot::CoinsCaptionTerm},
        {"TimeStampText", SaveSelectorUIRoot::LastSavedCaptionTerm}};
    for (const char* button : {"LocalButton", "RemoteButton"}) {
        const auto& card = *screenTemplate->GetTransform().Find(std::string("Content/") + button);
        for (const auto& [value, term] : rows) {
            // A caption is named after its value, so LevelText belongs with LevelTextCaption, and
            // both sit directly under the card.
            const auto* caption = card.Find(std::string(value) + "Caption");
            ASSERT_NE(caption, nullptr) << button << "/" << value;
            const auto* localize = caption->GetGameObject().GetComponent<Platform::Localization::Localize>();
            ASSERT_NE(localize, nullptr) << button << "/" << value;
            EXPECT_EQ(localize->Term(), term);
            // The two positions share a parent and can be compared directly; the greater y is the
            // higher one.
            EXPECT_GT(caption->LocalPosition().y, card.Find(value)->LocalPosition().y) << "above its value";
        }
    }
}

TEST_F(SaveSelectorUIRootTest, ConfirmWaitsForATapAndTheLastTapCounts) {
    PresentDefault();
    EXPECT_FALSE(root->ConfirmButton->Interactable());
    // Local is tapped first and Remote second, so a selection that stuck to the first tap would
    // come back as Local.
    root->LocalButton->Button()->Press();
    EXPECT_TRUE(root->ConfirmButton->Interactable());
    root->RemoteButton->Button()->Press();
    root->ConfirmButton->Press();
    EXPECT_EQ(Finish(), Selection::Remote);
}

TEST_F(SaveSelectorUIRootTest, TheBackButtonClosesWithTheCurrentSelection) {
    PresentDefault();
    // No card has been tapped here, and the screen still closes with a selection, which is Remote.
    // The second showing taps Local first to prove that the back button follows the selection and
    // does not simply return Remote.
    root->BackButtonHandler().HandleAndroidBackButtonPressed();
    EXPECT_EQ(Finish(), Selection::Remote);

    PresentDefault();
    root->LocalButton->Button()->Press();
    root->BackButtonHandler().HandleAndroidBackButtonPressed();
    EXPECT_EQ(Finish(), Selection::Local);
}

TEST_F(SaveSelectorUIRootTest, ButtonsShowEachSavesFactsAndTheSelectionsColours) {
    Present(FullSave(12, 340, 5600, "Harbourview",
                     Platform::DateTime(2026, 3, 4, 15, 6, 7, 0, Platform::DateTimeKind::Utc)),
            FullSave(14, 20, 800, std::nullopt, std::nullopt));
    ASSERT_TRUE(handle->OnEnterIdle().IsCompletedSuccessfully());
    const SaveSelectionButton& local = *root->LocalButton;
    EXPECT_EQ(TextOf(local.LevelText), "12");
    EXPECT_EQ(TextOf(local.HardCurrencyText), "340");
    EXPECT_EQ(TextOf(local.SoftCurrencyText), "5600");
    EXPECT_EQ(TextOf(local.TownNameText), "Harbourview");
    // The format is month, day, year: 4 March 2026 becomes 03/04/2026.
    EXPECT_EQ(TextOf(local.TimeStampText), "03/04/2026 15:06:07");
    const SaveSelectionButton& remote = *root->RemoteButton;
    EXPECT_EQ(TextOf(remote.LevelText), "14");
    // A profile without a town name gives an empty text, not the question mark used for a missing
    // sub-save.
    EXPECT_EQ(TextOf(remote.TownNameText), "");
    EXPECT_EQ(TextOf(remote.TimeStampText), "01/01/0001 00:00:00");

    // Held by value, so it still has the old colours after the press. Selecting a card changes its
    // normal, highlighted and selected colours and leaves the pressed and disabled ones as they
    // were.
    const Platform::Ui::ColorBlock before = root->RemoteButton->Button()->Colors();
    root->RemoteButton->Button()->Press();
    const Platform::Ui::ColorBlock after = root->RemoteButton->Button()->Colors();
    const auto selected = root->RemoteButton->SelectedColor;
    EXPECT_EQ(after.normalColor, selected);
    EXPECT_EQ(after.highlightedColor, selected);
    EXPECT_EQ(after.selectedColor, selected);
    EXPECT_EQ(after.pressedColor, before.pressedColor);
    EXPECT_EQ(after.disabledColor, before.disabledColor);
    // The card that was not chosen stays in its normal colour.
    EXPECT_EQ(root->LocalButton->Button()->Colors().normalColor, root->LocalButton->NormalColor);
    // Nothing was confirmed, so the screen is ended through its token, and two frames let it react
    // before the fixture is taken down.
    screen.Cancel();
    RunFrames(2);
}

TEST_F(SaveSelectorUIRootTest, TheLastSaveTimeIsShownInLocalTimeAndTheEarliestDateStaysAtTheFirstTick) {
    struct Case {
        double offsetHours;
        std::optional<Platform::DateTime> lastSaved;
        const char* expected;
    };
    // The first two cases cross a date line: 23:30 on 31 December plus two hours is 01:30 on 1
    // January 2027, and 03:00:09 on 4 March minus five hours is 22:00:09 on 3 March. The third
    // would fall before the earliest date a DateTime can hold, so the text has to stay at the
    // first tick.
    const Case cases[] = {
        {2, Platform::DateTime(2026, 12, 31, 23, 30, 0, 0, Platform::DateTimeKind::Utc),
         "01/01/2027 01:30:00"},
        {-5, Platform::DateTime(2026, 3, 4, 3, 0, 9, 0, Platform::DateTimeKind::Utc), "03/03/2026 22:00:09"},
        {-5, std::nullopt, "01/01/0001 00:00:00"},
        {0, std::nullopt, "01/01/0001 00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Set before Present, because the text is checked as soon as the screen is idle.
        clock->SetLocalOffset(Platform::TimeSpan::FromHours(c.offsetHours));
        Present(FullSave(1, 2, 3, "Millbrook", c.lastSaved), FullSave(1, 2, 3, "Millbrook", std::nullopt));
        ASSERT_TRUE(handle->OnEnterIdle().IsCompletedSuccessfully());
        EXPECT_EQ(TextOf(root->LocalButton->TimeStampText), c.expected);
        // Confirm is off until a card is tapped. Turning it on by hand lets the press close the
        // screen, so the next case can present a new one.
        root->ConfirmButton->SetInteractable(true);
        root->ConfirmButton->Press();
        (void)Finish();
    }
}

TEST_F(SaveSelectorUIRootTest, MissingSubSavesShowQuestionMarks) {
    // No sub-save is set at all, unlike in FullSave, so each of the five texts has lost its
    // source.
    GameSave::PlayerSave empty;
    Present(GameSave::SaveConverter::ToJson(empty), FullSave(1, 2, 3, "Millbrook", std::nullopt));
    ASSERT_TRUE(handle->OnEnterIdle().IsCompletedSuccessfully());
    const SaveSelectionButton& local = *root->LocalButton;
    for (const auto* text : {&local.LevelText, &local.TownNameText, &local.HardCurrencyText,
                             &local.SoftCurrencyText, &local.TimeStampText}) {
        EXPECT_EQ(TextOf(*text), "?");
    }
    screen.Cancel();
    RunFrames(2);
}

TEST_F(SaveSelectorUIRootTest, AnUnreadableSaveFailsTheScreenBeforeItShows) {
    // This text is not JSON, so the frame loop in Present ends through the finished task and not
    // through the idle state.
    Present("not a save", FullSave(1, 2, 3, "Millbrook", std::nullopt));
    ASSERT_TRUE(presented.IsCompleted());
    EXPECT_TRUE(presented.IsFaulted());
    // The idle task may be pending or failed at this point; it just must not report that the
    // screen was shown.
    EXPECT_FALSE(handle->OnEnterIdle().IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::SaveSelector
