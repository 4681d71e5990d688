/*
 * Puts the analytics services together in the container. The dispatcher is bound first, then
 * wrapped in its buffer, and the providers follow.
 */
#include "Quillmoor/Analytics/AnalyticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/AnalyticsController.h"
#include "Quillmoor/Analytics/AnalyticsControllerBuffer.h"
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerAnalyticsInstaller.h"
#include "Quillmoor/Analytics/AppsFlyer/IAppsFlyerController.h"
#include "Quillmoor/Analytics/Engine/EngineAnalyticsInstaller.h"
#include "Quillmoor/Analytics/Facebook/FacebookAnalyticsInstaller.h"
#include "Quillmoor/Analytics/Facebook/IFacebookAnalyticsController.h"
#include "Quillmoor/Analytics/Google/GoogleAnalyticsInstaller.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Analytics/UserWise/UserWiseAnalyticsInstaller.h"
#include "Quillmoor/UI/Core/UIAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {

void AnalyticsInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<AnalyticsController>().AsSingle();
    // Wraps the binding made just above, so it has to come after it. Consumers get the buffer, and
    // the buffer gets the dispatcher.
    container.Decorate<IAnalyticsController>().With<AnalyticsControllerBuffer>();
    container.BindInterfacesTo<UI::UIAnalyticsController>().AsSingle();
    // The order of these installs matters: handlers of the same event run in binding order, so
    // moving a line changes which provider gets it first.
    container.Install<Engine::EngineAnalyticsInstaller>();
    container.Install<Google::GoogleAnalyticsInstaller>();
    container.Install<Facebook::FacebookAnalyticsInstaller>();
    container.Install<AppsFlyer::AppsFlyerAnalyticsInstaller>();
    container.Install<UserWise::UserWiseAnalyticsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Analytics
