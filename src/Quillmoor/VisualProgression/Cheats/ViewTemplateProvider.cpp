/*
 * Links one control kind to its view template: Initialize enters this object in the shared
 * template registry, Dispose takes it out again, and in between Get serves the template on
 * request.
 */
#include "Quillmoor/VisualProgression/Cheats/ViewTemplateProvider.h"

#include <utility>

#include "Platform/Engine/Resources.h"
#include "Quillmoor/VisualProgression/Cheats/VisualProgressionDebugControlView.h"

namespace Tarnwick::Quillmoor::VisualProgression {

ViewTemplateProvider::ViewTemplateProvider(
    std::shared_ptr<DebugSystem::IDebugControlViewTemplateProvider> provider)
    : provider(std::move(provider)) {}

Platform::Engine::GameObject* ViewTemplateProvider::Get(
    DebugSystem::DebugControlKindTag<IVisualProgressionDebugControl> /*kind*/) {
    // The path resolves because the installer calls RegisterTemplate with the same constant before
    // it binds this class.
    return Platform::Engine::Resources::LoadTemplate(VisualProgressionDebugControlView::TemplatePath);
}

void ViewTemplateProvider::Initialize() {
    provider->Register<IVisualProgressionDebugControl>(*this);
}

void ViewTemplateProvider::Dispose() {
    provider->Unregister<IVisualProgressionDebugControl>(*this);
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
