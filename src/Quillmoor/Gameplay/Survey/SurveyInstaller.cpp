/*
 * Reads the survey's settings from the environment and, only when they are complete, binds the
 * survey's services, declares its completion signal and connects outside signals to the
 * controller. The settings come first because they decide everything else: an incomplete set
 * leaves the container untouched. Once installed, an application start and a resume each begin a
 * status check, and a redeem link goes to the controller's completion handler.
 */
#include "Quillmoor/Gameplay/Survey/SurveyInstaller.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBindingBuilder.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Services/Settings/SettingKey.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/Survey/Encrypter.h"
#include "Quillmoor/Gameplay/Survey/HexDecoder.h"
#include "Quillmoor/Gameplay/Survey/Signals.h"
#include "Quillmoor/Gameplay/Survey/SurveyAggregate.h"
#include "Quillmoor/Gameplay/Survey/SurveyController.h"
#include "Quillmoor/Gameplay/Survey/SurveyService.h"
#include "Quillmoor/Gameplay/Survey/SurveySettings.h"
#include "Quillmoor/PlayerLoop/Signals/OnApplicationStartSignal.h"
#include "Quillmoor/PlayerLoop/Signals/OnResume.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

void SurveyInstaller::InstallBindings(Platform::Di::Container& container) {
    auto settings = CreateSurveySettings();
    // Checked before the first Bind, so an incomplete deployment never leaves a half-bound survey
    // behind.
    if (!settings) {
        TWDebug::LogWarning(IncompleteMessage);
        return;
    }
    container.Bind<SurveyController>().AsSingle();
    container.Bind<SurveyService>().AsSingle();
    container.Bind<SurveyAggregate>().AsSingle();
    // Binds the very object checked above, so the services see the validated values. The move
    // leaves the local pointer null; don't use it after this line.
    container.Bind<SurveySettings>().FromInstance(std::move(settings));
    container.Bind<HexDecoder>().AsSingle();
    container.Bind<IEncrypter>().To<Encrypter>().AsSingle();
    DeclareSignals(container);
    BindSignals(container);
}

std::shared_ptr<SurveySettings> SurveyInstaller::CreateSurveySettings() {
    const auto read = [](const char* variable) {
        return Platform::Services::Settings::ReadSettingKeyFromEnvironment(variable).key;
    };
    std::string apiUri = read(ApiUriVariable);
    std::string baseUrl = read(BaseUrlVariable);
    std::string apiKey = read(ApiKeyVariable);
    std::string playerIdKey = read(PlayerIdKeyVariable);
    std::string rewardKey = read(RewardKeyVariable);
    // Key lengths must match exactly: 31 or 33 characters turn the survey off just as a missing
    // value does. One bad value rejects the whole set.
    if (apiUri.empty() || baseUrl.empty() || apiKey.empty() || playerIdKey.size() != Encrypter::KeySize ||
        rewardKey.size() != Encrypter::KeySize) {
        return nullptr;
    }
    // The API takes paths after the host; a trailing slash would double it.
    while (!apiUri.empty() && apiUri.back() == '/') {
        // Runs once per trailing slash, so "host//" becomes "host". The empty test in the loop
        // matters because back() on an empty string is undefined.
        apiUri.pop_back();
    }
    // Nearly all arguments are strings, so a swapped pair would still compile. Keep them in the
    // constructor's order, with the base URL last, after the count.
    return std::make_shared<SurveySettings>(std::move(apiUri), AppName, std::move(apiKey),
                                            std::move(playerIdKey), std::move(rewardKey),
                                            AdvertisementDisplayCount, std::move(baseUrl));
}

void SurveyInstaller::DeclareSignals(Platform::Di::Container& container) {
    container.DeclareSignal<Signals::SurveyCompleted>();
}

void SurveyInstaller::BindSignals(Platform::Di::Container& container) {
    // The redeem link needs its signal declared by the deep links; without it the link is simply off.
    if (container.IsSignalDeclared<DeepLinking::DeepLinks::SurveyRedeem>()) {
        container.BindSignal<DeepLinking::DeepLinks::SurveyRedeem>()
            .ToMethod<SurveyController>(
                [](SurveyController& controller, const DeepLinking::DeepLinks::SurveyRedeem& payload) {
                    controller.HandleSurveyCompleted(payload);
                })
            .FromResolve();
    }
    container.BindSignal<PlayerLoop::Signals::OnApplicationStartSignal>()
        .ToMethod<SurveyController>([](SurveyController& controller) {
            // The signal's method can't wait for a task, so the check is started and left to
            // finish by itself.
            Platform::Async::Forget(controller.CheckInProgressSurveysStatus());
        })
        .FromResolve();
    container.BindSignal<PlayerLoop::Signals::OnResume>()
        .ToMethod<SurveyController>([](SurveyController& controller) {
            // StartSurvey sends the player out to the browser, so the return to the game is a
            // moment when a completion may be waiting.
            Platform::Async::Forget(controller.CheckInProgressSurveysStatus());
        })
        .FromResolve();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
