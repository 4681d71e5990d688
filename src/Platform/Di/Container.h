#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Di/Detail/Statement.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/Installer.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Platform/Di/ResolveException.h"

namespace Platform::Di {

template <class... Contracts>
class BindingBuilder;
template <class I>
class DecoratorBuilder;
template <class T>
class SignalBindingBuilder;

namespace detail {
template <class C>
std::shared_ptr<C> Construct(const InjectContext& request, Container& owner);
template <class C>
void InjectInto(C& object, Container& owner, const InjectContext& request);
}  // namespace detail

// The dependency-injection container: bindings from contracts to sources, with a parent chain. A child sees
// its parent's bindings (and may bind the same contract again to shadow them); a parent never sees a child's.
// Objects bound in a container are built there: their dependencies come from that container and its parents.
//
// Lifecycle of a context: Create / CreateSubContainer, installers bind, ResolveRoots() builds the NonLazy
// bindings in binding order, then a Kernel runs IInitializable / IDisposable / ILateDisposable.
// Main thread only. Containers are always owned by std::shared_ptr; a child keeps its parent alive. Objects
// that ask for the Container get a reference (the container owns them, never the reverse), and Lazy<T> holds
// it weakly, so no binding keeps its own container alive.
class Container : public std::enable_shared_from_this<Container> {
    struct Token {};

public:
    static std::shared_ptr<Container> Create();
    [[nodiscard]] std::shared_ptr<Container> CreateSubContainer();

    Container(Token, Container* parent, std::shared_ptr<Container> parentOwner);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    [[nodiscard]] Container* Parent() const { return parent_; }

    // --- Binding -------------------------------------------------------------------------------------------
    // Bind<IFoo, IBar>().To<Foo>().AsSingle(); Bind<Foo>().AsSingle() binds a concrete class to itself.
    template <class... Contracts>
    BindingBuilder<Contracts...> Bind();
    // Every contract in C::Interfaces plus the kernel interfaces C implements.
    template <class C>
    auto BindInterfacesTo();
    template <class C>
    auto BindInterfacesAndSelfTo();
    template <class T>
    BindingBuilder<T> BindInstance(std::shared_ptr<T> instance);
    // Removes this container's own bindings of T, then binds T again (parents are untouched).
    template <class T>
    BindingBuilder<T> Rebind();
    // Removes this container's own bindings of T; true when there were any.
    template <class T>
    bool Unbind() {
        return UnbindErased(typeid(T));
    }
    // Decorate<IFoo>().With<LoggingFoo>(): resolving IFoo here or in a child yields a LoggingFoo that wraps
    // the bound IFoo (LoggingFoo's own IFoo dependency receives the wrapped one).
    template <class I>
    DecoratorBuilder<I> Decorate();

    template <class TInstaller, class... Args>
    void Install(Args&&... args) {
        TInstaller installer(std::forward<Args>(args)...);
        installer.InstallBindings(*this);
    }
    void Install(Installer& installer) { installer.InstallBindings(*this); }

    // --- Signals -------------------------------------------------------------------------------------------
    // Declarations belong to the container; a SignalBus of this container or of any child can fire them.
    template <class T>
    void DeclareSignal();
    template <class T>
    [[nodiscard]] bool IsSignalDeclared() const {
        return FindSignal(typeid(T)) != nullptr;
    }
    // BindSignal<T>().ToMethod(&Model::Handle).FromResolve(): calls the container's Model at each firing.
    // Takes effect at ResolveRoots(); the kernel's Dispose removes it.
    template <class T>
    SignalBindingBuilder<T> BindSignal();

    // --- Resolution ----------------------------------------------------------------------------------------
    template <class T>
    std::shared_ptr<T> Resolve() {
        return ResolveAs<T>({}, false);
    }
    template <class T>
    std::shared_ptr<T> ResolveId(std::string_view id) {
        return ResolveAs<T>(id, false);
    }
    // Null when nothing is bound; a bound object that fails to build still throws.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return ResolveAs<T>({}, true);
    }
    template <class T>
    std::shared_ptr<T> TryResolveId(std::string_view id) {
        return ResolveAs<T>(id, true);
    }
    // Every binding of T without an id: this container's first, then its parents', each in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll();
    // Everything bound as T in this container only (ids and conditions ignored), binding order, each once.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAllLocal();

