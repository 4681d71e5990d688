#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::UI {

namespace Detail {
inline void CheckPresenterIndex(int index) {
    if (index < 0) {
        throw std::invalid_argument("Index must be greater than zero");
    }
}
}  // namespace Detail

// Fills its object with one presenter per element of a list: presenter i shows element i, copies of the
// template are added when there are more elements than presenters, and the surplus is hidden. Presenters
// are never reordered or destroyed.
template <class TContext, class TPresenter>
class CollectionPresenter : public Platform::Engine::Component {
public:
    using Callback = std::function<void(TPresenter& presenter, const TContext& element)>;

    Platform::Engine::ObjectRef<TPresenter> Template;
    // In position order; may hold presenters that were there before the first call.
    std::vector<Platform::Engine::ObjectRef<TPresenter>> Presenters;

    // The callback runs for every shown element, on new and reused presenters alike.
    template <class TRange>
    void Populate(const TRange& elements, const Callback& callback) {
        const std::vector<TContext> list(std::begin(elements), std::end(elements));
        const int count = static_cast<int>(list.size());
        const int total = std::max(count, static_cast<int>(Presenters.size()));
        for (int index = 0; index < total; ++index) {
            TPresenter& presenter = GetOrCreatePresenter(index);
            presenter.GetGameObject().SetActive(index < count);
            if (index < count && callback) {
                callback(presenter, list[static_cast<std::size_t>(index)]);
            }
        }
    }

    TPresenter& GetOrCreatePresenter(int index) {
        Detail::CheckPresenterIndex(index);
        if (index < static_cast<int>(Presenters.size())) {
            return *Presenters[static_cast<std::size_t>(index)];
        }
        if (!Template) {
            throw std::logic_error("CollectionPresenter has no template");
        }
        // A copy goes in as the last child.
        TPresenter* copy = Platform::Engine::Object::Instantiate(*Template, &GetTransform());
        Presenters.emplace_back(copy);
        return *copy;
    }

    void ForceRebuildLayoutImmediate() {
        if (Platform::Ui::RectTransform* rect = UIRect()) {
            Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }

    [[nodiscard]] Platform::Ui::RectTransform* UIRect() const {
        return GetComponent<Platform::Ui::RectTransform>();
    }
};

}  // namespace Tarnwick::Quillmoor::UI
