#pragma once

namespace Tarnwick::Quillmoor::UI {

// Looks a result up by key.
template <class TKey, class TResult>
class ICatalog {
public:
    virtual ~ICatalog() = default;

    [[nodiscard]] virtual TResult Resolve(const TKey& key) = 0;
};

}  // namespace Tarnwick::Quillmoor::UI
