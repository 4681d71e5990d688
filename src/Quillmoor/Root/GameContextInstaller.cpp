/*
 * Fills the game context's container by walking one static table of named rows and running each
 * row's install function in turn. Most rows only pass on to a feature's own installer through the
 * Install template; the few written as lambdas bind a type directly, or add a binding next to an
 * installer. Rows() owns the table and InstallBindings walks it, so the table's order is the
 * binding order. After each row an optional observer is told which row has just run. The table is
 * shared by all instances, and the observer is the only state an instance has.
 */
#include "Quillmoor/Root/GameContextInstaller.h"
#include "Quillmoor/Analytics/Google/GoogleCustomDefinitionBuilder.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Quillmoor/AccountManagement/AccountManagementInstaller.h"
#include "Quillmoor/ApplicationFlow/ApplicationFlowController.h"
#include "Quillmoor/Audio/AudioInstaller.h"
#include "Quillmoor/Backpack/BackpackInstaller.h"
#include "Quillmoor/Board/BoardInstaller.h"
#include "Quillmoor/Board/BubbleInstaller.h"
#include "Quillmoor/Bundle/BundleInstaller.h"
#include "Quillmoor/Cheats/DebugMenuInstaller.h"
#include "Quillmoor/Conversation/ConversationInstaller.h"
#include "Quillmoor/CreatorMaterial/CreatorMaterialInstaller.h"
#include "Quillmoor/DailyTasks/DailyTaskInstaller.h"
#include "Quillmoor/DailyTasks/DailyTaskViewInstaller.h"
#include "Quillmoor/DynamicBundles/DynamicBundleInstaller.h"
#include "Quillmoor/Events/EventsInstaller.h"
#include "Quillmoor/Events/EventsViewInstaller.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/FacebookLogInReward/FacebookLoginRewardInstaller.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/GameplayInstaller.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAdvertisementPopupInstaller.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialInstaller.h"
#include "Quillmoor/Gameplay/Tasks/TasksInstaller.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksViewInstaller.h"
#include "Quillmoor/Gifts/GiftsInstaller.h"
#include "Quillmoor/Haptics/HapticsInstaller.h"
#include "Quillmoor/Helpshift/HelpshiftInstaller.h"
#include "Quillmoor/IAP/IAPInstaller.h"
#include "Quillmoor/InAppReview/InAppReviewInstaller.h"
#include "Quillmoor/Items/ItemsInstaller.h"
#include "Quillmoor/Items/ViewDataProxyInstaller.h"
#include "Quillmoor/Localization/LocalizationInstaller.h"
#include "Quillmoor/Messaging/GameNotificationsInstaller.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInstaller.h"
#include "Quillmoor/PlayerProfile/PlayerProfileInstaller.h"
#include "Quillmoor/PlayerResources/PlayerEffectInstaller.h"
#include "Quillmoor/Root/FeatureStartupRunner.h"
#include "Quillmoor/Root/GameContextRestarter.h"
#include "Quillmoor/Root/IApplicationContextController.h"
#include "Quillmoor/Settings/SettingsInstaller.h"
#include "Quillmoor/Shop/ShopInstaller.h"
#include "Quillmoor/Social/SocialInstaller.h"
#include "Quillmoor/Teams/ITeamsStartupRunner.h"
#include "Quillmoor/Teams/TeamsInstaller.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Transaction/TransactionInstaller.h"
#include "Quillmoor/UI/Badges/BadgeInstaller.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Core/PopupTemplates.h"
#include "Quillmoor/UI/Core/PopupsController.h"
#include "Quillmoor/UI/OutOfResourcesPopupInstaller.h"
#include "Quillmoor/UI/ResourceHeader/ResourceHeaderInstaller.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureInstaller.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/Utilities/PerformanceOverlayInstaller.h"
#include "Quillmoor/VIP/VIPInstaller.h"
#include "Quillmoor/Vault/VaultInstaller.h"
#include "Quillmoor/VisualEffects/VisualEffectsInstaller.h"
#include "Quillmoor/VisualProgression/VisualProgressionInstaller.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

using Platform::Di::Container;
using Document = GameContextInstaller::Document;

