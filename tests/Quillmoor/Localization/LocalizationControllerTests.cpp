/*
 * Tests the localization controller with a fake table provider and a screen controller that only
 * records requests. The controller imports its table asynchronously, so the tests wait on
 * TableImport before they look at texts; a good table replaces the one imported at the start, and
 * a bad or late one leaves it in place. The language popup is answered by hand through the
 * recorded handle. The restart tests at the end use the real installer and container instead, to
 * show that one context leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Quillmoor/Localization/LocalizationController.h"
#include "Quillmoor/Localization/LocalizationInstaller.h"
#include "Quillmoor/Localization/LocalizationTableSource.h"
#include "Quillmoor/Localization/PlayerInfoLocalizationParametersManager.h"
#include "Quillmoor/Localization/UI/ChangeLanguageUIHandle.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/UI/Core/IUIHandleWithResult.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Localization::Testing {
namespace {

using Platform::Localization::LocalizationManager;

// The experience is the value under test; the level is the same for all.
class FixedPlayerLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    explicit FixedPlayerLevel(int32_t experience) : experience_(experience) {}
    [[nodiscard]] int32_t PlayerLevel() const override { return 3; }
    [[nodiscard]] int32_t PlayerExperience() const override { return experience_; }

private:
    int32_t experience_;
};

// Keeps the screens asked for instead of showing them.
class RecordingUIRootController final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    // Nobody answers the request's handle until a test calls Answer, so a popup's task stays
    // pending until then.
    void Show(ShowUIRequest request) override { requests.push_back(std::move(request)); }

    // Null when no screen was asked for, and also when the latest request carries another kind of
    // handle. Only the newest request is looked at.
    [[nodiscard]] std::shared_ptr<ChangeLanguageUIHandle> LastHandle() const {
        return requests.empty() ? nullptr
                                : std::dynamic_pointer_cast<ChangeLanguageUIHandle>(requests.back().handle);
    }

    std::vector<ShowUIRequest> requests;
};

// Takes the part of the player: sets the result that the screen would set on confirming.
void Answer(ChangeLanguageUIHandle& handle, std::string code) {
    static_cast<Tarnwick::UI::IUIHandleWithResult<ChangeLanguageUIResult>&>(handle).SetResult(
        ChangeLanguageUIResult(std::move(code)));
}

class LocalizationControllerTest : public LocalizationFixture {
protected:
    // The provider must be prepared before this call: a test that wants to hold the table back
    // calls HoldNext first.
    std::unique_ptr<LocalizationController> Make(std::shared_ptr<FakeCSVProvider> csv) {
        return std::make_unique<LocalizationController>(screens, std::move(csv));
    }

    std::shared_ptr<RecordingUIRootController> screens = std::make_shared<RecordingUIRootController>();
};

TEST_F(LocalizationControllerTest, AMissingTermIsNoneWithOneWarningForEachAsking) {
    auto localization = Make(std::make_shared<FakeCSVProvider>());
    RunUntil([&] { return localization->TableImport().IsCompleted(); });
    // Drops what the import may have logged, so the counts below belong to the lookups.
    Logs().Clear();

    EXPECT_EQ(localization->GetLocalizedStringAsOption("Greeting").GetOrElse("?"), "Hello");
    EXPECT_TRUE(Logs().Entries().empty());
    // The second asking must warn again: the count goes from 1 to 2, so a missing term is not
    // remembered as already reported.
    for (int asked = 1; asked <= 2; ++asked) {
        EXPECT_FALSE(localization->GetLocalizedStringAsOption("No/Such/Term").HasValue());
        EXPECT_EQ(LogsContaining("Couldn't get translation with given identifier 'No/Such/Term'"), asked);
    }
    // The two warnings are all there is; the term that was found has added nothing.
    EXPECT_EQ(Logs().Entries().size(), 2U);
}

TEST_F(LocalizationControllerTest, ItsImportTakesThePlaceOfTheTableImportedAtTheStart) {
    ImportTable();
    const auto first = LocalizationTableSource::Current();
    EXPECT_EQ(GreetingText(), "Hello");

    // The greeting differs from the start table's "Hello", so the text itself tells which table is
    // in use.
    auto localization = Make(std::make_shared<FakeCSVProvider>(
        "Key,Type,Desc,English [en],German "
        "[de]\nLanguage/Name,Text,,English,Deutsch\nGreeting,Text,,Hi,Moin\n"));
    RunUntil([&] { return localization->TableImport().IsCompleted(); });

    // Exactly one source, and not the first one: the table is replaced, not added beside the old
    // one, where the old greeting could still be found.
    ASSERT_EQ(LocalizationManager::Sources().size(), 1U);
    EXPECT_NE(LocalizationManager::Sources().front(), first);
    EXPECT_EQ(GreetingText(), "Hi") << "live texts are localised from the new table at once";
}

TEST_F(LocalizationControllerTest, ATableThatCannotBeReadOrParsedLeavesThePreviousOneWithOneError) {
    ImportTable();
    const auto previous = LocalizationTableSource::Current();
    // Each case ends the held read in its own way. The first fails before there is any text to
    // parse; the second delivers text that the import has to reject.
    const struct {
        const char* name;
        std::function<void(FakeCSVProvider&)> finish;
        const char* logged;
    } cases[] = {
        {"unreadable", [](FakeCSVProvider& csv) { csv.Fail("disk on fire"); }, "disk on fire"},
        {"unparsable", [](FakeCSVProvider& csv) { csv.Complete(); }, "could not be imported"},
    };
    for (const auto& c : cases) {
        // Each case expects one error of its own, so the log starts empty each time.
        Logs().Clear();
        // The quote before "open quote" is never closed, which makes the row unparsable.
        auto csv = std::make_shared<FakeCSVProvider>("Key,Type,Desc,English [en]\n\"open quote,Text,,x\n");
        // Must come before Make, so that the read is still open when the case finishes it.
        csv->HoldNext();
        auto localization = Make(csv);
        c.finish(*csv);
        RunUntil([&] { return localization->TableImport().IsCompleted(); });

        EXPECT_EQ(LogsContaining(c.logged), 1) << c.name;
        // An assertion rather than an expectation, because front() on an empty list would be
        // undefined.
        ASSERT_EQ(LocalizationManager::Sources().size(), 1U) << c.name;
        EXPECT_EQ(LocalizationManager::Sources().front(), previous) << c.name;
        EXPECT_EQ(GreetingText(), "Hello") << c.name;
    }
}

TEST_F(LocalizationControllerTest, AControllerDisposedBeforeItsTableArrivesAddsNothing) {
    ImportTable();
    const auto previous = LocalizationTableSource::Current();
    auto csv = std::make_shared<FakeCSVProvider>();
    csv->HoldNext();
    auto localization = Make(csv);
    // Disposed while the read is still held. The table arriving afterwards must be dropped, yet
    // the import task still has to end or the wait below would not.
    localization->Dispose();
    csv->Complete();
    RunUntil([&] { return localization->TableImport().IsCompleted(); });
    EXPECT_EQ(LocalizationTableSource::Current(), previous);
}

TEST_F(LocalizationControllerTest, TheChoiceListsEveryLanguageByItsOwnNameAndSkipsDisabledOnesWhenAsked) {
    // German is disabled both in the start table and in the controller's own, so the import does
    // not change which languages are enabled.
    ImportTable(TwoLanguageTable(/*germanEnabled=*/false));
    auto localization = Make(std::make_shared<FakeCSVProvider>(TwoLanguageTable(false)));
    RunUntil([&] { return localization->TableImport().IsCompleted(); });

    localization->ShowLanguagePopup(/*skipDisabledLanguages=*/true);
    // Taken before the second popup is requested, because LastHandle would then return the newer
    // handle.
    const auto enabledOnly = screens->LastHandle();
    localization->ShowLanguagePopup(/*skipDisabledLanguages=*/false);
    const auto all = screens->LastHandle();
    ASSERT_NE(enabledOnly, nullptr);
    ASSERT_NE(all, nullptr);

    using Language = ChangeLanguageUIHandle::Language;
    // The same table gives one language here and two below; only the skip argument differs.
    EXPECT_EQ(enabledOnly->AvailableLanguages(), (std::vector<Language>{{"en", "English"}}));
    EXPECT_EQ(all->AvailableLanguages(), (std::vector<Language>{{"en", "English"}, {"de", "Deutsch"}}));
    EXPECT_EQ(all->CurrentLanguageCode(), "en");
    EXPECT_TRUE(screens->requests.back().isBlocking);
    EXPECT_EQ(screens->requests.back().rootTypeName, "ChangeLanguageUIRoot");
    // Both popups are still waiting for a result. Answering "en" ends them without a change of
    // language.
    Answer(*enabledOnly, "en");
    Answer(*all, "en");
}

