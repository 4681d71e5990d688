#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace Tarnwick::Quillmoor::GameSave {

// A read view of a saved list of records: the same record objects, reachable only as const, and the live
// list (later changes show through). Cheap to copy; valid while its sub-save lives.
template <class T>
class ReadOnlyRecordList {
public:
    using Records = std::vector<std::shared_ptr<T>>;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        explicit Iterator(typename Records::const_iterator at) : at_(at) {}

        reference operator*() const { return **at_; }
        pointer operator->() const { return at_->get(); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator previous = *this;
            ++at_;
            return previous;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        typename Records::const_iterator at_{};
    };

    explicit ReadOnlyRecordList(const Records& records) : records_(&records) {}

    [[nodiscard]] std::size_t Count() const { return records_->size(); }
    [[nodiscard]] bool Empty() const { return records_->empty(); }
    // The record itself, shared: identity holds (rewards and slots are found by the very object).
    [[nodiscard]] std::shared_ptr<const T> At(std::size_t index) const { return records_->at(index); }
    [[nodiscard]] const T& operator[](std::size_t index) const { return *(*records_)[index]; }

    [[nodiscard]] Iterator begin() const { return Iterator(records_->cbegin()); }
    [[nodiscard]] Iterator end() const { return Iterator(records_->cend()); }

private:
    const Records* records_;
};

}  // namespace Tarnwick::Quillmoor::GameSave
