#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave {
class IReadOnlyPlayerSave;
}

namespace Tarnwick::Quillmoor::Items {

class IItemDiscoverySaveReadonly;

// A lazy range of (item type, highest discovered level) over the live discovery sub-save: each pass reads
// the save as it is then, so later discoveries show. Empty without a discovery sub-save.
class HighestDiscoveredLevels {
public:
    using value_type = std::pair<std::string, int32_t>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = HighestDiscoveredLevels::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = value_type;

        Iterator() = default;
        Iterator(std::shared_ptr<const IItemDiscoverySaveReadonly> save, std::size_t index);

        [[nodiscard]] value_type operator*() const;
        Iterator& operator++();
        void operator++(int) { ++*this; }
        [[nodiscard]] bool operator==(const Iterator& other) const;

    private:
        [[nodiscard]] bool AtEnd() const;

        std::shared_ptr<const IItemDiscoverySaveReadonly> save_;
        std::size_t index_ = 0;
    };

    explicit HighestDiscoveredLevels(std::shared_ptr<const GameSave::IReadOnlyPlayerSave> save);

    [[nodiscard]] Iterator begin() const;
    [[nodiscard]] Iterator end() const { return {}; }

private:
    std::shared_ptr<const GameSave::IReadOnlyPlayerSave> save_;
};

}  // namespace Tarnwick::Quillmoor::Items