TEST_F(LocalizationControllerTest, TheChoiceSwitchesToTheCodeTheScreenReturns) {
    auto localization = Make(std::make_shared<FakeCSVProvider>());
    RunUntil([&] { return localization->TableImport().IsCompleted(); });
    const auto choice = localization->ShowLanguagePopup(true, cts.Token());
    // Only possible after ShowLanguagePopup has made its request; before that LastHandle is null.
    Answer(*screens->LastHandle(), "de");
    // The switch is part of the popup's task: once it has completed, the language and the live
    // text must already be German.
    RunUntil([&] { return choice.IsCompleted(); });

    EXPECT_TRUE(choice.IsCompletedSuccessfully());
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "de");
    EXPECT_EQ(GreetingText(), "Hallo");
}

TEST_F(LocalizationControllerTest, PlayerExperienceIsTheExactlyNamedParameter) {
    PlayerInfoLocalizationParametersManager parameters(std::make_shared<FixedPlayerLevel>(1250));
    EXPECT_EQ(parameters.GetParameterValue("PLAYER_XP"), "1250");
    // Names are compared with their case. No value, rather than an empty text, tells the caller
    // that the parameter is not known here.
    EXPECT_EQ(parameters.GetParameterValue("player_xp"), std::nullopt);
    EXPECT_EQ(parameters.GetParameterValue(""), std::nullopt);
}

