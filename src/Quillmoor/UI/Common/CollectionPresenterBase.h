/*
 * Rebuilds a list of mixed presenters on each Populate: the active ones are hidden and returned to
 * reserve, then each element that has a template takes a presenter from the reserve pool for that
 * template's class, or a new copy when the pool has none. A presenter thus travels between the
 * active and the reserve pools, which share the class as their key. The subclass supplies the
 * choice of template, the one-time initialisation and the setup for each element.
 */
#pragma once

#include <deque>
#include <iterator>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/UI/Common/CollectionPresenter.h"

namespace Tarnwick::Quillmoor::UI {

// Fills its object with one presenter per element, each made from the template the subclass picks for the
// element. Hidden presenters wait in reserve pools, one per presenter class, and are reused oldest first.
template <class TContext, class TPresenter>
class CollectionPresenterBase : public Platform::Engine::Component {
public:
    using Pool = std::deque<Platform::Engine::ObjectRef<TPresenter>>;

    // Retires first and fills second, so presenters from the last call can be reused in this one.
    // With three active, an empty reserve and two new elements of the same class, three are
    // retired, two come back and one stays hidden.
    template <class TRange>
    void Populate(const TRange& elements) {
        // GetReservePool may insert into the reserve map during this loop; that is harmless, as
        // the loop walks the active map.
        for (auto& [type, active] : pools_->active) {
            Pool& reserve = GetReservePool(type);
            while (!active.empty()) {
                Platform::Engine::ObjectRef<TPresenter> presenter = std::move(active.front());
                active.pop_front();
                // A presenter destroyed since it was shown is dropped here instead of being
                // pooled.
                if (!presenter) {
                    continue;
                }
                presenter->GetGameObject().SetActive(false);
                // Moving the retired ones to the end leaves the low sibling indices to those shown
                // next.
                presenter->GetTransform().SetAsLastSibling();
                reserve.push_back(std::move(presenter));
            }
        }
        // The loop runs over a copy, so SetupPresenter may change the source collection without
        // invalidating it.
        const std::vector<TContext> list(std::begin(elements), std::end(elements));
        for (int index = 0; index < static_cast<int>(list.size()); ++index) {
            const TContext& element = list[static_cast<std::size_t>(index)];
            GetOrCreatePresenter(index, element).MatchSome([&](TPresenter* presenter) {
                SetupPresenter(*presenter, element);
            });
        }
    }

    // None when the element has no template; its index is then left free.
    Common::Option<TPresenter*> GetOrCreatePresenter(int index, const TContext& element) {
        Detail::CheckPresenterIndex(index);
        const Common::Option<TPresenter*> templateOption = GetTemplate(element);
        TPresenter* presenterTemplate = templateOption.GetOrElse(nullptr);
        if (presenterTemplate == nullptr) {
            return {};
        }
        // The typeid of a dereferenced polymorphic object is its run-time class, so two different
        // templates of one class draw on the same pool.
        const std::type_index type(typeid(*presenterTemplate));
        Pool& reserve = GetReservePool(type);
        TPresenter* presenter = nullptr;
        // Get gives null for a presenter destroyed while in reserve; it is popped and the next
        // oldest is tried.
        while (presenter == nullptr && !reserve.empty()) {
            presenter = reserve.front().Get();
            reserve.pop_front();
        }
        if (presenter == nullptr) {
            presenter = &CreatePresenter(*presenterTemplate);
        }
        // Needed for reused presenters as well as new ones, since retiring moved them to the end.
        presenter->GetTransform().SetSiblingIndex(index);
        presenter->GetGameObject().SetActive(true);
        // Recording it as active is what lets the next Populate find and retire it.
        GetActivePool(type).emplace_back(presenter);
        return presenter;
    }

    // Both lookups create an empty pool the first time a class is asked for. References to pools
    // stay valid when the map grows.
    Pool& GetActivePool(std::type_index type) { return pools_->active[type]; }
    Pool& GetReservePool(std::type_index type) { return pools_->reserve[type]; }

    // InitPresenter is called from here only, so a presenter taken from reserve is not initialised
    // again.
    TPresenter& CreatePresenter(const TPresenter& presenterTemplate) {
        TPresenter* copy = Platform::Engine::Object::Instantiate(presenterTemplate, &GetTransform());
        InitPresenter(*copy);
        return *copy;
    }

protected:
    // Each time a presenter is given an element.
    virtual void SetupPresenter(TPresenter& presenter, const TContext& element) = 0;
    // Once, when a presenter is made.
    virtual void InitPresenter(TPresenter& presenter) = 0;
    [[nodiscard]] virtual Common::Option<TPresenter*> GetTemplate(const TContext& element) = 0;

private:
    struct Pools {
        std::unordered_map<std::type_index, Pool> active;
        std::unordered_map<std::type_index, Pool> reserve;
    };
    Platform::Engine::RuntimeOnly<Pools> pools_;
};

}  // namespace Tarnwick::Quillmoor::UI
