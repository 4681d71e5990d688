/*
 * Checks how a conflict between a local and a remote save is settled: by comparing progress when
 * both name the same town, and by asking the player when the towns differ. SaveJson builds the
 * save texts, and ChoosingUIRootController takes the place of the screen system so that a test can
 * pick a save or cancel. The fixture's default resolver holds the same automatic and manual
 * resolvers that some tests call directly. The last test checks how the three are bound in a
 * container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Interfaces/SerializationException.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/TaskSave.h"
#include "Quillmoor/OnlinePlay/AutoGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/DefaultGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/ManualGameSaveConflictResolver.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"
#include "Quillmoor/SaveSelector/SaveSelectorUIHandle.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {
namespace {

using Result = GameSaveConflictResolverResult;
using Selection = SaveSelector::SaveSelectorUIRootResult::SaveSelection;

// Two default values describe equal progress in the same town, so a case names just the facts in
// which its saves differ.
struct SaveFacts {
    int level = 10;
    int gems = 100;
    int coins = 1000;
    std::string town = "Harbourview";
};

std::string SaveJson(const SaveFacts& facts) {
    GameSave::PlayerSave save;
    auto general = std::make_shared<GameSave::GeneralSave>();
    general->SetLevel(facts.level);
    general->SetGems(facts.gems);
    general->SetCoins(facts.coins);
    save.SetGeneralSave(GameSave::SubSaveOption<GameSave::GeneralSave>(general));
    auto profile = std::make_shared<GameSave::PlayerProfileSave>();
    profile->SetTownName(facts.town);
    save.SetPlayerProfileSave(GameSave::SubSaveOption<GameSave::PlayerProfileSave>(profile));
    auto metadata = std::make_shared<GameSave::PlayerMetadataSave>();
    // The same moment goes into every save, so the time of saving cannot tip a comparison.
    metadata->SetLastSaved(Platform::DateTime(2026, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
    save.SetPlayerMetadataSave(GameSave::SubSaveOption<GameSave::PlayerMetadataSave>(metadata));
    save.SetTaskSave(GameSave::SubSaveOption<GameSave::TaskSave>(std::make_shared<GameSave::TaskSave>()));
    return GameSave::SaveConverter::ToJson(save);
}

// Records each screen request; the test closes the save selector with a choice.
class ChoosingUIRootController final : public Tarnwick::UI::IUIRootController {
public:
    // The handle is copied out first because the request is then moved into the list. Cancelling
    // the request's token cancels the handle, and the registration is stored so that it outlives
    // this call. The handle is then reported as started and idle, as if the screen were up and
    // waiting.
    void Show(ShowUIRequest request) override {
        const auto handle = request.handle;
        registrations.push_back(request.ct.Register([handle] { handle->Cancel(); }));
        requests.push_back(std::move(request));
        handle->SetStarted();
        handle->SetEnterIdle();
    }
    [[nodiscard]] bool HasAnyBlockingUI() const override { return !requests.empty(); }

    // Answers the latest request, so at least one must have been shown. The result is set before
    // the handle completes, so that it is there for whoever waits on completion. The reference
    // cast throws if the handle does not give a save selector result.
    void Choose(Selection selection) {
        auto& handle = *requests.back().handle;
        dynamic_cast<Tarnwick::UI::IUIHandleWithResult<SaveSelector::SaveSelectorUIRootResult>&>(handle)
            .SetResult(SaveSelector::SaveSelectorUIRootResult(selection));
        handle.SetExitIdle();
        handle.SetComplete();
    }

    std::vector<ShowUIRequest> requests;
    std::vector<Platform::Subscription> registrations;
};

// Member order matters: the manual resolver is built from screens, and the default resolver from
// the two before it.
class GameSaveConflictResolverTest : public ::testing::Test {
protected:
    std::shared_ptr<ChoosingUIRootController> screens = std::make_shared<ChoosingUIRootController>();
    std::shared_ptr<AutoGameSaveConflictResolver> automatic =
        std::make_shared<AutoGameSaveConflictResolver>();
    std::shared_ptr<ManualGameSaveConflictResolver> manual =
        std::make_shared<ManualGameSaveConflictResolver>(screens);
    DefaultGameSaveConflictResolver resolver{automatic, manual};
};

TEST_F(GameSaveConflictResolverTest, WithoutAChoiceTheLocalSaveWinsOnlyWhenItIsAhead) {
    struct Case {
        const char* name;
        SaveFacts local;
        SaveFacts remote;
        Result expected;
    };
    // All saves here share the default town. Level 12 against 11 keeps the local save, 1000 coins
    // against 1200 gives the remote one, and a tie also goes to the remote one.
    const std::vector<Case> cases{
        {"local ahead", {.level = 12}, {.level = 11}, Result::Local},
        {"equal", {}, {}, Result::Remote},
        {"cloud ahead", {.coins = 1000}, {.coins = 1200}, Result::Remote},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto task = resolver.ResolveConflict(SaveJson(c.local), SaveJson(c.remote), {});
        // The task is finished as soon as the call returns, as no screen has to be waited for.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.Result(), c.expected);
    }
    EXPECT_TRUE(screens->requests.empty());
}

// Level 30 against 29 would go to the local save by comparison, yet the selector opens. Choosing
// the remote save first shows that the player's answer overrides progress.
TEST_F(GameSaveConflictResolverTest, DifferentTownsAskThePlayerWhateverTheComparisonSays) {
    const std::string local = SaveJson({.level = 30, .town = "Harbourview"});
    const std::string remote = SaveJson({.level = 29, .town = "Millbrook"});
    for (const Selection choice : {Selection::Remote, Selection::Local}) {
        const auto task = resolver.ResolveConflict(local, remote, {});
        ASSERT_FALSE(task.IsCompleted());
        // Requests pile up over the two passes, so the last one belongs to this pass.
        const auto& request = screens->requests.back();
        EXPECT_EQ(request.rootTypeName, "SaveSelectorUIRoot");
        EXPECT_TRUE(request.isBlocking);
        const auto handle = std::dynamic_pointer_cast<SaveSelector::SaveSelectorUIHandle>(request.handle);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->LocalSave(), local);
        EXPECT_EQ(handle->RemoteSave(), remote);
        screens->Choose(choice);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.Result(), choice == Selection::Local ? Result::Local : Result::Remote);
    }
}

// Uses the manual resolver directly, since two equal saves would never bring up the selector
// through the default one. Cancelling runs the callback registered in Show, and the task ends
// without a frame being run.
TEST_F(GameSaveConflictResolverTest, CancellingWhileTheSelectorIsShownCancelsTheResolution) {
    Platform::Async::CancellationTokenSource cts;
    const auto task = manual->ResolveConflict(SaveJson({}), SaveJson({}), cts.Token());
    cts.Cancel();
    ASSERT_TRUE(task.IsCompleted());
    // Either end state is accepted; what counts for a caller is the exception that Result throws.
    EXPECT_TRUE(task.IsCanceled() || task.IsFaulted());
    EXPECT_THROW(task.Result(), Platform::Async::OperationCanceledException);
}

// The first call has an unreadable local save and goes through the default resolver; the second
// has a cut-off remote save and goes straight to the automatic one. Both must report an error and
// not pick a winner.
TEST_F(GameSaveConflictResolverTest, AnUnreadableSaveFailsTheAutomaticPaths) {
    EXPECT_THROW(resolver.ResolveConflict("not a save", SaveJson({}), {}).Result(),
                 Tarnwick::Interfaces::SerializationException);
    EXPECT_THROW(automatic->ResolveConflict(SaveJson({}), "{", {}).Result(),
                 Tarnwick::Interfaces::SerializationException);
}

TEST(GameSaveConflictResolverWiring, EachRoleResolvesToItsOwnSingleResolver) {
    auto container = Platform::Di::Container::Create();
    // The manual resolver takes the root controller in its constructor, so the container needs
    // this binding to build it.
    container->Bind<Tarnwick::UI::IUIRootController>().FromInstance(
        std::make_shared<ChoosingUIRootController>());
    container->BindInterfacesTo<AutoGameSaveConflictResolver>().AsSingle();
    container->BindInterfacesTo<DefaultGameSaveConflictResolver>().AsSingle();
    container->BindInterfacesTo<ManualGameSaveConflictResolver>().AsSingle();
    const auto defaultResolver = container->Resolve<IDefaultGameSaveConflictResolver>();
    EXPECT_NE(std::dynamic_pointer_cast<DefaultGameSaveConflictResolver>(defaultResolver), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ManualGameSaveConflictResolver>(
                  container->Resolve<IManualGameSaveConflictResolver>()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AutoGameSaveConflictResolver>(
                  container->Resolve<IAutoGameSaveConflictResolver>()),
              nullptr);
    // A second request returns the same object, which is what AsSingle is there to ensure.
    EXPECT_EQ(container->Resolve<IDefaultGameSaveConflictResolver>(), defaultResolver);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
