/*
 * Wires the debug menu into a dependency container. Installing first registers the code-made
 * resources, then binds factory methods that turn them into live objects: the canvas is cloned
 * from its template, and the controls list is found inside that same clone by resolving the canvas
 * from the container. Both presenters are components of scene objects, so the container gets
 * non-owning pointers to them, while the copied template asset is owned by its shared pointer.
 */
#include "Quillmoor/Cheats/DebugSystem/DebugUtilityViewInstaller.h"

#include <stdexcept>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Quillmoor/Cheats/DebugControlViewTemplateProvider.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewFactory.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewTemplateProvider.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlsPresenter.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlsPresenterInjector.h"
#include "Quillmoor/Cheats/DebugSystem/DebugUIPresenter.h"
#include "Quillmoor/Cheats/DebugSystem/DebugUtilityTemplates.h"

namespace Tarnwick::DebugSystem {

namespace {

// A new copy of the resource of type T at the path.
template <class T>
std::shared_ptr<T> CreateFromResource(std::string_view path) {
    const auto loaded = Platform::Engine::Resources::Load<T>(path);
    if (!loaded) {
        throw std::runtime_error("No resource \"" + std::string(path) + "\"");
    }
    // Copied so that a later injection writes to the copy and not to the object the resource
    // system handed out.
    return std::make_shared<T>(*loaded);
}

}  // namespace

void DebugUtilityViewInstaller::InstallBindings(Platform::Di::Container& container) {
    // Comes first because the factory methods below load by these paths and throw when nothing is
    // found there.
    DebugUtilityTemplates::Register();
    container.BindInterfacesTo<DebugControlViewFactory>().AsSingle();
    if (!container.HasBinding<IDebugControlViewTemplateProvider>()) {
        container.BindInterfacesAndSelfTo<Quillmoor::Cheats::DebugControlViewTemplateProvider>().AsSingle();
    }
    // The concrete type is bound beside its interfaces because LocateDebugControlsPresenter
    // resolves DebugUIPresenter itself.
    container.Bind<IDebugUIPresenter, Platform::IDisposable, DebugUIPresenter>()
        .FromMethod(&CreateDebugUtilityCanvas)
        .AsSingle()
        .NonLazy();
    container.Bind<DebugControlsPresenter>().FromMethod(&LocateDebugControlsPresenter).AsSingle();
    container.BindInterfacesTo<DebugControlViewTemplateProvider>()
        .FromMethod(&CreateDebugControlPresenterTemplateProvider)
        .AsSingle();
}

std::shared_ptr<DebugUIPresenter> DebugUtilityViewInstaller::CreateDebugUtilityCanvas(
    const Platform::Di::InjectContext& context) {
    const auto* original = Platform::Engine::Resources::LoadTemplate(DebugUtilityTemplates::CanvasPath);
    if (original == nullptr) {
        throw std::runtime_error("No template \"" + std::string(DebugUtilityTemplates::CanvasPath) + "\"");
    }
    auto* copy = Platform::Engine::Object::Instantiate(*original);
    Platform::Engine::Object::DontDestroyOnLoad(copy);
    auto* presenter = copy->GetComponent<DebugUIPresenter>();
    if (presenter == nullptr) {
        // The copy has already been marked to survive scene loads, so without this it would stay
        // around after the throw with no presenter to run it.
        Platform::Engine::Object::Destroy(copy);
        throw std::logic_error("The debug canvas template holds no DebugUIPresenter");
    }
    // The `true` also reaches injectors under inactive objects. Each one gets a weak pointer, so a
    // canvas that outlives its scene does not keep the container alive.
    for (auto* injector : copy->GetComponentsInChildren<DebugControlsPresenterInjector>(true)) {
        injector->SetContainer(context.container->weak_from_this());
    }
    // The game object owns its component; an owning pointer would delete the presenter a second
    // time.
    return Platform::Di::NonOwning(presenter);
}

std::shared_ptr<DebugControlsPresenter> DebugUtilityViewInstaller::LocateDebugControlsPresenter(
    const Platform::Di::InjectContext& context) {
    // Resolving makes the canvas if it does not exist yet, and the single binding means the list
    // found belongs to the same canvas that everyone else gets.
    const auto canvas = context.container->Resolve<DebugUIPresenter>();
    auto* presenter = canvas->GetComponentInChildren<DebugControlsPresenter>(true);
    if (presenter == nullptr) {
        throw std::logic_error("The debug canvas holds no DebugControlsPresenter");
    }
    return Platform::Di::NonOwning(presenter);
}

std::shared_ptr<DebugControlViewTemplateProvider>
DebugUtilityViewInstaller::CreateDebugControlPresenterTemplateProvider(
    const Platform::Di::InjectContext& context) {
    auto asset =
        CreateFromResource<DebugControlViewTemplateProvider>(DebugUtilityTemplates::TemplateProviderPath);
    context.container->Inject(*asset);
    return asset;
}

}  // namespace Tarnwick::DebugSystem
