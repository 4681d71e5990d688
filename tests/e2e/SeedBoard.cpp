// Seeds a returning player's save for end-to-end runs: `e2e_seed_board DATA_DIR [level=N] [areas=N]
// [coins=N] [gems=N] [energy=N] [maxenergy=N] [experience=N] [resource=ID:N...] [cmtutorial=collect|both]
// [gifts=ID,ID...] [daily=ID:COUNT] [backpack=ID,ID...] [backpacksize=N] [town=NAME] [pref:KEY=N...]
// SLOT=ID[+bubble]...` writes a board holding each ID at its SLOT (0-125), every other slot empty, with the
// player's level, coins, gems, energy and the number of opened areas when given, the gift box queue in list
// order (the last comes out first), the backpack's stored items in order (with 2 basic slots unless
// `backpacksize` says), and sets whole-number preferences. `+bubble` puts the item in a merge bubble that
// starts now. `daily=ID:COUNT` gives the daily chain ID with COUNT of its tasks done, running till the end of
// today (local time), the chain accepted and its task COUNT + 1 (ID<COUNT+1>) under way, the ones before
// completed. The save's first-time tutorial is completed unless `tutorial=STEP` puts it at that step (with
// the tasks it has claimed by then completed), and `tutorial2=STEP` puts the second tutorial at that step
// (0-16; started, its chain accepted, with its claimed tasks completed); `resource=ID:N` is a balance of the
// resources' dictionary (a creator material, an event resource); `cmtutorial=collect` completes the
// creator-material collect tutorial, `cmtutorial=both` the upgrade tutorial too;
// `tutorial=done` with no slot, number or gift writes only the completed tutorial, so the game still lays
// out the first-run board. Every seeded save counts one earlier session, so no intro opens the run;
// `sessions=N` sets another count (`sessions=0`: a first run, with its intro); `firstsession=HOURS` dates the
// first of them that many hours before the seeding. `e2e_seed_board DATA_DIR
// legacy [pref:KEY=N...] [text:KEY=FILE...]` writes no save, only preferences (a text one from a file's
// content), as an older release left them.
// A seeded board also holds a gem vault that ended unbought at the seeding time, so no vault opens during
// its cooldown; `vault=new` leaves the vault out (the first idle point at the unlock level starts one) and
// `vault=N` writes a vault started then with N gems whose first popup was seen.
// The bundle conversion offer counts as shown at the seeding time, so none opens during its cooldown;
// `bundleoffer=due` leaves it due. The invites advertisement (a device preference) counts as shown a year
// after the seeding time, which its cooldown reads as not over, so no start queues it even after the clock
// moves on; `invitesad=due` leaves it due.
// A seeded save has seen the VIP advertisement at the seeding time, so none opens for a day;
// `vipad=due` leaves that out. It has also just dismissed the store-review mood check, so no review request
// opens for five days; `review=due` leaves that out. `vip=ended` writes a VIP pass that ended an hour before,
// its end popup unseen.
// It also holds the social-network reminders as shown twice by the seeding time, so none opens;
// `social=new` leaves them out. The six teams tutorials count as seen, so no teams tutorial opens (say it with
// `teams-tutorials=done`); `teams-tutorials=new` leaves them out. At level 9 or more (the dynamic bundles' unlock level) it holds the
// dynamic bundles the live-ops list names as active and seen, ending two hours after the seeding, and
// their popup as shown at the seeding time, so none opens for an hour; `dynamic=new` leaves them out.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/DeviceClock.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Services/LiveOps/LocalLiveOpsSdk.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorCollectTutorialCommand.h"
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorUpgradeTutorialCommand.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/Commands/Shop/MarkConversionOfferDisplayed.h"
#include "Quillmoor/GameSave/Commands/Task/AcceptTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/CompleteTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartDailyTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartTaskCommand.h"
#include "Quillmoor/GameSave/DynamicBundlesSave.h"
#include "Quillmoor/GameSave/FacebookSave.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/InAppReviewSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/TutorialSave.h"
#include "Quillmoor/GameSave/VIPSave.h"
#include "Quillmoor/GameSave/VaultSave.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/InvitesAdvertisementPopupHandler.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"
#include "Quillmoor/Shop/ShopContentProviderController.h"
#include "Quillmoor/Teams/MarkTeamsCreateTutorialSeenCommand.h"
#include "Quillmoor/Teams/MarkTeamsIntroTutorialSeenCommand.h"
#include "Quillmoor/Teams/MarkTeamsLaunchTutorialSeenCommand.h"
#include "Quillmoor/Teams/MarkTeamsManagementTutorialSeenCommand.h"
#include "Quillmoor/Teams/MarkTeamsSearchTutorialSeenCommand.h"
#include "Quillmoor/Teams/MarkTeamsTeaserTutorialSeenCommand.h"
#include "Quillmoor/UserWise/UserWiseController.h"
#include "Support/MemorySaveController.h"
#include "Support/SaveSeeder.h"

