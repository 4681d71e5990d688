/*
 * Builds the hidden, persistent object that carries the mediator. Each call makes another one, as
 * no earlier object is looked up, so the single instance depends on the AsSingle binding in
 * PlayerLoopInstaller.
 */
#include "Quillmoor/PlayerLoop/EngineEventMediatorFactory.h"

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/HideFlags.h"
#include "Quillmoor/PlayerLoop/EngineEventMediator.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

std::shared_ptr<EngineEventMediator> EngineEventMediatorFactory::Create() const {
    auto* gameObject = Platform::Engine::GameObject::Create("EngineEventMediator");
    Platform::Engine::Object::DontDestroyOnLoad(gameObject);
    // Adds the flag with OR so that flags already set stay.
    gameObject->SetHideFlags(gameObject->GetHideFlags() | Platform::Engine::HideFlags::HideInHierarchy);
    auto& mediator = gameObject->AddComponent<EngineEventMediator>();
    return Platform::Di::NonOwning(&mediator);
}

}  // namespace Tarnwick::Quillmoor::PlayerLoop
