/*
 * Drives the real PlayerProfileController through its startup run, renames, rename screens and
 * avatar picks, with the server, screens, clock and analytics replaced by fakes that record calls.
 * One in-memory save is shared by the controller, the aggregate and the resource classes, so a
 * change made by one is seen by the others. A test prepares that save, queues the server's answer,
 * starts a flow and pumps the frame host until it completes. It then checks the save, the uploads,
 * the display-name signals and the UI blocks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/Subscription.h"
#include "ProfileTestSupport.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/PlayerLevel/SetPlayerLevelCommand.h"
#include "Quillmoor/PlayerProfile/Commands/SetPlayerProfileAvatarNameCommand.h"
#include "Quillmoor/PlayerProfile/Commands/SetTownNameCommand.h"
#include "Quillmoor/PlayerProfile/PlayerProfileAggregate.h"
#include "Quillmoor/PlayerProfile/PlayerProfileController.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSettings.h"
#include "Quillmoor/PlayerProfile/StartUpdatingDisplayNameSignal.h"
#include "Quillmoor/PlayerProfile/StopUpdatingDisplayNameSignal.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileAvatarPickerUIHandle.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileUIHandle.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceController.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerUIRootResult.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Support/FakeOnlinePlayController.h"
#include "Support/FakeTimeController.h"
#include "Support/FakeUIBlockController.h"

namespace Tarnwick::Quillmoor::PlayerProfile {
namespace {

using OnlinePlay::SetTownNameResponse;
using Platform::Engine::LogType;
using Reason = PlayerProfileTypeDefitions::NameDeclineReasonType;
using Result = IPlayerProfileController::TownNameChangeResult;

// Holds the fakes, the shared save and the recorded signals. The constructor leaves the controller
// null: a test must call Build or ReturningPlayer before using it.
class PlayerProfileControllerTest : public ::testing::Test {
protected:
    // Both signals are declared before the bus is resolved and subscribed to, and all of this
    // precedes Build, so signals sent by the controller from its first moment are recorded.
    PlayerProfileControllerTest() {
        container->Install<Platform::Di::SignalBusInstaller>();
        container->DeclareSignal<StartUpdatingDisplayNameSignal>();
        container->DeclareSignal<StopUpdatingDisplayNameSignal>();
        container->ResolveRoots();
        bus = container->Resolve<Platform::Di::SignalBus>();
        // Keeps the name each update was started for. Together with stopResults this shows whether
        // every started update was also ended.
        starts = bus->Subscribe<StartUpdatingDisplayNameSignal>(
            [this](const StartUpdatingDisplayNameSignal& s) { startTargets.push_back(s.target); });
        stops = bus->Subscribe<StopUpdatingDisplayNameSignal>(
            [this](const StopUpdatingDisplayNameSignal& s) { stopResults.push_back(s.SuccessfullChange); });
    }

    // The recorded screens hold handles that hold the controller.
    ~PlayerProfileControllerTest() override { screens->shown.clear(); }

    // Builds and initialises the controller over the save as it is now.
    void Build() {
        // Every collaborator that takes a save gets the same saves object; a separate one would
        // let gems or names drift apart from what the tests read. The vip argument is a null
        // pointer here, because no test assigns it.
        controller = std::make_shared<PlayerProfileController>(
            bus, saves, online, context, std::make_shared<PlayerProfileAggregate>(settings, saves), blocks,
            std::make_shared<PlayerResources::PlayerResourceProvider>(saves),
            std::make_shared<Transaction::TransactionEventFactory>(),
            std::make_shared<PlayerResources::ResourceController>(
                saves, transactions, std::make_shared<PlayerResources::PlayerResourceProvider>(saves)),
            analytics, screens, profileService, clock, vip, *container);
        // After Build the context holds the controller as a startup runner. The tests may call
        // Build before the save has been initialised, as the first-start test does.
        controller->Initialize();
    }
    // What the start makes of a fresh install before the runners: an initialised save at level 1.
    void CreateInitialSave() {
        // Writes the flag directly on the save, then sets the level through a command.
        saves->General().SetHasInitialized(true);
        saves->ModifySave(PlayerLevel::SetPlayerLevelCommand(1));
    }
    // A returning player with a name, `changes` renames behind and `gems` gems.
    void ReturningPlayer(int32_t changes, int32_t gems) {
        CreateInitialSave();
        // The command stores the private and the public name and also raises the change count,
        // which is why the count is overwritten on the next line. With changes = 0 it has to go
        // back from 1 to 0, or the first rename would no longer be free.
        saves->ModifySave(SetTownNameCommand("Elmwood"));
        Testing::ProfileSaveOf(*saves)->SetTownNameChangeCount(changes);
        // Written straight into the save, so no transaction is recorded for the starting gems.
        saves->General().SetGems(gems);
        Build();
    }
    // Pumps frames until the rename has finished and returns its result. An exception from the
    // rename comes out of this call, which the failing-call test relies on.
    Result Rename(const std::string& name) {
        return host.PumpUntilComplete(controller->RequestTownNameChange(name, {}));
    }
    // A text snapshot of the whole save. Comparing it before and after an action proves that
    // nothing changed, including fields a test does not name.
    [[nodiscard]] std::string SaveJson() const { return GameSave::SaveConverter::ToJson(*saves->save); }
    [[nodiscard]] std::string SavedName() const {
        const auto profile = Testing::ProfileSaveOf(*saves);
        return profile && profile->TownName() ? *profile->TownName() : std::string("<none>");
    }

    Platform::Testing::FrameHost host;
    Testing::ScopedLogCapture capture;
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<Testing::MemorySaveController> saves = std::make_shared<Testing::MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeOnlinePlayController> online =
        std::make_shared<Quillmoor::Testing::FakeOnlinePlayController>();
    std::shared_ptr<Testing::FakeGameContextController> context =
        std::make_shared<Testing::FakeGameContextController>();
    std::shared_ptr<PlayerProfileSettings> settings = std::make_shared<PlayerProfileSettings>();
    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks =
        std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    std::shared_ptr<Testing::RecordingTransactionController> transactions =
        std::make_shared<Testing::RecordingTransactionController>();
    std::shared_ptr<Testing::RecordingPlayerAnalytics> analytics =
        std::make_shared<Testing::RecordingPlayerAnalytics>();
    std::shared_ptr<Testing::RecordingUIRoots> screens = std::make_shared<Testing::RecordingUIRoots>();
    std::shared_ptr<Testing::FakePlayerProfileService> profileService =
        std::make_shared<Testing::FakePlayerProfileService>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    // Stays null in every test of this fixture.
    std::shared_ptr<VIP::IVIPController> vip;
    std::shared_ptr<PlayerProfileController> controller;
    // Signals are appended in the order they arrive and are not reset by Build, so a test that
    // builds more than once must clear what it compares.
    std::vector<std::string> startTargets;
    std::vector<bool> stopResults;
    // Declared after the vectors their handlers write to, and so destroyed before them.
    Platform::Subscription starts;
    Platform::Subscription stops;
};

// Follows a fresh install: the controller registers itself, the save comes into being, and then
// the startup run picks a name, has the server accept it and stores it.
TEST_F(PlayerProfileControllerTest, ANewPlayersFirstStartTakesOneDefaultNameAndPublishesIt) {
    Build();
    ASSERT_EQ(context->runners.size(), 1u);
    // The context keeps a weak reference, so it has to be locked before use. The cast in the next
    // check gives the runner interface's own address inside the controller, which can differ from
    // the controller's address.
    const auto runner = context->runners[0].lock();
    EXPECT_EQ(runner.get(), static_cast<Root::IContextStartupRunner*>(controller.get()));
    // Done after Build on purpose: at a first start the controller exists before there is an
    // initialised save.
    CreateInitialSave();
    online->AnswerNextSetTownName(SetTownNameResponse(true, Reason::None));

    host.PumpUntilComplete(runner->Run({}));

    // An assertion, not an expectation, because the next line indexes the list.
    ASSERT_EQ(online->TownNameRequests().size(), 1u);
    const std::string name = online->TownNameRequests()[0];
    EXPECT_TRUE(Testing::IsDefaultTownName(name)) << name;
    EXPECT_EQ(SavedName(), name);
    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->TownNameChangeCount(), 0);  // the first own rename stays free
    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->PublicProfile().TownName().GetOrElse(""), name);
    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->PublicProfile().Level(), 1);
    // The accepted default name is uploaded at once. A rename by the player is not, as the paid
    // rename below shows with 0 uploads.
    EXPECT_EQ(saves->Uploads(), 1);
    EXPECT_EQ(startTargets, std::vector<std::string>{name});
    EXPECT_EQ(stopResults, std::vector<bool>{true});
    EXPECT_EQ(analytics->namesChanged, std::vector<std::string>{name});
    EXPECT_EQ(capture.logs->Count(LogType::Warning), 0);
}

// Refusals are retried, but not without end: three queued refusals lead to exactly three requests,
// and the run still completes without a name being saved.
TEST_F(PlayerProfileControllerTest, ThreeRefusedDefaultNamesLeaveTheSettingsName) {
    Build();
    CreateInitialSave();
    for (int i = 0; i < 3; ++i) {
        online->AnswerNextSetTownName(SetTownNameResponse(false, Reason::Profanity));
    }

    host.PumpUntilComplete(controller->Run({}));

    ASSERT_EQ(online->TownNameRequests().size(), 3u);
    // The warning contains the name that was tried. Finding exactly one warning for each request
    // therefore also proves that the three names differ: a repeated name would be counted twice.
    for (const auto& name : online->TownNameRequests()) {
        EXPECT_EQ(capture.logs->Count(LogType::Warning,
                                      "Setting default town name declined by server for Name = '" + name +
                                          "': Reasons = Profanity"),
                  1);
    }
    // The total of 3 rules out any further warning, such as one for giving up.
    EXPECT_EQ(capture.logs->Count(LogType::Warning), 3);
    EXPECT_EQ(SavedName(), "<none>");
    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->TownNameChangeCount(), 0);
    // A new aggregate over the same save finds no stored name and falls back to the one in the
    // settings.
    EXPECT_EQ(PlayerProfileAggregate(settings, saves).GetDisplayName(), "Quillmoor");
    EXPECT_EQ(saves->Uploads(), 0);
    // Each refused try ends its own update with false, so three tries give three entries.
    EXPECT_EQ(stopResults, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(analytics->namesChanged.empty());
}

TEST_F(PlayerProfileControllerTest, ARefusedDefaultNameIsFollowedByAnother) {
    Build();
    CreateInitialSave();
    // Without a connection the call answers Error: a refusal like any other.
    online->AnswerNextSetTownName(SetTownNameResponse(false, Reason::Error));
    // Answers are used in the order they were queued: the first try gets Error, the second is
    // accepted.
    online->AnswerNextSetTownName(SetTownNameResponse(true, Reason::None));

    host.PumpUntilComplete(controller->Run({}));

    ASSERT_EQ(online->TownNameRequests().size(), 2u);
    EXPECT_EQ(capture.logs->Count(LogType::Warning, "Reasons = Error"), 1);
    // The stored name must be the second one sent. Keeping the refused first name would leave the
    // save at odds with the server.
    EXPECT_EQ(SavedName(), online->TownNameRequests()[1]);
    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->TownNameChangeCount(), 0);
}

// An exception is treated differently from a refusal: it ends the default-name step after one
// request, with no second try, and is logged instead of failing the startup run.
TEST_F(PlayerProfileControllerTest, AFailingDefaultNameCallIsLoggedAndTheStartGoesOn) {
    Build();
    CreateInitialSave();
    online->FailNextSetTownName(std::make_exception_ptr(std::runtime_error("connection refused")));

    host.PumpUntilComplete(controller->Run({}));

    EXPECT_EQ(online->TownNameRequests().size(), 1u);
    EXPECT_EQ(capture.logs->Count(LogType::Warning, "connection refused"), 1);
    EXPECT_EQ(SavedName(), "<none>");
    // No stop signal is sent on this path, unlike a failing rename, which does send one with
    // false.
    EXPECT_TRUE(stopResults.empty());
    // The rest of the runner still ran.
    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->PublicProfile().Level(), 1);
}

// Cancellation is the exception that is not swallowed. A runtime_error is logged and the run goes
// on, but OperationCanceledException has to reach the caller, and no further name is tried.
TEST_F(PlayerProfileControllerTest, ACancelledStartEndsTheDefaultNameStep) {
    Build();
    CreateInitialSave();
    online->FailNextSetTownName(std::make_exception_ptr(Platform::Async::OperationCanceledException()));

    EXPECT_THROW(host.PumpUntilComplete(controller->Run({})), Platform::Async::OperationCanceledException);
    EXPECT_EQ(online->TownNameRequests().size(), 1u);
}

TEST_F(PlayerProfileControllerTest, AReturningPlayerGetsNoDefaultNameButAnUpToDatePublicRecord) {
    ReturningPlayer(0, 0);
    // Makes the private data newer than the public record: level 7 and "Elmwood" against a stale
    // public name. The run has to copy both across.
    saves->General().SetLevel(7);
    Testing::ProfileSaveOf(*saves)->PublicProfile().SetTownName(std::string("Stale"));

    host.PumpUntilComplete(controller->Run({}));

    // The stored name is what prevents a request here; the change count is 0, just as after a
    // default name.
    EXPECT_TRUE(online->TownNameRequests().empty());
    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->PublicProfile().Level(), 7);
    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->PublicProfile().TownName().GetOrElse(""), "Elmwood");
}

// With one change behind the player the rename costs 50 gems, so 49 is the largest balance that
// must be turned down.
TEST_F(PlayerProfileControllerTest, ASecondRenameOneGemShortChangesNothing) {
    ReturningPlayer(1, 49);
    const std::string before = SaveJson();

    // The rename fails with reason None, since it is the balance and not the name that stops it. A
    // caller cannot take None to mean success and has to look at the flag.
    EXPECT_EQ(Rename("Harbourview"), (Result{false, {Reason::None}}));

    EXPECT_TRUE(online->TownNameRequests().empty());
    EXPECT_EQ(SaveJson(), before);
    EXPECT_TRUE(startTargets.empty());
    EXPECT_TRUE(stopResults.empty());
    // The UI block was taken even though nothing was sent, so the early return has to release it
    // too; the next line checks that.
    EXPECT_EQ(blocks->TakenLabels().size(), 1u);
    EXPECT_EQ(blocks->HeldCount(), 0u);
}

// The exact price is enough: 50 gems minus 50 leaves 0, and the count goes from 1 to 2. The server
// is asked first, and name, count, public name and payment follow its acceptance.
TEST_F(PlayerProfileControllerTest, ASecondRenameWithEnoughGemsStoresTheNameAndPaysOnce) {
    ReturningPlayer(1, 50);
    online->AnswerNextSetTownName(SetTownNameResponse(true, Reason::None));

    EXPECT_EQ(Rename("Harbourview"), (Result{true, {Reason::None}}));

    EXPECT_EQ(online->TownNameRequests(), std::vector<std::string>{"Harbourview"});
    EXPECT_EQ(SavedName(), "Harbourview");
    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->TownNameChangeCount(), 2);
    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->PublicProfile().TownName().GetOrElse(""), "Harbourview");
    EXPECT_EQ(saves->General().Gems(), 0);
    // Exactly one confirmed transaction means the player is charged once. The size is asserted
    // because the following lines index the list.
    ASSERT_EQ(transactions->confirmed.size(), 1u);
    EXPECT_EQ(transactions->confirmed[0]->CurrencyType(), "HC");
    EXPECT_EQ(transactions->confirmed[0]->CurrencyAmount(), 50.0F);
    EXPECT_EQ(transactions->confirmed[0]->UserAction(), "Name change");
    EXPECT_EQ(startTargets, std::vector<std::string>{"Harbourview"});
    EXPECT_EQ(stopResults, std::vector<bool>{true});
    EXPECT_EQ(analytics->namesChanged, std::vector<std::string>{"Harbourview"});
    EXPECT_EQ(saves->Uploads(), 0);  // goes up with the next due upload
    EXPECT_EQ(blocks->HeldCount(), 0u);
}

// With a count of 0 the rename needs no gems, so a balance of 0 is enough and no transaction is
// confirmed. It raises the count to 1, which makes the next rename a paid one.
TEST_F(PlayerProfileControllerTest, TheFirstOwnRenameIsFree) {
    ReturningPlayer(0, 0);
    online->AnswerNextSetTownName(SetTownNameResponse(true, Reason::None));

    EXPECT_EQ(Rename("Harbourview"), (Result{true, {Reason::None}}));

    EXPECT_EQ(Testing::ProfileSaveOf(*saves)->TownNameChangeCount(), 1);
    EXPECT_EQ(saves->General().Gems(), 0);
    EXPECT_TRUE(transactions->confirmed.empty());
}

TEST_F(PlayerProfileControllerTest, ANameBreakingTheLocalRulesNeverReachesTheServer) {
    // 500 gems rule out the balance as the cause, so the refusals below can come only from the
    // name rules.
    ReturningPlayer(1, 500);
    const std::string before = SaveJson();

    EXPECT_EQ(Rename("ab"), (Result{false, {Reason::TooShort}}));
    // The name is well formed and fails just because ReturningPlayer already stored it.
    EXPECT_EQ(Rename("Elmwood"), (Result{false, {Reason::SameAsCurrent}}));

    EXPECT_TRUE(online->TownNameRequests().empty());
    EXPECT_EQ(SaveJson(), before);
    // No update was announced, so a name label never begins to wait for a change that will not
    // come.
    EXPECT_TRUE(startTargets.empty());
    EXPECT_EQ(blocks->HeldCount(), 0u);
}

TEST_F(PlayerProfileControllerTest, AServerRefusalSavesNothingAndTakesNoGems) {
    // Each round prepares the player again and builds a new controller over the same save and
    // fakes. TooLong is included although length is also a local matter: the server's own reason
    // has to be passed on whatever it is.
    for (const Reason reason : {Reason::Profanity, Reason::TooLong, Reason::Error}) {
        ReturningPlayer(1, 500);
        const std::string before = SaveJson();
        // The vector outlives the controller of the previous round; without this the second round
        // would compare two entries with one.
        stopResults.clear();
        online->AnswerNextSetTownName(SetTownNameResponse(false, reason));

        // The server's reason comes back unchanged as the single entry of the list.
        EXPECT_EQ(Rename("Harbourview"), (Result{false, {reason}}));

        EXPECT_EQ(SaveJson(), before);
        EXPECT_TRUE(transactions->confirmed.empty());
        EXPECT_EQ(stopResults, std::vector<bool>{false});
        EXPECT_TRUE(analytics->namesChanged.empty());
    }
}

// A thrown error goes on to the caller, but cleaning up still has to happen on the way: the update
// that was started is ended with false and the UI block is released.
TEST_F(PlayerProfileControllerTest, AFailingRenameCallFailsTheRenameEndsTheUpdateAndReleasesTheBlock) {
    ReturningPlayer(1, 500);
    const std::string before = SaveJson();
    online->FailNextSetTownName(std::make_exception_ptr(std::runtime_error("connection refused")));

    EXPECT_THROW(Rename("Harbourview"), std::runtime_error);

    EXPECT_EQ(SaveJson(), before);
    EXPECT_EQ(startTargets, std::vector<std::string>{"Harbourview"});
    EXPECT_EQ(stopResults, std::vector<bool>{false}) << "the name label must not wait for ever";
    EXPECT_EQ(blocks->HeldCount(), 0u);
}

// The two ways into the rename screen must behave alike, so both run through the same checks. The
// prompted mark is set while the player has not yet answered, so leaving the screen open does not
// lose it.
TEST_F(PlayerProfileControllerTest, EachRenameFlowOpensTheBlockingRenameScreenAndMarksTheOfferAtOnce) {
    ReturningPlayer(0, 0);
    for (const bool firstTime : {false, true}) {
        // Cleared in each round, as the first flow leaves it true and the second could otherwise
        // pass without setting it.
        Testing::ProfileSaveOf(*saves)->SetTownNameChangePrompted(false);
        // Read after the clearing above, so the check for writes + 1 counts only what the flow
        // itself requests.
        const int writes = saves->saveRequests;
        // Nothing is pumped in this test: the flow has to reach its open screen before the call
        // returns, and it completes as soon as the handle does.
        const auto flow = firstTime ? controller->RunFTUEFlow({}) : controller->RequestRename({});
        ASSERT_FALSE(screens->shown.empty());
        const auto& request = screens->shown.back();
        EXPECT_EQ(request.rootTypeName, "PlayerProfileTownNameChangeUIRoot");
        EXPECT_TRUE(request.isBlocking);
        EXPECT_FALSE(request.templateName.HasValue());
        EXPECT_TRUE(Testing::ProfileSaveOf(*saves)->TownNameChangePrompted())
            << "set while the screen is still open";
        EXPECT_EQ(saves->saveRequests, writes + 1);
        EXPECT_FALSE(flow.IsCompleted());
        request.handle->SetComplete();
        EXPECT_TRUE(flow.IsCompletedSuccessfully());
    }
}

TEST_F(PlayerProfileControllerTest, TheProfileScreenGetsTheControllerAndTheContainer) {
    ReturningPlayer(0, 0);
    const auto flow = controller->ShowPlayerProfile({});
    ASSERT_EQ(screens->shown.size(), 1u);
    const auto& request = screens->shown[0];
    EXPECT_EQ(request.rootTypeName, "PlayerProfileUIRoot");
    EXPECT_TRUE(request.isBlocking);
    // A cast to a reference throws if the handle has another type, so a wrong screen handle fails
    // the test here and not through a null pointer.
    const auto& handle = dynamic_cast<PlayerProfileUIHandle&>(*request.handle);
    // The handle stores the interface, so the controller pointer is converted to the same
    // interface before the addresses are compared.
    EXPECT_EQ(handle.PlayerProfileController.get(), static_cast<IPlayerProfileController*>(controller.get()));
    EXPECT_EQ(handle.Container, container);
    request.handle->SetComplete();
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
}

// Two rounds from a saved "Avatar02": the first picks the same avatar again, the second picks
// "Avatar07". Both must go through the account update, the save, the upload and the announcement;
// there is no shortcut for an unchanged pick.
TEST_F(PlayerProfileControllerTest, AConfirmedAvatarIsSentStoredUploadedAndAnnouncedEvenWhenUnchanged) {
    ReturningPlayer(0, 0);
    saves->ModifySave(SetPlayerProfileAvatarNameCommand("Avatar02"), false);
    std::vector<std::string> announced;
    // The returned subscription is kept in a variable for the whole test, so that both picks are
    // heard.
    const auto changed = controller->CurrentPlayerAvatarChanged().Subscribe(
        [&](const std::string& name) { announced.push_back(name); });
    for (const char* picked : {"Avatar02", "Avatar07"}) {
        SCOPED_TRACE(picked);
        const auto flow = controller->ChangePlayerAvatar({});
        ASSERT_FALSE(screens->shown.empty());
        const auto& request = screens->shown.back();
        EXPECT_EQ(request.rootTypeName, "PlayerProfileAvatarPickerUIRoot");
        EXPECT_TRUE(request.isBlocking);
        const auto& handle = dynamic_cast<PlayerProfileAvatarPickerUIHandle&>(*request.handle);
        // Checked before the answer is given: the picker opens on the avatar saved at that moment,
        // which is "Avatar02" in both rounds, because the first round stores the same value again.
        EXPECT_EQ(handle.Selection.GetOrElse("<none>"),
                  Testing::ProfileSaveOf(*saves)->PublicProfile().AvatarName().GetOrElse("<none>"));
        EXPECT_EQ(handle.TimeProvider, clock);
        // Taken anew in each round, so the check below means one upload per pick, whatever went
        // before.
        const int uploads = saves->Uploads();
        UI::SpritePickerUIRootResult result;
        result.Selection = std::string(picked);
        // Closes the open picker with the result. The steps after it may take further frames,
        // hence the pumping.
        screens->Answer(result);
        host.PumpUntilComplete(flow);
        EXPECT_EQ(profileService->updates.back(), picked);
        EXPECT_EQ(Testing::ProfileSaveOf(*saves)->PublicProfile().AvatarName().GetOrElse(""), picked);
        EXPECT_EQ(saves->Uploads(), uploads + 1);
        EXPECT_EQ(announced.back(), picked);
    }
    EXPECT_EQ(profileService->updates.size(), 2u);
}

// Covers two ways to end without a change: the picker closes with no selection, which completes
// normally, and the account update fails, which throws. Both are checked together at the end, so
// neither may leave a trace.
TEST_F(PlayerProfileControllerTest, NoAvatarPickedOrAFailedAccountUpdateStoresNothing) {
    ReturningPlayer(0, 0);
    int announced = 0;
    const auto changed =
        controller->CurrentPlayerAvatarChanged().Subscribe([&](const std::string&) { ++announced; });
    const auto none = controller->ChangePlayerAvatar({});
    EXPECT_FALSE(
        dynamic_cast<PlayerProfileAvatarPickerUIHandle&>(*screens->shown.back().handle).Selection.HasValue())
        << "a player without an avatar starts with none highlighted";
    // A default-made result has no selection.
    screens->Answer(UI::SpritePickerUIRootResult());
    host.PumpUntilComplete(none);

    // The account has to accept the avatar before anything is saved, uploaded or announced. With
    // another order the save could show an avatar that the account never received.
    profileService->failure = "account update refused";
    const auto failing = controller->ChangePlayerAvatar({});
    UI::SpritePickerUIRootResult result;
    result.Selection = std::string("Avatar04");
    screens->Answer(result);
    EXPECT_THROW(host.PumpUntilComplete(failing), std::runtime_error);

    EXPECT_TRUE(profileService->updates.empty());
    EXPECT_FALSE(Testing::ProfileSaveOf(*saves)->PublicProfile().AvatarName().HasValue());
    EXPECT_EQ(saves->Uploads(), 0);
    EXPECT_EQ(announced, 0);
}

TEST_F(PlayerProfileControllerTest, TheCurrentProfileIsThePublicRecordOfTheSave) {
    Build();
    // Before the save has been initialised there is no profile to return, and the call answers
    // with an empty value.
    EXPECT_FALSE(controller->GetCurrentPlayerProfile().HasValue());
    CreateInitialSave();
    const auto profile = controller->GetCurrentPlayerProfile().GetOrElse(nullptr);
    ASSERT_NE(profile, nullptr);
    // Compares addresses: the caller gets the save's own public record and not a copy, so later
    // changes to the save show through the same pointer.
    EXPECT_EQ(profile.get(), &Testing::ProfileSaveOf(*saves)->PublicProfile());
    // The count is 0 in a new save, so the next rename costs nothing.
    EXPECT_EQ(controller->GetNameChangeCost(), 0);
    // No town name is stored yet, but the settings name counts as the current one, so choosing it
    // is refused as no change.
    EXPECT_EQ(controller->ValidateName("Quillmoor"), std::vector<Reason>{Reason::SameAsCurrent});
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerProfile
