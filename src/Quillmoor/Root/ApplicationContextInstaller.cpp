/*
 * Builds the application context's bindings from a single static table of named steps. Some rows
 * bind a type or declare a signal directly, while others hand over to another installer through
 * the Install template. InstallBindings walks the table from top to bottom on the container it is
 * given and, after each row, tells the optional observer what has just run. The table is shared by
 * all instances and the observer belongs to one instance, so watching an install never changes
 * what is installed.
 */
#include "Quillmoor/Root/ApplicationContextInstaller.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Quillmoor/Advertisement/AdvertisementInstaller.h"
#include "Quillmoor/Analytics/AnalyticsInstaller.h"
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerInstaller.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/BuildPipeline/BuildPipelineInstaller.h"
#include "Quillmoor/Cheats/ApplicationCheatsInstaller.h"
#include "Quillmoor/ContentDelivery/ContentDeliveryInstaller.h"
#include "Quillmoor/DeepLinking/DeepLinkingInstaller.h"
#include "Quillmoor/Diagnostics/CrashlyticsInstaller.h"
#include "Quillmoor/Diagnostics/DiagnosticsInstaller.h"
#include "Quillmoor/Facebook/FacebookInstaller.h"
#include "Quillmoor/Firebase/FirebaseInstaller.h"
#include "Quillmoor/FirebaseCloudMessaging/FirebaseCloudMessagingInstaller.h"
#include "Quillmoor/GameSave/GameSaveInstaller.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Messaging/MessagingInstaller.h"
#include "Quillmoor/Migration/MigrationInstaller.h"
#include "Quillmoor/OnlinePlay/Authentication/AuthenticationInstaller.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationInstaller.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkingInstaller.h"
#include "Quillmoor/OnlinePlay/OnlinePlayInstaller.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/RemoteConfigInstaller.h"
#include "Quillmoor/PlayerLoop/IFocusChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/PlayerLoopInstaller.h"
#include "Quillmoor/PlayerResources/PlayerResourcesInstaller.h"
#include "Quillmoor/Privacy/ATT/ATTInstaller.h"
#include "Quillmoor/Privacy/PrivacyInstaller.h"
#include "Quillmoor/Root/ApplicationAnalyticsController.h"
#include "Quillmoor/Root/ApplicationSessionInfo.h"
#include "Quillmoor/Root/OnApplicationStartSignal.h"
#include "Quillmoor/Social/GetSocial/GetSocialInstaller.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/TimeInstaller.h"
#include "Quillmoor/UI/Common/Samples/UiSampleInstaller.h"
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonInstaller.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/Core/UIRootInstaller.h"
#include "Quillmoor/UIBlock/UIBlockInstaller.h"
#include "Quillmoor/UserWise/UserWiseInstaller.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

using Platform::Di::Container;

// Turns an installer type into an ordinary function whose address fits Row::install. Each
// instantiation is a function of its own, so a row needs no captured state to know which installer
// it runs.
template <class TInstaller>
void Install(Container& container) {
    container.Install<TInstaller>();
}

}  // namespace

