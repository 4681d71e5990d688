/*
 * Enters one asset in the template registry for three control kinds and returns, for a given kind,
 * the game object of the view its setting refers to. Initialize and Dispose both work on the
 * registry that Inject stored, so injection has to come before Initialize.
 */
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewTemplateProvider.h"

#include <stdexcept>

#include "Platform/Engine/GameObject.h"

namespace Tarnwick::DebugSystem {

namespace {

template <class TView>
Platform::Engine::GameObject* ObjectOf(const Platform::Engine::ObjectRef<TView>& view) {
    // An empty setting becomes a null template, which the view factory reports as a missing one;
    // the test also keeps GetGameObject from being called on null.
    TView* found = view.Get();
    return found == nullptr ? nullptr : &found->GetGameObject();
}

}  // namespace

void DebugControlViewTemplateProvider::Initialize() {
    if (!provider_) {
        throw std::logic_error(
            "DebugControlViewTemplateProvider was not injected with the template registry");
    }
    provider_->Register<IButtonDebugControl>(*this);
    provider_->Register<IToggleDebugControl>(*this);
    provider_->Register<IRangeDebugControl>(*this);
}

void DebugControlViewTemplateProvider::Dispose() {
    // No error here, unlike in Initialize: without a registry nothing can have been registered, so
    // there is nothing to undo.
    if (!provider_) {
        return;
    }
    provider_->Unregister<IButtonDebugControl>(*this);
    provider_->Unregister<IToggleDebugControl>(*this);
    provider_->Unregister<IRangeDebugControl>(*this);
}

Platform::Engine::GameObject* DebugControlViewTemplateProvider::Get(
    DebugControlKindTag<IButtonDebugControl> /*kind*/) {
    return ObjectOf(buttonDebugControlViewTemplate);
}

Platform::Engine::GameObject* DebugControlViewTemplateProvider::Get(
    DebugControlKindTag<IToggleDebugControl> /*kind*/) {
    return ObjectOf(toggleDebugControlViewTemplate);
}

Platform::Engine::GameObject* DebugControlViewTemplateProvider::Get(
    DebugControlKindTag<IRangeDebugControl> /*kind*/) {
    return ObjectOf(rangeDebugControlViewTemplate);
}

}  // namespace Tarnwick::DebugSystem
