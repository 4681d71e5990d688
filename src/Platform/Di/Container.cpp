/*
 * Resolves requests to instances through a tree of containers, each with its own bindings indexed
 * by contract type. ResolveErased climbs from the asking container towards the root, FindMatch
 * picks the binding, GetInstance builds or reuses the object in the container that owns the
 * binding, and Decorate wraps the result. An InjectContext can link to the request that caused it,
 * which serves both error messages and cycle detection. Instances of Single or Cached scope are
 * recorded in created_ as they are finished, so that the destructor can release them in reverse.
 */
#include "Platform/Di/Container.h"

#include <algorithm>
#include <string>

#include "Platform/Di/SignalException.h"
#include "Platform/Di/TypeName.h"

namespace Platform::Di {

namespace detail {

std::string FailureMessage(const InjectContext& request, std::string_view reason) {
    std::string text = "Unable to resolve " + TypeName(request.memberType);
    if (!request.id.empty()) {
        text += " with id \"";
        text += request.id;
        text += '"';
    }
    const std::type_info* previous = nullptr;
    // Walks outwards through the requests, giving for example "Unable to resolve A while building
    // B <- C" when B needs A and C needs B. Requests without an objectType add nothing.
    for (const InjectContext* at = &request; at != nullptr; at = at->parentContext) {
        // A binding that forwards to another one repeats its requester; name it once.
        if (at->objectType == nullptr || (previous != nullptr && *previous == *at->objectType)) {
            continue;
        }
        text += previous == nullptr ? " while building " : " <- ";
        text += TypeName(*at->objectType);
        previous = at->objectType;
    }
    if (!reason.empty()) {
        text += ": ";
        text += reason;
    }
    return text;
}

// Finds cycles by walking the chain of requests, so it also catches transient classes, which have
// no slot to mark as building. If A needs B and B needs A, the request for the second A comes from
// B, and its parent request comes from A, which matches.
void CheckNotBuilding(const InjectContext& request, const std::type_info& type) {
    for (const InjectContext* at = &request; at != nullptr; at = at->parentContext) {
        if (at->objectType != nullptr && *at->objectType == type) {
            throw ResolveException(FailureMessage(request, "circular dependency"));
        }
    }
}

LazyResult ResolveLazy(const std::weak_ptr<Container>& container, std::type_index type, const std::string& id,
                       const std::type_info* requester, void (*raiseRequester)(), bool optional) {
    const auto owner = container.lock();
    const InjectContext request{owner.get(), type, id, requester, nullptr, optional, nullptr, raiseRequester};
    if (!owner) {
        throw ResolveException(FailureMessage(request, "its container no longer exists"));
    }
    LazyResult result;
    result.instance = owner->ResolveErased(request, &result.shared);
    return result;
}

}  // namespace detail

namespace {

detail::Caster CastFor(const detail::Statement& statement, std::type_index type) {
    for (const auto& contract : statement.contracts) {
        if (contract.type == type) {
            return contract.cast;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Container> Container::Create() {
    return std::make_shared<Container>(Token{}, nullptr, nullptr);
}

// The child shares ownership of its parent, so the parent cannot be destroyed while such a child
// lives. Only bindings present now are copied; later ones are still found through the parent
// chain.
std::shared_ptr<Container> Container::CreateSubContainer() {
    auto child = std::make_shared<Container>(Token{}, this, shared_from_this());
    child->CopyBindingsFrom(*this);
    return child;
}

Container& Container::CreateOwnedSubContainer() {
    // No owning pointer back: this container owns the child, and a child owning its parent in turn
    // would form a cycle that frees neither.
    auto child = std::make_shared<Container>(Token{}, this, nullptr);
    child->CopyBindingsFrom(*this);
    ownedSubContainers_.push_back(child);
    return *child;
}

Container::Container(Token, Container* parent, std::shared_ptr<Container> parentOwner)
    : parent_(parent), parentOwner_(std::move(parentOwner)) {}

Container::~Container() {
    // Children go first, while the instances they may have taken from this container are still
    // held by it.
    ownedSubContainers_.clear();
    // Drop every other reference first so that the creation order alone decides: newest released first.
    for (auto& decoration : decorations_) {
        decoration->cache.clear();
    }
    for (auto& statement : statements_) {
        statement->slot.instance.reset();
    }
    for (auto& [type, slot] : singletons_) {
        slot.instance.reset();
    }
    // Popping one by one fixes the order. A dependency is finished and recorded before the object
    // that asked for it, so the dependent object is let go before what it uses.
    while (!created_.empty()) {
        created_.pop_back();
    }
}

void Container::CopyBindingsFrom(const Container& parent) {
    for (const auto& source : parent.statements_) {
        if (source->copy == detail::CopyMode::None || source->hidden) {
            continue;
        }
        // Neither the slot nor rootResolved is carried over, so the child builds its own instance
        // and its own NonLazy roots.
        detail::Statement& copy = AddStatement();
        copy.id = source->id;
        copy.condition = source->condition;
        copy.scope = source->scope;
        copy.nonLazy = source->nonLazy;
        copy.copy = source->copy == detail::CopyMode::AllSubContainers ? detail::CopyMode::AllSubContainers
                                                                       : detail::CopyMode::None;
        copy.concrete = source->concrete;
        copy.constructs = source->constructs;
        copy.create = source->create;
        for (const auto& contract : source->contracts) {
            IndexContract(copy, contract.type, contract.cast);
        }
    }
}

// Statements live on the heap, so the pointers held by index_ stay valid when statements_ grows.
detail::Statement& Container::AddStatement() {
    statements_.push_back(std::make_unique<detail::Statement>());
    return *statements_.back();
}

// A repeated contract is ignored and keeps its first cast. A hidden statement gets its contracts
// but no index entry, so lookups by type miss it, while ResolveRoots and ResolveAllLocalErased,
// which walk statements_, still reach it.
void Container::IndexContract(detail::Statement& statement, std::type_index type, detail::Caster cast) {
    const bool known = std::any_of(statement.contracts.begin(), statement.contracts.end(),
                                   [&](const detail::Contract& contract) { return contract.type == type; });
    if (known) {
        return;
    }
    statement.contracts.push_back({type, cast});
    if (!statement.hidden) {
        index_[type].push_back({&statement});
    }
}

void Container::SetContractCast(detail::Statement& statement, std::type_index type, detail::Caster cast) {
    for (auto& contract : statement.contracts) {
        if (contract.type == type) {
            contract.cast = cast;
        }
    }
}

// Removes the contract, not necessarily the binding: one bound as A and B stays resolvable as B
// after A is unbound. singletons_ is untouched, so a later Single binding of the same injected
// class gets the object already built.
bool Container::UnbindErased(std::type_index type) {
    if (index_.erase(type) == 0) {
        return false;
    }
    for (auto& statement : statements_) {
        if (!statement->hidden) {
            std::erase_if(statement->contracts,
                          [&](const detail::Contract& contract) { return contract.type == type; });
        }
    }
    // A statement left without contracts can no longer be resolved; what it built stays alive in created_.
    std::erase_if(statements_, [](const auto& statement) { return statement->contracts.empty(); });
    return true;
}

bool Container::HasBindingErased(std::type_index type, std::string_view id, bool localOnly) const {
    for (const Container* at = this; at != nullptr; at = localOnly ? nullptr : at->parent_) {
        const auto found = at->index_.find(type);
        if (found == at->index_.end()) {
            continue;
        }
        for (const auto& entry : found->second) {
            if (entry.statement->id == id) {
                return true;
            }
        }
    }
    return false;
}

// Conditional matches outrank plain ones, and ambiguity is judged only within the winning group:
// one holding condition beside two plain bindings is accepted, two holding conditions throw. No
// match gives nullopt, which lets ResolveErased go on to the parent.
std::optional<Container::IndexEntry> Container::FindMatch(const InjectContext& request) const {
    const auto found = index_.find(request.memberType);
    if (found == index_.end()) {
        return std::nullopt;
    }
    std::optional<IndexEntry> conditional;
    std::optional<IndexEntry> plain;
    int conditionalCount = 0;
    int plainCount = 0;
    for (const auto& entry : found->second) {
        const detail::Statement& statement = *entry.statement;
        if (statement.id != request.id) {
            continue;
        }
        if (statement.condition) {
            if (statement.condition(request)) {
                conditional = entry;
                ++conditionalCount;
            }
        } else {
            plain = entry;
            ++plainCount;
        }
    }
    const int count = conditionalCount > 0 ? conditionalCount : plainCount;
    if (count > 1) {
        throw ResolveException(
            detail::FailureMessage(request, std::to_string(count) + " bindings match in one container"));
    }
    return conditionalCount > 0 ? conditional : plain;
}

detail::Erased Container::GetInstance(detail::Statement& statement, const InjectContext& request) {
    if (!statement.create) {
        throw ResolveException(
            detail::FailureMessage(request, "it is bound without a concrete type or source"));
    }
    if (statement.scope == detail::Scope::Transient) {
        return statement.create(request, *this);
    }
    // Injected singletons share a slot per concrete class, so two Single bindings of one class in
    // this container yield one object even under different contracts. A Single from a method,
    // factory or ready instance has constructs unset and uses the binding's own slot.
    detail::Slot& slot = statement.scope == detail::Scope::Single && statement.constructs
                             ? singletons_[std::type_index(*statement.concrete)]
                             : statement.slot;
    if (slot.instance) {
        return slot.instance;
    }
    // An unfinished slot reached again means that the object, directly or through others, needs
    // itself.
    if (slot.building) {
        throw ResolveException(detail::FailureMessage(request, "circular dependency"));
    }
    slot.building = true;
    detail::Erased made;
    try {
        made = statement.create(request, *this);
    } catch (...) {
        // Without this reset, a failed build would make later attempts report a false cycle.
        slot.building = false;
        throw;
    }
    slot.building = false;
    slot.instance = made;
    created_.push_back(std::move(made));
    return slot.instance;
}

detail::Erased Container::ResolveErased(const InjectContext& request, bool* shared) {
    const InjectContext* parent = request.parentContext;
    // While a decorator is being built, its request for the decorated contract must get the object
    // being wrapped. A normal lookup would find the binding again and decorate it again, without
    // end.
    if (parent != nullptr && parent->decoratee != nullptr && request.id.empty() &&
        parent->decoratee->type == request.memberType) {
        return parent->decoratee->instance;
    }
    for (Container* at = this; at != nullptr; at = at->parent_) {
        if (const auto match = at->FindMatch(request)) {
            detail::Statement& statement = *match->statement;
            const bool kept = statement.scope != detail::Scope::Transient;
            if (shared != nullptr) {
                *shared = kept;
            }
            // The container that owns the binding builds the instance and is the one passed to
            // create, while Decorate below runs on the asking container and so sees a child's
            // decorators too. GetInstance comes before the cast because it rejects a binding
            // without create, whose cast may still be null.
            const detail::Erased instance = at->GetInstance(statement, request);
            const detail::Caster cast = CastFor(statement, request.memberType);
            return Decorate(cast(instance), request, kept);
        }
    }
    if (request.optional) {
        return nullptr;
    }
    throw ResolveException(detail::FailureMessage(request));
}

// Collects from the whole chain, nearest container first and in binding order within each.
// Conditions only filter here, with no ranking or ambiguity check, and no match gives an empty
// list.
std::vector<detail::Erased> Container::ResolveAllErased(const InjectContext& request) {
    std::vector<detail::Erased> result;
    for (Container* at = this; at != nullptr; at = at->parent_) {
        const auto found = at->index_.find(request.memberType);
        if (found == at->index_.end()) {
            continue;
        }
        // Building may add bindings: walk a copy.
        const std::vector<IndexEntry> entries = found->second;
        for (const auto& entry : entries) {
            detail::Statement& statement = *entry.statement;
            if (statement.id != request.id || (statement.condition && !statement.condition(request))) {
                continue;
            }
            const detail::Erased instance = at->GetInstance(statement, request);
            result.push_back(Decorate(CastFor(statement, request.memberType)(instance), request,
                                      statement.scope != detail::Scope::Transient));
        }
    }
    return result;
}

// Asks this container alone, takes bindings whatever their id or condition, hidden ones included,
// and returns the instances undecorated.
std::vector<detail::Erased> Container::ResolveAllLocalErased(std::type_index type) {
    std::vector<detail::Erased> result;
    std::vector<const void*> seen;
    std::vector<detail::Statement*> statements;
    for (const auto& statement : statements_) {
        statements.push_back(statement.get());
    }
    for (detail::Statement* statement : statements) {
        const detail::Caster cast = CastFor(*statement, type);
        if (cast == nullptr) {
            continue;
        }
        const InjectContext request{this, type, statement->id, nullptr, nullptr, false, nullptr};
        detail::Erased instance = cast(GetInstance(*statement, request));
        // Two bindings may share one singleton; comparing addresses after the cast to the same
        // contract returns it once.
        if (std::find(seen.begin(), seen.end(), instance.get()) == seen.end()) {
            seen.push_back(instance.get());
            result.push_back(std::move(instance));
        }
    }
    return result;
}

void Container::ResolveRoots() {
    std::vector<detail::Statement*> statements;
    for (const auto& statement : statements_) {
        statements.push_back(statement.get());
    }
    for (detail::Statement* statement : statements) {
        if (!statement->nonLazy || statement->rootResolved) {
            continue;
        }
        // Set before building, so that a nested or repeated ResolveRoots call does not build this
        // root again.
        statement->rootResolved = true;
        const std::type_index type =
            statement->contracts.empty() ? std::type_index(typeid(void)) : statement->contracts.front().type;
        const InjectContext request{this, type, statement->id, nullptr, nullptr, false, nullptr};
        GetInstance(*statement, request);
    }
}

detail::Erased Container::Decorate(detail::Erased instance, const InjectContext& request, bool shared) {
    bool any = false;
    for (const Container* at = this; at != nullptr && !any; at = at->parent_) {
        any = !at->decorations_.empty();
    }
    if (!any) {
        return instance;
    }
    std::vector<Container*> chain;
    for (Container* at = this; at != nullptr; at = at->parent_) {
        chain.push_back(at);
    }
    // The root's decorators wrap first, so a child's end up outermost.
    for (auto owner = chain.rbegin(); owner != chain.rend(); ++owner) {
        for (const auto& decoration : (*owner)->decorations_) {
            if (decoration->contract != request.memberType || !decoration->create ||
                (decoration->condition && !decoration->condition(request))) {
                continue;
            }
            auto& cache = decoration->cache;
            std::erase_if(cache, [](const auto& entry) { return entry.first.expired(); });
            const auto cached = std::find_if(cache.begin(), cache.end(), [&](const auto& entry) {
                return entry.first.lock().get() == instance.get();
            });
            // A kept instance must come back in the same wrapper each time. With two decorators,
            // the second is keyed by the first one's output, which the first cache keeps stable.
            // Transients are wrapped afresh.
            if (shared && cached != cache.end()) {
                instance = cached->second;
                continue;
            }
            detail::Erased decorated = decoration->create(request, **owner, instance);
            if (shared) {
                cache.emplace_back(instance, decorated);
            }
            instance = std::move(decorated);
        }
    }
    return instance;
}

detail::Decoration& Container::AddDecoration(std::type_index contract) {
    // While create is still empty, Decorate passes over the entry, so it has no effect until the
    // caller fills it in.
    decorations_.push_back(std::make_unique<detail::Decoration>(detail::Decoration{contract, {}, {}, {}}));
    return *decorations_.back();
}

// The nearest declaration wins, so a child may redeclare a signal type that its parent has; the
// result stays owned by signals_.
detail::SignalDeclarationBase* Container::FindSignal(std::type_index type) const {
    for (const Container* at = this; at != nullptr; at = at->parent_) {
        const auto found = at->signals_.find(type);
        if (found != at->signals_.end()) {
            return found->second.get();
        }
    }
    return nullptr;
}

void Container::AddSignal(std::type_index type, std::unique_ptr<detail::SignalDeclarationBase> declaration) {
    if (!signals_.emplace(type, std::move(declaration)).second) {
        throw SignalException("Signal " + TypeName(type) + " is declared twice in one container");
    }
}

}  // namespace Platform::Di
