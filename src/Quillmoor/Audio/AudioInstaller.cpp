/*
 * Binds the audio service and its dump command, making the service from a template rather than by
 * its constructor. The container calls CreateAudioController, which copies the template, finds the
 * controller on the copy and injects it.
 */
#include "Quillmoor/Audio/AudioInstaller.h"

#include <stdexcept>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Quillmoor/Audio/AudioController.h"
#include "Quillmoor/Audio/AudioDumpCommand.h"
#include "Quillmoor/Audio/AudioTemplate.h"

namespace Tarnwick::Quillmoor::Audio {

void AudioInstaller::InstallBindings(Platform::Di::Container& container) {
    // Must happen before the service is made: CreateAudioController throws when the template can't
    // be loaded.
    AudioTemplate::Register();
    container.BindInterfacesAndSelfTo<AudioController>().FromMethod(&CreateAudioController).AsSingle();
    container.BindInterfacesTo<AudioDumpCommand>().AsSingle();
}

std::shared_ptr<AudioController> AudioInstaller::CreateAudioController(
    const Platform::Di::InjectContext& context) {
    const auto* original = Platform::Engine::Resources::LoadTemplate(AudioTemplate::Path);
    if (original == nullptr) {
        throw std::runtime_error(std::string("No template \"") + AudioTemplate::Path + "\"");
    }
    auto* copy = Platform::Engine::Object::Instantiate(*original);
    copy->SetName(original->Name());
    auto* controller = copy->GetComponent<AudioController>();
    if (controller == nullptr) {
        // Without this the useless copy would stay behind after the throw.
        Platform::Engine::Object::DestroyImmediate(copy);
        throw std::runtime_error(std::string("The \"") + AudioTemplate::Path +
                                 "\" template holds no AudioController");
    }
    context.container->Inject(*controller);
    // The controller is a component of the copy and lives as long as that object, so the
    // shared_ptr must not delete it.
    return Platform::Di::NonOwning(controller);
}

}  // namespace Tarnwick::Quillmoor::Audio