// Three game contexts, one after the other, as three starts of a session build them.
class LocalizationRestartTest : public LocalizationFixture {
protected:
    // The container and kernel of one start. The test holds the kernel so that it can dispose the
    // context itself.
    struct Context {
        std::shared_ptr<Platform::Di::Container> container;
        std::shared_ptr<Platform::Di::Kernel> kernel;
    };

    // Builds one context in the order a start needs: the bindings the localization objects depend
    // on, the installer, the roots, then the kernel that initializes them. It returns after the
    // table is imported, so the texts can be read at once.
    Context Build(int32_t experience) {
        // The kernel stays null until the roots are resolved; it is instantiated from the
        // container further down.
        Context context{Platform::Di::Container::Create(), nullptr};
        auto& container = *context.container;
        container.Bind<Tarnwick::UI::IUIRootController>().FromInstance(
            std::make_shared<RecordingUIRootController>());
        container.Bind<PlayerLevel::IPlayerLevelAggregate>().FromInstance(
            std::make_shared<FixedPlayerLevel>(experience));
        container.Install<LocalizationInstaller>();
        container.ResolveRoots();
        context.kernel = container.Instantiate<Platform::Di::Kernel>();
        context.kernel->Initialize();
        // TableImport is called on the concrete class, so the resolved interface is cast back to
        // it.
        const auto controller =
            std::dynamic_pointer_cast<LocalizationController>(container.Resolve<ILocalizationController>());
        RunUntilWorkerDone([&] { return controller->TableImport().IsCompleted(); });
        return context;
    }
};

TEST_F(LocalizationRestartTest, RestartsKeepOneTableAndOnlyTheLatestPlayersValues) {
    // The contexts read this file, and its one term holds a parameter that only a player's
    // experience can fill. The start table below has a different term, which shows whether it is
    // still in use.
    WriteContent("localization.csv", "Key,Type,Desc,English [en]\nXp,Text,,XP {[PLAYER_XP]}\n");
    ImportTable("Key,Type,Desc,English [en]\nSplash,Text,,Loading\n");
    // Each context is disposed before the next is built, as a restart does. A table or parameter
    // manager left behind by one of them would show in the checks below.
    for (const int32_t experience : {100, 200}) {
        Context context = Build(experience);
        context.kernel->Dispose();
    }
    Context latest = Build(300);

    EXPECT_EQ(LocalizationManager::Sources().size(), 1U);
    EXPECT_FALSE(LocalizationManager::HasTerm("Splash")) << "the start's table made way for the context's";
    // "XP 100" or "XP 200" here would mean that the manager of a disposed context still answers.
    EXPECT_EQ(LocalizationManager::GetTranslation("Xp", /*applyParameters=*/true), "XP 300");
    // Held in a local so that the object outlives the dispose and can still be asked for by
    // address afterwards.
    const auto parameters = latest.container->Resolve<PlayerInfoLocalizationParametersManager>();
    EXPECT_TRUE(LocalizationManager::HasParamManager(parameters.get()));
    latest.kernel->Dispose();
    EXPECT_FALSE(LocalizationManager::HasParamManager(parameters.get()));
    // With no manager left the parameter cannot be filled, so the placeholder stays in the text as
    // written; the table itself is still there.
    EXPECT_EQ(LocalizationManager::GetTranslation("Xp", true), "XP {[PLAYER_XP]}");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Localization::Testing