// Takes the observer by value and moves it in, so a temporary is not copied. An empty function
// behaves like the default constructor: InstallBindings installs the same rows and tells nobody.
ApplicationContextInstaller::ApplicationContextInstaller(RowObserver observer)
    : observer_(std::move(observer)) {}

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept. Row::install is a plain function pointer, which a lambda converts to only when it
// captures nothing; a row that captured a variable would not compile. Row names are views of
// string literals, so they do not dangle; a name built at run time would need an owner of its own.
const std::vector<ApplicationContextInstaller::Row>& ApplicationContextInstaller::Rows() {
    // The signal bus comes after the rows that declare signals: declarations belong to the container, and
    // the bus reads them when a signal is fired or subscribed.
    static const std::vector<Row> rows{
        {"ApplicationSessionInfo",
         [](Container& container) { container.BindInterfacesTo<ApplicationSessionInfo>().AsSingle(); }},
        {"ApplicationAnalyticsController",
         [](Container& container) {
             container.BindInterfacesTo<ApplicationAnalyticsController>().AsSingle();
         }},
        {"UIController",
         [](Container& container) {
             // NonLazy asks for the controller to be created without waiting for a first request.
             // ContextObject resolves such roots only after the whole install action has returned,
             // so the factory runs when the later rows have bound their parts too.
             container.Bind<UI::UIController>().FromFactory<UI::UIController::Factory>().AsSingle().NonLazy();
         }},
        {"OnApplicationStartSignal",
         [](Container& container) { container.DeclareSignal<OnApplicationStartSignal>(); }},
        {"PlayerResourcesInstaller", &Install<PlayerResources::PlayerResourcesInstaller>},
        {"AdvertisementInstaller", &Install<Advertisement::AdvertisementInstaller>},
        {"AnalyticsInstaller", &Install<Analytics::AnalyticsInstaller>},
        {"AndroidBackButtonInstaller", &Install<AndroidBackButton::AndroidBackButtonInstaller>},
        {"AuthenticationInstaller", &Install<Authentication::AuthenticationInstaller>},
        {"AppsFlyerInstaller", &Install<Analytics::AppsFlyer::AppsFlyerInstaller>},
        {"ATTInstaller", &Install<Privacy::ATT::ATTInstaller>},
        {"BuildPipelineInstaller", &Install<BuildPipeline::Runtime::BuildPipelineInstaller>},
        {"ConfigurationInstaller", &Install<OnlinePlay::ConfigurationInstaller>},
        {"ContentDeliveryInstaller", &Install<ContentDelivery::ContentDeliveryInstaller>},
        {"CrashlyticsInstaller", &Install<Diagnostics::CrashlyticsInstaller>},
        {"DeepLinkingInstaller", &Install<DeepLinking::DeepLinkingInstaller>},
        {"DiagnosticsInstaller", &Install<Diagnostics::DiagnosticsInstaller>},
        {"FacebookInstaller", &Install<Facebook::FacebookInstaller>},
        {"FirebaseCloudMessagingInstaller",
         &Install<FirebaseCloudMessaging::FirebaseCloudMessagingInstaller>},
        {"FirebaseInstaller", &Install<FirebaseInstaller>},
        {"GameSaveInstaller", &Install<GameSave::GameSaveInstaller>},
        {"GetSocialInstaller", &Install<Social::GetSocialInstaller>},
        {"MessagingInstaller", &Install<Messaging::MessagingInstaller>},
        {"MigrationInstaller", &Install<Migration::MigrationInstaller>},
        {"NetworkingInstaller", &Install<Networking::NetworkingInstaller>},
        {"OnlinePlayInstaller", &Install<OnlinePlay::OnlinePlayInstaller>},
        {"PlayerLoopInstaller", &Install<PlayerLoop::PlayerLoopInstaller>},
        {"PrivacyInstaller", &Install<Privacy::PrivacyInstaller>},
        {"RemoteConfigInstaller", &Install<OnlinePlay::RemoteConfigInstaller>},
        {"SignalBusInstaller", &Install<Platform::Di::SignalBusInstaller>},
        {"TimeInstaller", &Install<Tarnwick::Time::TimeInstaller>},
        {"UIBlockInstaller", &Install<UIBlock::UIBlockInstaller>},
        {"UIRootInstaller",
         [](Container& container) {
             // Two installers share this row, so they count as one number and the observer hears
             // of them once, after both have run.
             container.Install<Tarnwick::UI::UIRootInstaller>();
             // The developer's sample of the UI kit opens through the screen controller bound here.
             container.Install<UI::Samples::UiSampleInstaller>();
         }},
        {"UserWiseInstaller", &Install<UserWise::UserWiseInstaller>},
        {"ApplicationCheatsInstaller", &Install<Cheats::ApplicationCheatsInstaller>},
    };
    return rows;
}

// Nothing is caught here: an exception from a row or from the observer ends the walk, the later
// rows do not run, and this method does not undo what earlier rows have bound.
void ApplicationContextInstaller::InstallBindings(Container& container) {
    int number = 0;
    for (const auto& row : Rows()) {
        row.install(container);
        // Raised after the row has run and before the observer is told, which makes the numbers
        // 1-based: ApplicationSessionInfo is reported as 1 and UIController as 3.
        ++number;
        // Calling an empty std::function throws std::bad_function_call, so a default-constructed
        // installer depends on this check.
        if (observer_) {
            observer_(number, row.name, container);
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Root
