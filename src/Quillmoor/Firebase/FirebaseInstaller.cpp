/*
 * Wires Firebase into the container. The initializer needs the app, the app's factory needs the
 * options, and the options come from the bundled file. The two identity signals are routed into
 * the shared client model, which connects the initializer to the readers of that model.
 */
#include "Quillmoor/Firebase/FirebaseInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Services/Firebase/AppOptions.h"
#include "Platform/Services/Firebase/FirebaseApp.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Quillmoor/Diagnostics/CrashlyticsInfoProvider.h"
#include "Quillmoor/Firebase/FirebaseAppFactory.h"
#include "Quillmoor/Firebase/FirebaseAppUtility.h"
#include "Quillmoor/Firebase/FirebaseClientModel.h"
#include "Quillmoor/Firebase/FirebaseIdReceivedSignal.h"
#include "Quillmoor/Firebase/FirebaseInitializer.h"
#include "Quillmoor/Firebase/FirebaseInstallationAuthTokenReceivedSignal.h"

namespace Tarnwick::Quillmoor {

namespace Firebase = Platform::Services::Firebase;

void FirebaseInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<FirebaseInitializer>().AsSingle();
    // The initializer changes settings through the same DefaultInstance call, so injected users
    // see the object it configured.
    container.Bind<Firebase::FirebaseRemoteConfig>()
        .FromMethod([] { return Firebase::FirebaseRemoteConfig::DefaultInstance(); })
        .AsSingle();
    container.Bind<FirebaseClientModel>().AsSingle();

    container.DeclareSignal<FirebaseIdReceivedSignal>();
    container.DeclareSignal<FirebaseInstallationAuthTokenReceivedSignal>();
    // FromResolve takes the model from the container, which is the single one bound above; a
    // separate model would receive the id where no reader looks.
    container.BindSignal<FirebaseIdReceivedSignal>()
        .ToMethod<FirebaseClientModel>(
            [](FirebaseClientModel& model, const FirebaseIdReceivedSignal& signal) {
                model.SetFirebaseAnalyticsInstanceId(signal.Id());
            })
        .FromResolve();
    container.BindSignal<FirebaseInstallationAuthTokenReceivedSignal>()
        .ToMethod<FirebaseClientModel>(
            [](FirebaseClientModel& model, const FirebaseInstallationAuthTokenReceivedSignal& signal) {
                model.SetFISAuthenticationTokenId(signal.Id());
            })
        .FromResolve();

    container.Bind<Firebase::FirebaseApp>().FromFactory<FirebaseAppFactory>().AsSingle();
    // A missing or malformed file yields empty options, not an exception, so the factory still
    // receives an object to dereference.
    container.Bind<Firebase::AppOptions>()
        .FromMethod([] { return FirebaseAppUtility::GetAppOptions(); })
        .AsSingle();
}

}  // namespace Tarnwick::Quillmoor