namespace {

// The sessions played before the seeded run; none leaves the save without its metadata, as a first run.
// `firstSessionHoursAgo` < 0 leaves the first session's start unknown.
void SetSessions(Tarnwick::Quillmoor::GameSave::PlayerSave& save, int sessions, int firstSessionHoursAgo) {
    if (sessions <= 0) {
        return;
    }
    auto metadata = std::make_shared<Tarnwick::Quillmoor::GameSave::PlayerMetadataSave>();
    metadata->SetSessionCount(sessions);
    if (firstSessionHoursAgo >= 0) {
        metadata->SetFirstSessionStartTime(Platform::DateTime::UtcNow().AddHours(-firstSessionHoursAgo));
    }
    save.SetPlayerMetadataSave(metadata);
}

// The live-ops list's dynamic bundles as running and seen since `now`, their popup just shown.
std::shared_ptr<Tarnwick::Quillmoor::GameSave::DynamicBundlesSave> SeenDynamicBundles(
    Platform::DateTime now) {
    namespace Quill = Tarnwick::Quillmoor;
    // The live-ops SDK's configs as a start loads them.
    auto sdk = std::make_shared<Platform::Services::LiveOps::LocalLiveOpsSdk>();
    sdk->RemoteConfigsModule()->Load(Platform::Services::LiveOps::LocalLiveOpsSdk::ReadRemoteConfigs());
    const Quill::Shop::ShopContentProviderController listed(
        std::make_shared<Quill::UserWise::UserWiseController>(
            std::make_shared<Quill::Testing::MemorySaveController>(), std::move(sdk)));
    auto bundles = std::make_shared<Quill::GameSave::DynamicBundlesSave>();
    auto entries = std::make_shared<Quill::GameSave::DynamicBundlesSave::BundleList>();
    for (const auto& id : listed.GetBundleIdentifiers()) {
        auto entry = std::make_shared<Quill::DynamicBundles::DynamicBundleSave>();
        entry->SetIdentifier(id);
        entry->SetIsActive(true);
        entry->SetEndTime(now + Platform::TimeSpan::FromHours(2));
        entry->SetHasBeenSeen(true);
        entries->push_back(std::move(entry));
    }
    bundles->SetDynamicBundles(entries);
    bundles->SetLastDynamicBundlesPopupTime(now);
    return bundles;
}

// The preference in the form the game writes it when it queues the advertisement.
void MarkInvitesAdvertisementShown() {
    const auto later = Platform::DeviceClock::Get().UtcNow().AddDays(365);
    Platform::Engine::PlayerPrefs::SetString(Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::
                                                 InvitesAdvertisementPopupHandler::LastTimePopupDisplayedKey,
                                             "\"" + later.ToIsoString() + "\"");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR [SLOT=ID]...\n", argv[0]);
        return 2;
    }
    std::map<int, std::string> items;
    std::map<std::string, int> numbers;
    std::map<std::string, int> prefs;
    std::map<std::string, std::string> texts;
    std::set<int> bubbled;
    std::vector<std::string> gifts;
    std::vector<std::pair<std::string, int>> resources;
    // 0: none, 1: the collect tutorial, 2: both creator-material tutorials completed.
    int creatorTutorials = 0;
    std::string dailyChain;
    int dailyDone = 0;
    std::vector<std::string> backpack;
    int backpackSize = -1;
    // The player's town name, kept in the profile sub-save.
    std::string townName;
    bool legacy = false;
    // Completed unless a step is given.
    int tutorialStep = -1;
    bool tutorialGiven = false;
    int sessions = 1;
    int firstSessionHoursAgo = -1;
    // -2: a vault that ended now; -1: none; else the gems of a running vault.
    int vaultGems = -2;
    bool vipAdDue = false;
    bool reviewDue = false;
    bool vipEnded = false;
    bool bundleOfferDue = false;
    bool invitesAdDue = false;
    // The second tutorial's step; -1: the legacy one.
    int secondStep = -1;
    bool socialReminders = true;
    bool dynamicBundlesSeen = true;
    bool teamsTutorialsDone = true;
    bool teamsTutorialsGiven = false;
    for (int i = 2; i < argc; ++i) {
        const std::string entry = argv[i];
        const auto equals = entry.find('=');
        if (entry == "legacy") {
            legacy = true;
            continue;
        }
        if (entry == "vipad=due") {
            vipAdDue = true;
            continue;
        }
        if (entry == "review=due") {
            reviewDue = true;
            continue;
        }
        if (entry == "vip=ended") {
            vipEnded = true;
            continue;
        }
        if (entry == "social=new") {
            socialReminders = false;
            continue;
        }
        if (entry == "bundleoffer=due") {
            bundleOfferDue = true;
            continue;
        }
        if (entry == "invitesad=due") {
            invitesAdDue = true;
            continue;
        }
        if (entry == "dynamic=new") {
            dynamicBundlesSeen = false;
            continue;
        }
        if (entry == "teams-tutorials=done" || entry == "teams-tutorials=new") {
            teamsTutorialsDone = entry == "teams-tutorials=done";
            teamsTutorialsGiven = teamsTutorialsDone;
            continue;
        }
        if (entry.starts_with("vault=")) {
            const std::string value = entry.substr(6);
            char* end = nullptr;
            const long gems = value == "new" ? -1 : std::strtol(value.c_str(), &end, 10);
            if (value != "new" && (value.empty() || *end != '\0' || gems < 0 || gems > 9999999)) {
                std::fprintf(stderr, "not vault=new or vault=N with N of 0-9999999: %s\n", entry.c_str());
                return 2;
            }
            vaultGems = static_cast<int>(gems);
            continue;
        }
        if (entry.starts_with("tutorial=")) {
            tutorialGiven = true;
            if (entry == "tutorial=done") {
                tutorialStep = -1;
                continue;
            }
            char* end = nullptr;
            const long step = std::strtol(entry.c_str() + 9, &end, 10);
            if (end == entry.c_str() + 9 || *end != '\0' || step < 0 || step > 20) {
                std::fprintf(stderr, "not tutorial=done or tutorial=STEP with a step of 0-20: %s\n",
                             entry.c_str());
                return 2;
            }
            tutorialStep = static_cast<int>(step);
            continue;
        }
        if (entry.starts_with("tutorial2=")) {
            char* end = nullptr;
            const long step = std::strtol(entry.c_str() + 10, &end, 10);
            if (end == entry.c_str() + 10 || *end != '\0' || step < 0 || step > 16) {
                std::fprintf(stderr, "not tutorial2=STEP with a step of 0-16: %s\n", entry.c_str());
                return 2;
            }
            secondStep = static_cast<int>(step);
            tutorialGiven = true;
            tutorialStep = 0;
            continue;
        }
        if (entry.starts_with("text:") && equals != std::string::npos && equals > 5) {
            std::ifstream file(entry.substr(equals + 1), std::ios::binary);
            if (!file) {
                std::fprintf(stderr, "cannot read %s\n", entry.c_str() + equals + 1);
                return 2;
            }
            texts[entry.substr(5, equals - 5)] =
                std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            continue;
        }
        if (entry.starts_with("pref:") && equals != std::string::npos && equals > 5) {
            char* end = nullptr;
            const long value = std::strtol(entry.c_str() + equals + 1, &end, 10);
            if (end == entry.c_str() + equals + 1 || *end != '\0') {
                std::fprintf(stderr, "not pref:KEY=N: %s\n", entry.c_str());
                return 2;
            }
            prefs[entry.substr(5, equals - 5)] = static_cast<int>(value);
            continue;
        }
        if (entry.starts_with("firstsession=")) {
            char* end = nullptr;
            const long value = std::strtol(entry.c_str() + 13, &end, 10);
            if (end == entry.c_str() + 13 || *end != '\0' || value < 0 || value > 100000) {
                std::fprintf(stderr, "not firstsession=HOURS with HOURS of 0-100000: %s\n", entry.c_str());
                return 2;
            }
            firstSessionHoursAgo = static_cast<int>(value);
            continue;
        }
        if (entry.starts_with("sessions=")) {
            char* end = nullptr;
            const long value = std::strtol(entry.c_str() + 9, &end, 10);
            if (end == entry.c_str() + 9 || *end != '\0' || value < 0 || value > 100000) {
                std::fprintf(stderr, "not sessions=N with N of 0-100000: %s\n", entry.c_str());
                return 2;
            }
            sessions = static_cast<int>(value);
            continue;
        }
        if (entry.starts_with("resource=")) {
            const auto colon = entry.rfind(':');
            char* end = nullptr;
            const long value =
                colon == std::string::npos ? -1 : std::strtol(entry.c_str() + colon + 1, &end, 10);
            if (colon == std::string::npos || colon <= 9 || end == entry.c_str() + colon + 1 ||
                *end != '\0' || value < 0 || value > 9999999) {
                std::fprintf(stderr, "not resource=ID:N with N of 0-9999999: %s\n", entry.c_str());
                return 2;
            }
            resources.emplace_back(entry.substr(9, colon - 9), static_cast<int>(value));
            continue;
        }
        if (entry.starts_with("cmtutorial=")) {
            if (entry == "cmtutorial=collect") {
                creatorTutorials = 1;
            } else if (entry == "cmtutorial=both") {
                creatorTutorials = 2;
            } else {
                std::fprintf(stderr, "not cmtutorial=collect or cmtutorial=both: %s\n", entry.c_str());
                return 2;
            }
            continue;
        }
        if (entry.starts_with("daily=")) {
            const auto colon = entry.find(':');
            char* end = nullptr;
            const long done =
                colon == std::string::npos ? -1 : std::strtol(entry.c_str() + colon + 1, &end, 10);
            if (colon == std::string::npos || colon == 6 || end == entry.c_str() + colon + 1 ||
                *end != '\0' || done < 0 || done > 20) {
                std::fprintf(stderr, "not daily=ID:COUNT with a count of 0-20: %s\n", entry.c_str());
                return 2;
            }
            dailyChain = entry.substr(6, colon - 6);
            dailyDone = static_cast<int>(done);
            continue;
        }
        if (entry.starts_with("gifts=")) {
            std::stringstream list(entry.substr(6));
            for (std::string id; std::getline(list, id, ',');) {
                if (!id.empty()) {
                    gifts.push_back(id);
                }
            }
            continue;
        }
        if (entry.starts_with("backpack=")) {
            std::stringstream list(entry.substr(9));
            for (std::string id; std::getline(list, id, ',');) {
                if (!id.empty()) {
                    backpack.push_back(id);
                }
            }
            continue;
        }
        if (entry.starts_with("town=")) {
            townName = entry.substr(5);
            continue;
        }
        if (entry.starts_with("backpacksize=")) {
            char* end = nullptr;
            const long size = std::strtol(entry.c_str() + 13, &end, 10);
            if (end == entry.c_str() + 13 || *end != '\0' || size < 0 || size > 100) {
                std::fprintf(stderr, "not backpacksize=N of 0-100: %s\n", entry.c_str());
                return 2;
            }
            backpackSize = static_cast<int>(size);
            continue;
        }
        if (const auto key = entry.substr(0, equals);
            equals != std::string::npos &&
            (key == "level" || key == "areas" || key == "coins" || key == "gems" || key == "energy" ||
             key == "maxenergy" || key == "experience")) {
            // Balances reach the seven digits the header shows; a level or an area count stays small.
            const long most = key == "level" || key == "areas" ? 1000 : 9999999;
            char* end = nullptr;
            const long value = std::strtol(entry.c_str() + equals + 1, &end, 10);
            if (end == entry.c_str() + equals + 1 || *end != '\0' || value < 0 || value > most) {
                std::fprintf(stderr, "not a number of 0-%ld: %s\n", most, entry.c_str());
                return 2;
            }
            numbers[key] = static_cast<int>(value);
            continue;
        }
        char* end = nullptr;
        const long slot = equals == std::string::npos ? -1 : std::strtol(entry.c_str(), &end, 10);
        if (equals == std::string::npos || end != entry.c_str() + equals || slot < 0 || slot > 125) {
            std::fprintf(stderr, "not SLOT=ID with a slot of 0-125: %s\n", entry.c_str());
            return 2;
        }
        std::string id = entry.substr(equals + 1);
        if (id.ends_with("+bubble")) {
            id.resize(id.size() - 6 - 1);
            bubbled.insert(static_cast<int>(slot));
        }
        items[static_cast<int>(slot)] = id;
    }
    try {
        if (legacy) {
            Platform::Engine::ApplicationOptions options;
            options.dataDir = argv[1];
            options.headless = true;
            options.logToFile = false;
            const Platform::Engine::Application application(options);
            for (const auto& [key, value] : prefs) {
                Platform::Engine::PlayerPrefs::SetInt(key, value);
            }
            for (const auto& [key, value] : texts) {
                Platform::Engine::PlayerPrefs::SetString(key, value);
            }
            Platform::Engine::PlayerPrefs::Save();
            return 0;
        }
        auto tutorial = std::make_shared<Tarnwick::Quillmoor::GameSave::TutorialSave>();
        tutorial->SetIsCompleted(tutorialStep < 0);
        tutorial->SetTutorialStep(std::max(tutorialStep, 0));
        if (tutorialGiven && tutorialStep < 0 && items.empty() && numbers.empty() && gifts.empty() &&
            resources.empty() && creatorTutorials == 0 && backpack.empty() && backpackSize < 0 &&
            !teamsTutorialsGiven) {
            // A first start after all: no board and no initialised player, only the finished tutorial.
            auto save = std::make_shared<Tarnwick::Quillmoor::GameSave::PlayerSave>();
            save->SetTutorialSave(tutorial);
            SetSessions(*save, sessions, firstSessionHoursAgo);
            Platform::Engine::ApplicationOptions options;
            options.dataDir = argv[1];
            options.headless = true;
            options.logToFile = false;
            const Platform::Engine::Application application(options);
            Tarnwick::Quillmoor::GameSave::Serialization::PlayerSaveDeviceStorageController storage;
            storage.SetPlayerSave(save);
            for (const auto& [key, value] : prefs) {
                Platform::Engine::PlayerPrefs::SetInt(key, value);
            }
            if (!invitesAdDue) {
                MarkInvitesAdvertisementShown();
            }
            Platform::Engine::PlayerPrefs::Save();
            return 0;
        }
        auto save = Platform::Testing::SaveSeeder::WithBoard(items);
        save->SetTutorialSave(tutorial);
        SetSessions(*save, sessions, firstSessionHoursAgo);
        // A tutorial seeded past a claim has that claim's task completed and the next one under way, as
        // play leaves them; a start would otherwise take the tutorial back to the claim.
        struct Claim {
            int step;
            const char* completed;
            const char* next;
        };
        const std::vector<Claim> legacyClaims = {{7, "TildaRenovates1", "TildaRenovates2"},
                                                 {12, "TildaRenovates2", "TildaRenovates3"},
                                                 {15, "TildaRenovates3", "TildaRenovates4"}};
        // The second tutorial's claims, as play leaves them: the third task unlocks Bram's first.
        const std::vector<Claim> secondClaims = {{6, "NewTildaRenovates1", "NewTildaRenovates2"},
                                                 {10, "NewTildaRenovates2", "NewTildaRenovates3"},
                                                 {12, "NewTildaRenovates3", "BramBakes1"}};
        if (secondStep >= 0) {
            auto part = std::make_shared<Tarnwick::Quillmoor::GameSave::TutorialSave::NewTutorialSave>();
            part->SetIsStarted(true);
            part->SetStepIndex(secondStep);
            tutorial->SetNewTildaRenovatesTutorialSave(part);
            // Accepted by its first start.
            Tarnwick::Quillmoor::GameSave::General::Commands::Task::AcceptTaskChainCommand accept(
                "NewTildaRenovates");
            static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(accept).Execute(*save);
        }
        for (const auto& claim : secondStep >= 0 ? secondClaims : legacyClaims) {
            if ((secondStep >= 0 ? secondStep : tutorialStep) >= claim.step) {
                namespace Commands = Tarnwick::Quillmoor::GameSave::General::Commands::Task;
                Commands::CompleteTaskCommand complete(claim.completed);
                // A claimed task is no longer under way.
                Commands::DiscardTaskCommand done(claim.completed);
                Commands::StartTaskCommand start(claim.next);
                static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(complete).Execute(*save);
                static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(done).Execute(*save);
                static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(start).Execute(*save);
            }
        }
        if (!dailyChain.empty()) {
            namespace Commands = Tarnwick::Quillmoor::GameSave::General::Commands::Task;
            namespace Dailies = Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks;
            auto model = std::make_shared<Dailies::DailyTaskChainModel>(
                dailyChain,
                Dailies::DailyTaskAggregate::EndOfDay(Platform::DeviceClock::Get().UtcNow().ToLocalTime()));
            model->SetCompletedTaskCount(dailyDone);
            model->SetHasMigratedEndTimeToDeadline(true);
            Commands::StartDailyTaskChainCommand chain(model);
            Commands::AcceptTaskChainCommand accept(dailyChain);
            static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(chain).Execute(*save);
            static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(accept).Execute(*save);
            for (int done = 1; done <= dailyDone; ++done) {
                Commands::StartTaskCommand start(dailyChain + std::to_string(done));
                Commands::CompleteTaskCommand complete(dailyChain + std::to_string(done));
                static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(start).Execute(*save);
                static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(complete).Execute(*save);
            }
            Commands::StartTaskCommand next(dailyChain + std::to_string(dailyDone + 1));
            static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(next).Execute(*save);
        }
        for (const int slot : bubbled) {
            auto& record =
                *save->BoardSave().GetOrElse(nullptr)->BoardItems()[static_cast<std::size_t>(slot)];
            record.bubble = true;
            record.bubbleReason = Tarnwick::Quillmoor::Board::BubbleReason::Merge;
            record.refillTime = Platform::DeviceClock::Get().UtcNow();
        }
        if (!gifts.empty()) {
            auto box = std::make_shared<Tarnwick::Quillmoor::GameSave::GiftBoxSave>();
            box->ItemIDs() = gifts;
            save->SetGiftBoxSave(box);
        }
        if (!backpack.empty() || backpackSize >= 0) {
            auto stored = std::make_shared<Tarnwick::Quillmoor::Backpack::BackpackSave>();
            stored->SetBackpackSize(backpackSize >= 0 ? backpackSize : 2);
            for (const auto& id : backpack) {
                auto record = std::make_shared<Tarnwick::Quillmoor::Board::ItemDataVariables>();
                record->itemDataName = id;
                stored->BackpackItems().push_back(std::move(record));
            }
            save->SetBackpackSave(stored);
        }
        if (numbers.contains("level") || numbers.contains("coins") || numbers.contains("gems") ||
            numbers.contains("energy") || numbers.contains("maxenergy") || numbers.contains("experience")) {
            auto general = save->GeneralSave().GetOrElse(nullptr);
            if (!general) {
                general = std::make_shared<Tarnwick::Quillmoor::GameSave::GeneralSave>();
            }
            if (const auto level = numbers.find("level"); level != numbers.end()) {
                general->SetLevel(level->second);
            }
            if (const auto coins = numbers.find("coins"); coins != numbers.end()) {
                general->SetCoins(coins->second);
            }
            if (const auto gems = numbers.find("gems"); gems != numbers.end()) {
                general->SetGems(gems->second);
            }
            if (const auto energy = numbers.find("energy"); energy != numbers.end()) {
                general->SetEnergy(energy->second);
            }
            if (const auto maxEnergy = numbers.find("maxenergy"); maxEnergy != numbers.end()) {
                general->SetMaxEnergy(maxEnergy->second);
            }
            if (const auto experience = numbers.find("experience"); experience != numbers.end()) {
                general->SetExperience(experience->second);
            }
            save->SetGeneralSave(general);
        }
        if (!townName.empty()) {
            auto profile = std::make_shared<Tarnwick::Quillmoor::GameSave::PlayerProfileSave>();
            profile->SetTownName(townName);
            save->SetPlayerProfileSave(profile);
        }
        {
            namespace Commands = Tarnwick::Quillmoor::GameSave::General::Commands;
            for (const auto& [id, amount] : resources) {
                Commands::PlayerResources::AddPlayerResourcesCommand add(id, amount);
                static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(add).Execute(*save);
            }
            if (creatorTutorials >= 1) {
                Commands::CreatorMaterial::CompleteCreatorCollectTutorialCommand collect;
                static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(collect).Execute(*save);
            }
            if (creatorTutorials >= 2) {
                Commands::CreatorMaterial::CompleteCreatorUpgradeTutorialCommand upgrade;
                static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(upgrade).Execute(*save);
            }
        }
        if (const auto areas = numbers.find("areas"); areas != numbers.end()) {
            save->BoardSave().GetOrElse(nullptr)->SetAreasOpened(areas->second);
        }
        if (vaultGems != -1) {
            const Platform::DateTime now = Platform::DeviceClock::Get().UtcNow();
            auto vault = std::make_shared<Tarnwick::Quillmoor::Vault::VaultSave>();
            vault->SetStartTime(now);
            if (vaultGems == -2) {
                vault->SetEndTime(now);
            } else {
                vault->SetCollectedAmount(vaultGems);
                vault->SetHasSeenVaultPopup(true);
            }
            save->SetVaultSave(vault);
        }
        if (!vipAdDue || vipEnded) {
            const Platform::DateTime now = Platform::DeviceClock::Get().UtcNow();
            auto vip = std::make_shared<Tarnwick::Quillmoor::VIP::VIPSave>();
            if (!vipAdDue) {
                vip->SetAdvertisementLastSeenTime(now);
            }
            if (vipEnded) {
                const Platform::DateTime expiry = now - Platform::TimeSpan::FromHours(1);
                vip->SetStartTime(expiry - Platform::TimeSpan::FromDays(7));
                vip->SetExpiryTime(expiry);
                vip->SetHasSeenEndUI(false);
            }
            save->SetVIPSave(vip);
        }
        if (!reviewDue) {
            auto review = std::make_shared<Tarnwick::Quillmoor::InAppReview::InAppReviewSave>();
            review->SetFlowLastSeen(Platform::DeviceClock::Get().UtcNow());
            review->SetCooldownType(Tarnwick::Quillmoor::InAppReview::InAppReviewCooldownType::Short);
            save->SetInAppReviewSave(review);
        }
        if (socialReminders) {
            auto social = std::make_shared<Tarnwick::Quillmoor::GameSave::FacebookSave>();
            social->SetLogInReminderShownCount(2);
            social->SetLastShownLogInReminderUtcTime(Platform::DeviceClock::Get().UtcNow());
            save->SetFacebookSave(social);
        }
        if (!bundleOfferDue) {
            Tarnwick::Quillmoor::GameSave::General::Commands::Shop::MarkConversionOfferDisplayed shown(
                Platform::DeviceClock::Get().UtcNow());
            static_cast<Tarnwick::Quillmoor::GameSave::IGameSaveCommand&>(shown).Execute(*save);
        }
        if (teamsTutorialsDone) {
            namespace Teams = Tarnwick::Quillmoor::Teams;
            Teams::MarkTeamsTeaserTutorialSeenCommand teaser;
            Teams::MarkTeamsLaunchTutorialSeenCommand launch;
            Teams::MarkTeamsIntroTutorialSeenCommand intro;
            Teams::MarkTeamsSearchTutorialSeenCommand search;
            Teams::MarkTeamsCreateTutorialSeenCommand create;
            Teams::MarkTeamsManagementTutorialSeenCommand management;
            for (Tarnwick::Quillmoor::GameSave::IGameSaveCommand* seen :
                 std::initializer_list<Tarnwick::Quillmoor::GameSave::IGameSaveCommand*>{
                     &teaser, &launch, &intro, &search, &create, &management}) {
                seen->Execute(*save);
            }
        }
        if (const auto level = numbers.find("level");
            dynamicBundlesSeen && level != numbers.end() && level->second >= 9) {
            save->SetDynamicBundlesSave(SeenDynamicBundles(Platform::DeviceClock::Get().UtcNow()));
        }
        Platform::Testing::SaveSeeder::Seed(argv[1], save, [&prefs, invitesAdDue] {
            for (const auto& [key, value] : prefs) {
                Platform::Engine::PlayerPrefs::SetInt(key, value);
            }
            if (!invitesAdDue) {
                MarkInvitesAdvertisementShown();
            }
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seeding failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