// Adapts an installer type to the signature of Row::install, so a row can name it as a plain
// function pointer: &Install<Audio::AudioInstaller> is a function taking the container and the
// document. The document goes unused because an installer run this way is given nothing by its
// row; a row that has to bind something more needs a lambda.
template <class TInstaller>
void Install(Container& container, const Document& /*document*/) {
    container.Install<TInstaller>();
}

}  // namespace

// Takes the observer by value and moves it in, so a temporary is not copied. A default-constructed
// installer, or an empty function passed here, leaves observer_ empty, and InstallBindings then
// reports nothing.
GameContextInstaller::GameContextInstaller(RowObserver observer) : observer_(std::move(observer)) {}

// The table is a function-local static: it is built on the first call, only once even if threads
// race for it, and lives until the program exits, so the returned reference can be kept. Row names
// are string_views and do not own their text; a new row needs a name that lives as long, as these
// literals do.
const std::vector<GameContextInstaller::Row>& GameContextInstaller::Rows() {
    // A row's number is its position here counted from one: ApplicationFlowController is 1,
    // AudioInstaller is 6. Inserting a row shifts the number of each row after it, which matters
    // to an observer that goes by number and not by name.
    static const std::vector<Row> rows{
        {"ApplicationFlowController",
         [](Container& container, const Document&) {
             container.BindInterfacesTo<ApplicationFlow::ApplicationFlowController>().AsSingle();
         }},
        {"PlayerStateAggregate",
         [](Container& container, const Document&) {
             // Bound as the concrete class alone, unlike the row above, which binds interfaces:
             // users of this aggregate ask for the class itself.
             container.Bind<Tarnwick::Quillmoor::Common::PlayerStateAggregate>().AsSingle();
         }},
        {"PopupsController",
         [](Container& container, const Document&) {
             // A static call that leaves the container alone, made before the popups controller is
             // bound. It runs again with each InstallBindings call, so registering has to bear
             // repetition.
             UI::PopupTemplates::Register();
             container.BindInterfacesAndSelfTo<Tarnwick::UI::PopupsController>().AsSingle();
         }},
        {"GoogleCustomDefinitionBuilder",
         [](Container& container, const Document&) {
             // Built with the context, so it registers with the provider now and unregisters at teardown.
             container.BindInterfacesTo<Analytics::Google::GoogleCustomDefinitionBuilder>()
                 .AsSingle()
                 .NonLazy();
         }},
        {"AccountManagementInstaller",
         [](Container& container, const Document&) {
             // The restarter is a Root class behind an interface that account management declares.
             // The feature may not reach Root, so its installer cannot make this binding and the
             // row adds it.
             container.BindInterfacesTo<GameContextRestarter>().AsSingle();
             container.Install<AccountManagement::AccountManagementInstaller>();
         }},
        {"AudioInstaller", &Install<Audio::AudioInstaller>},
        {"BackpackInstaller", &Install<Backpack::BackpackInstaller>},
        {"BadgeInstaller", &Install<UI::Badges::BadgeInstaller>},
        {"BoardInstaller", &Install<Board::BoardInstaller>},
        {"BubbleInstaller", &Install<Board::BubbleInstaller>},
        {"BundleInstaller", &Install<Bundle::BundleInstaller>},
        {"ConversationInstaller", &Install<Conversation::ConversationInstaller>},
        {"CreatorMaterialInstaller", &Install<CreatorMaterial::CreatorMaterialInstaller>},
        {"GameNotificationsInstaller", &Install<Messaging::GameNotificationsInstaller>},
        {"GameplayInstaller", &Install<Gameplay::GameplayInstaller>},
        {"GiftsInstaller", &Install<Gifts::GiftsInstaller>},
        {"PerformanceOverlayInstaller", &Install<Utilities::PerformanceOverlayInstaller>},
        {"DailyTaskInstaller", &Install<DailyTasks::DailyTaskInstaller>},
        {"DailyTaskViewInstaller", &Install<DailyTasks::DailyTaskViewInstaller>},
        {"DynamicBundleInstaller", &Install<DynamicBundles::DynamicBundleInstaller>},
        {"EventsInstaller", &Install<Events::EventsInstaller>},
        {"EventsViewInstaller", &Install<Events::EventsViewInstaller>},
        {"FacebookLoginRewardInstaller", &Install<FacebookLogInReward::FacebookLoginRewardInstaller>},
        {"HapticsInstaller", &Install<Haptics::HapticsInstaller>},
        {"HelpshiftInstaller", &Install<Helpshift::HelpshiftInstaller>},
        {"IAPInstaller", &Install<IAP::IAPInstaller>},
        {"InAppReviewInstaller", &Install<InAppReview::InAppReviewInstaller>},
        {"IncentivizedInvitesAdvertisementPopupInstaller",
         &Install<Gameplay::IncentivizedInvites::IncentivizedInvitesAdvertisementPopupInstaller>},
        {"ItemsInstaller", &Install<Items::ItemsInstaller>},
        {"LocalizationInstaller", &Install<Localization::LocalizationInstaller>},
        {"OutOfResourcesPopupInstaller", &Install<UI::OutOfResourcesPopupInstaller>},
        {"PlayerEffectInstaller", &Install<PlayerResources::PlayerEffectInstaller>},
        {"PlayerProfileInstaller", &Install<PlayerProfile::PlayerProfileInstaller>},
        {"ResourceHeaderInstaller", &Install<UI::ResourceHeaderInstaller>},
        {"SaveFailureInstaller", &Install<UI::SaveFailureInstaller>},
        {"SettingsInstaller", &Install<Settings::SettingsInstaller>},
        {"ShopInstaller", &Install<Shop::ShopInstaller>},
        {"SocialInstaller", &Install<Social::SocialInstaller>},
        {"SpriteCatalogInstaller", &Install<UI::SpriteCatalogInstaller>},
        {"StoreLevelInstaller", &Install<PlayerLevel::StoreLevel::StoreLevelInstaller>},
        {"TasksInstaller", &Install<Gameplay::Tasks::TasksInstaller>},
        {"TasksViewInstaller", &Install<Gameplay::Tasks::UI::TasksViewInstaller>},
        {"TeamsInstaller",
         [](Container& container, const Document&) {
             container.Install<Teams::TeamsInstaller>();
             // Start-up runners register themselves with their context's controller, so one that
             // is never built never joins the start. NonLazy builds this one with the context,
             // though nothing need ask for it.
             container.BindInterfacesTo<Root::FeatureStartupRunner<Teams::ITeamsStartupRunner>>()
                 .AsSingle()
                 .NonLazy();
         }},
        {"TransactionInstaller", &Install<Transaction::TransactionInstaller>},
        {"TutorialInstaller", &Install<Gameplay::PromptTutorial::TutorialInstaller>},
        {"VaultInstaller", &Install<Vault::VaultInstaller>},
        {"ViewDataProxyInstaller", &Install<Items::ViewDataProxyInstaller>},
        {"VisualEffectsInstaller", &Install<VisualEffects::VisualEffectsInstaller>},
        {"VisualProgressionInstaller", &Install<VisualProgression::VisualProgressionInstaller>},
        {"VIPInstaller", &Install<VIP::VIPInstaller>},
        {"DebugMenuInstaller", &Install<Cheats::DebugMenuInstaller>},
    };
    return rows;
}

// Runs the rows one after another on the calling thread. An exception from a row or from the
// observer ends the loop at once: the bindings of earlier rows stay in the container and later
// rows do not run.
void GameContextInstaller::InstallBindings(Container& container) {
    // A default-constructed shared_ptr is null, not a pointer to an empty string, so a row must
    // not dereference it.
    const Document document;
    int number = 0;
    for (const auto& row : Rows()) {
        row.install(container, document);
        // Counted only after the row has returned, so a row that throws is not reported. If the
        // third row fails, the last report was number 2, PlayerStateAggregate.
        ++number;
        // Calling an empty std::function throws std::bad_function_call, so an installer without an
        // observer must skip the call.
        if (observer_) {
            // The observer gets the live container between two rows. Anything it resolves here can
            // rely only on what the rows up to this one have bound.
            observer_(number, row.name, container);
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Root
