/*
 * Runs each command of a table on its own empty save document and checks which top-level sub-saves
 * the written JSON then contains. Cases pairs a name and a command factory with the expected keys,
 * and the single test walks these rows: it makes the command, applies it, and compares the keys
 * from TopLevelKeys with the row. A command that touches a foreign sub-save, or that no longer
 * creates its own, fails under its row's name. What the commands write inside their sub-save is
 * not looked at here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Ad/AddNewAdLimitCommand.h"
#include "Quillmoor/GameSave/Commands/Ad/ClearAdLimitCommand.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchBubbleAdCommand.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchCreatorAdCommand.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchEnergyAdCommand.h"
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorCollectTutorialCommand.h"
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorUpgradeTutorialCommand.h"
#include "Quillmoor/GameSave/Commands/Discovery/DiscoverItemCommand.h"
#include "Quillmoor/GameSave/Commands/Discovery/MarkStarLevelIntroTutorialSeenCommand.h"
#include "Quillmoor/GameSave/Commands/Discovery/RemoveNewDiscoveryFlagCommand.h"
#include "Quillmoor/GameSave/Commands/Facebook/MarkLogInRewardClaimedFacebookCommand.h"
#include "Quillmoor/GameSave/Commands/Facebook/RecordLogInReminderShownFacebookCommand.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/AddInviteFriendRewardsCommand.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/AddReferralUsersCommand.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/ClaimFirstPendingReward.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/ClaimPendingReferralUsersCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/BuyBundleCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/ExpireShopBundleCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/HardRefreshShopCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/MarkConversionOfferDisplayed.h"
#include "Quillmoor/GameSave/Commands/Shop/MarkShopTheFirstTimeSeenCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/SaveShopCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/StartBundleCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/ClaimSurveyRewardCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/CompleteSurveyCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/StartSurveyCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/WatchSurveyAdvertisementCommand.h"
#include "Quillmoor/GameSave/Commands/Task/AcceptTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/ClearDailyTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/CompleteTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/IncreaseDailyTaskCompletionCount.h"
#include "Quillmoor/GameSave/Commands/Task/RemoveShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/SkipTimeShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartDailyTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartDeliveringShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartShipmentTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Tutorial/LowLevelCollectionTutorialPromptedCommand.h"
#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialCompletedCommand.h"
#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialProgressCommand.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {
namespace {

using Platform::DateTime;

// One row of the table: a label for failure messages, a way to build the command, and what the
// document must contain afterwards.
struct CommandCase {
    std::string name;
    // Holds a factory instead of a finished command, so building the table runs no command
    // constructor; the command comes into being when the test reaches its row.
    std::function<std::shared_ptr<IGameSaveCommand>()> make;
    // The complete list, not a minimum: a key too many fails just like a missing one. Empty means
    // the command must leave the document without any sub-save.
    std::vector<std::string> createdKeys;
};

// The command type is named by the caller and the argument types are deduced. Arguments are taken
// by value, so the returned factory does not depend on the caller's variables.
template <class T, class... Args>
std::function<std::shared_ptr<IGameSaveCommand>()> Make(Args... args) {
    // Copies the arguments into the closure and passes them on as const values on each call, so a
    // command's constructor must accept const arguments and the arguments must be copyable.
    // Calling the factory twice gives two commands, but a shared_ptr argument would point both at
    // the same object.
    return [=] { return std::make_shared<T>(args...); };
}

// One fixed UTC instant for rows that need a time but do not depend on which one, which keeps the
// table independent of the clock.
const DateTime At(637'580'952'000'000'000, Platform::DateTimeKind::Utc);
// These lists name the sub-saves exactly as they are spelled in the written JSON, so renaming a
// member there has to be followed here. Rows copy them.
const std::vector<std::string> TaskKey{"taskSave"};
const std::vector<std::string> ShopKey{"shopSave"};
const std::vector<std::string> AdKey{"adSave"};
const std::vector<std::string> DiscoveryKey{"discoverySave"};
const std::vector<std::string> TutorialKey{"tutorialSave"};
const std::vector<std::string> CreatorKey{"creatorMaterialSave"};
const std::vector<std::string> SurveyKey{"surveySave"};
const std::vector<std::string> InviteKey{"inviteFriendsSave"};
const std::vector<std::string> FacebookKey{"facebookSave"};

// Builds the table anew on each call. The using directives stay inside the function, so the short
// command names do not spread to the rest of the namespace.
std::vector<CommandCase> Cases() {
    using namespace Task;
    using namespace Shop;
    using namespace Ads;
    using namespace Discovery;
    using namespace Tutorial;
    using namespace CreatorMaterial;
    using namespace Survey;
    using namespace InviteFriends;
    using namespace Facebook;
    using AdLimitModel = ::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitModel;
    using AdLimitType = ::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitType;
    using Reward = ::Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel;
    // The document is empty, so this identifier matches nothing in it. Each factory stores its own
    // copy, which matters because the factories outlive this local variable.
    const std::string id = "X1";
    // Only commands listed here are checked, so a new one needs its own row. Most rows expect a
    // sub-save even where the command has nothing to act on: completing task X1, which was never
    // started, still leaves a taskSave. The two rows with {} as their last member,
    // ClaimSurveyReward and ClaimFirstPendingReward, are the exceptions and must leave the
    // document empty. Some arguments are deliberately bare, such as the null list for
    // StartShipmentTask, since only the created keys count.
    return {
        {"StartTask", Make<StartTaskCommand>(id), TaskKey},
        {"CompleteTask", Make<CompleteTaskCommand>(id), TaskKey},
        {"DiscardTask", Make<DiscardTaskCommand>(id), TaskKey},
        {"AcceptTaskChain", Make<AcceptTaskChainCommand>(id), TaskKey},
        {"DiscardTaskChain", Make<DiscardTaskChainCommand>(id), TaskKey},
        {"StartShipmentTask",
         Make<StartShipmentTaskCommand>(::Tarnwick::Quillmoor::Gameplay::Tasks::TimeTaskSettings{},
                                        std::shared_ptr<std::vector<std::string>>()),
         TaskKey},
        {"StartDeliveringShipmentTask", Make<StartDeliveringShipmentTaskCommand>(At, At, id), TaskKey},
        {"SkipTimeShipmentTask", Make<SkipTimeShipmentTaskCommand>(-5, id), TaskKey},
        {"RemoveShipmentTask", Make<RemoveShipmentTaskCommand>(Tarnwick::Common::Option<std::string>(id)),
         TaskKey},
        {"StartDailyTaskChain",
         Make<StartDailyTaskChainCommand>(
             std::make_shared<::Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks::DailyTaskChainModel>(id,
                                                                                                       At)),
         TaskKey},
        {"IncreaseDailyTaskCompletionCount", Make<IncreaseDailyTaskCompletionCount>(id), TaskKey},
        {"ClearDailyTask", Make<ClearDailyTaskCommand>(id), TaskKey},
        {"SaveShop", Make<SaveShopCommand>(ShopSave::UnitList{}, ShopSave::UnitList{}), ShopKey},
        {"HardRefreshShop", Make<HardRefreshShopCommand>(At), ShopKey},
        {"MarkConversionOfferDisplayed", Make<MarkConversionOfferDisplayed>(At), ShopKey},
        {"MarkShopTheFirstTimeSeen", Make<MarkShopTheFirstTimeSeenCommand>(), ShopKey},
        {"StartBundle", Make<StartBundleCommand>(id, At), ShopKey},
        {"BuyBundle", Make<BuyBundleCommand>(id, At), ShopKey},
        {"ExpireShopBundle", Make<ExpireShopBundleCommand>(id), ShopKey},
        {"WatchEnergyAd", Make<WatchEnergyAdCommand>(At), AdKey},
        {"WatchBubbleAd", Make<WatchBubbleAdCommand>(At), AdKey},
        {"WatchCreatorAd", Make<WatchCreatorAdCommand>(At), AdKey},
        {"AddNewAdLimit", Make<AddNewAdLimitCommand>(std::make_shared<AdLimitModel>()), AdKey},
        {"ClearAdLimit", Make<ClearAdLimitCommand>(AdLimitType::PopBubble, 0, Platform::DateTime::MinValue()),
         AdKey},
        {"DiscoverItem", Make<DiscoverItemCommand>(id, 1), DiscoveryKey},
        {"RemoveNewDiscoveryFlag", Make<RemoveNewDiscoveryFlagCommand>(id, 1), DiscoveryKey},
        {"MarkStarLevelIntroTutorialSeen", Make<MarkStarLevelIntroTutorialSeenCommand>(), DiscoveryKey},
        {"SetTutorialProgress", Make<SetTutorialProgressCommand>(3), TutorialKey},
        {"SetTutorialCompleted", Make<SetTutorialCompletedCommand>(), TutorialKey},
        {"LowLevelCollectionTutorialPrompted", Make<LowLevelCollectionTutorialPromptedCommand>(),
         TutorialKey},
        {"CompleteCreatorCollectTutorial", Make<CompleteCreatorCollectTutorialCommand>(), CreatorKey},
        {"CompleteCreatorUpgradeTutorial", Make<CompleteCreatorUpgradeTutorialCommand>(), CreatorKey},
        {"StartSurvey", Make<StartSurveyCommand>(), SurveyKey},
        {"CompleteSurvey",
         Make<CompleteSurveyCommand>(
             std::make_shared<::Tarnwick::Quillmoor::Gameplay::Survey::SurveyRewardModel>()),
         SurveyKey},
        {"WatchSurveyAdvertisement", Make<WatchSurveyAdvertisementCommand>(), SurveyKey},
        {"ClaimSurveyReward",
         Make<ClaimSurveyRewardCommand>(
             std::make_shared<const ::Tarnwick::Quillmoor::Gameplay::Survey::SurveyRewardModel>()),
         {}},
        {"AddReferralUsers",
         Make<AddReferralUsersCommand>(Tarnwick::Common::Option<std::vector<std::string>>()), InviteKey},
        {"ClaimPendingReferralUsers", Make<ClaimPendingReferralUsersCommand>(), InviteKey},
        {"AddInviteFriendRewards", Make<AddInviteFriendRewardsCommand>(std::make_shared<Reward>()),
         InviteKey},
        {"ClaimFirstPendingReward",
         Make<ClaimFirstPendingReward>(Tarnwick::Common::Option<std::shared_ptr<const Reward>>()),
         {}},
        {"MarkLogInRewardClaimedFacebook", Make<MarkLogInRewardClaimedFacebookCommand>(), FacebookKey},
        {"RecordLogInReminderShownFacebook", Make<RecordLogInReminderShownFacebookCommand>(At), FacebookKey},
    };
}

// Looks at the written text rather than at the object, so a sub-save counts only if it really
// reaches the JSON. A document without sub-saves gives an empty list.
std::vector<std::string> TopLevelKeys(const PlayerSave& save) {
    std::vector<std::string> keys;
    // The ordered JSON type keeps keys as written, where the plain one would sort them. The
    // document also needs a name of its own, because items() refers to it throughout the loop and
    // must not outlive it.
    const auto document = nlohmann::ordered_json::parse(SaveConverter::ToJson(save));
    for (const auto& [key, value] : document.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(FeatureSaveCommandsOnAnEmptyDocumentTest, EachCreatesOnlyItsOwnSubSave) {
    for (const CommandCase& c : Cases()) {
        // A new document for each row, so a sub-save created by one command cannot show up in the
        // result of the next.
        PlayerSave save;
        // The pointer returned by make is a temporary that lives until the end of this statement,
        // long enough for Apply to use the command.
        Tests::Apply(*c.make(), save);
        // For StartTask the result must be exactly one key, taskSave. A mismatch is reported with
        // the row's name and the loop goes on, so one run shows all failing commands.
        EXPECT_EQ(TopLevelKeys(save), c.createdKeys) << c.name;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