    template <class T>
    [[nodiscard]] bool HasBinding() const {
        return HasBindingErased(typeid(T), {}, false);
    }
    template <class T>
    [[nodiscard]] bool HasBindingId(std::string_view id) const {
        return HasBindingErased(typeid(T), id, false);
    }
    template <class T>
    [[nodiscard]] bool HasLocalBinding() const {
        return HasBindingErased(typeid(T), {}, true);
    }

    // Builds an object of a class that need not be bound, with its dependencies from this container.
    template <class T>
    std::shared_ptr<T> Instantiate();
    // Calls the object's InjectMethod (or IInjectable::InjectDependencies) with dependencies from here.
    // Objects with neither are left alone.
    template <class T>
    void Inject(T& object);

    // Builds every NonLazy binding (and activates signal bindings) in binding order.
    void ResolveRoots();

    // --- Type-erased core, used by the templates above -----------------------------------------------------
    // `shared` (optional) tells whether the container keeps the instance.
    detail::Erased ResolveErased(const InjectContext& request, bool* shared = nullptr);
    std::vector<detail::Erased> ResolveAllErased(const InjectContext& request);
    std::vector<detail::Erased> ResolveAllLocalErased(std::type_index type);
    detail::Statement& AddStatement();
    void IndexContract(detail::Statement& statement, std::type_index type, detail::Caster cast);
    void SetContractCast(detail::Statement& statement, std::type_index type, detail::Caster cast);
    detail::Decoration& AddDecoration(std::type_index contract);
    detail::SignalDeclarationBase* FindSignal(std::type_index type) const;
    void AddSignal(std::type_index type, std::unique_ptr<detail::SignalDeclarationBase> declaration);
    // A child that this container owns (sub-container bindings); it does not keep this container alive.
    Container& CreateOwnedSubContainer();

private:
    struct IndexEntry {
        detail::Statement* statement;
    };

    template <class T>
    std::shared_ptr<T> ResolveAs(std::string_view id, bool optional);

    bool UnbindErased(std::type_index type);
    [[nodiscard]] bool HasBindingErased(std::type_index type, std::string_view id, bool localOnly) const;
    std::optional<IndexEntry> FindMatch(const InjectContext& request) const;
    detail::Erased GetInstance(detail::Statement& statement, const InjectContext& request);
    detail::Erased Decorate(detail::Erased instance, const InjectContext& request, bool shared);
    void CopyBindingsFrom(const Container& parent);

    Container* parent_;
    std::shared_ptr<Container> parentOwner_;
    std::vector<std::unique_ptr<detail::Statement>> statements_;
    std::unordered_map<std::type_index, std::vector<IndexEntry>> index_;
    std::unordered_map<std::type_index, detail::Slot> singletons_;
    std::vector<std::unique_ptr<detail::Decoration>> decorations_;
    std::unordered_map<std::type_index, std::unique_ptr<detail::SignalDeclarationBase>> signals_;
    std::vector<std::shared_ptr<Container>> ownedSubContainers_;
    // Cached instances in creation order, released newest first.
    std::vector<detail::Erased> created_;
};

}  // namespace Platform::Di

// The builders and template bodies need the complete class above.
#include "Platform/Di/Detail/Construct.h"  // IWYU pragma: export
// clang-format off
#include "Platform/Di/BindingBuilder.h"  // IWYU pragma: export
#include "Platform/Di/DecoratorBuilder.h"  // IWYU pragma: export
#include "Platform/Di/SignalBindingBuilder.h"  // IWYU pragma: export
#include "Platform/Di/Detail/ContainerTemplates.h"  // IWYU pragma: export
// clang-format on
