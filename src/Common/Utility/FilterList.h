/*
 * Runs a list of items through a chain of shared filters and collects what each one keeps, so a
 * later filter sees only the finished output of the earlier one. The chain can be edited by
 * position or by pointer, and both ways of adding reject a null filter, which lets the run
 * dereference entries without a test. Each filter's output goes into a new list, so the input is
 * left unchanged.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Common/Utility/Filter.h"

namespace Tarnwick::Utility::Filter {

// An ordered chain of filters, each run on the whole output of the one before.
template <class TItem>
class FilterList {
public:
    using FilterPtr = std::shared_ptr<Filter<TItem>>;
    using Items = std::vector<TItem>;

    FilterList() = default;

    // Returns the added filter, so `list.Add(f).PassInputThroughOnEmptyResults()` sets it up in place.
    Filter<TItem>& Add(FilterPtr filter) {
        // The reference is to the filter object, not to its slot in the vector, so it survives
        // reallocation for as long as something owns the filter.
        Filter<TItem>& added = Checked(filter);
        filters_.push_back(std::move(filter));
        return added;
    }
    Filter<TItem>& Insert(std::size_t index, FilterPtr filter) {
        // An index equal to Count() is allowed and appends: with two filters, 0 to 2 are valid.
        if (index > filters_.size()) {
            throw std::out_of_range("FilterList::Insert index past the end");
        }
        Filter<TItem>& added = Checked(filter);
        filters_.insert(filters_.begin() + static_cast<std::ptrdiff_t>(index), std::move(filter));
        return added;
    }
    // Compares pointers and takes out the first match only, so a filter added twice stays in once.
    bool Remove(const FilterPtr& filter) {
        const auto found = std::find(filters_.begin(), filters_.end(), filter);
        if (found == filters_.end()) {
            return false;
        }
        filters_.erase(found);
        return true;
    }
    void RemoveAt(std::size_t index) {
        filters_.erase(filters_.begin() + static_cast<std::ptrdiff_t>(Index(index)));
    }
    void Clear() { filters_.clear(); }

    [[nodiscard]] std::size_t Count() const { return filters_.size(); }
    [[nodiscard]] const FilterPtr& operator[](std::size_t index) const { return filters_[Index(index)]; }
    [[nodiscard]] auto begin() const { return filters_.begin(); }
    [[nodiscard]] auto end() const { return filters_.end(); }

    // Runs every filter in order, filter by filter, each on the collected output of the previous one.
    // With no filters the input object itself comes back.
    [[nodiscard]] std::shared_ptr<const Items> Execute(std::shared_ptr<const Items> input) const {
        std::shared_ptr<const Items> current = std::move(input);
        for (const FilterPtr& filter : filters_) {
            auto next = std::make_shared<Items>();
            // The filter's result is lazy and refers to *current, so `current` may be replaced
            // only after this loop. The input must not be null once there is a filter.
            for (const TItem& item : filter->Execute(*current)) {
                next->push_back(item);
            }
            current = std::move(next);
        }
        return current;
    }

    // An empty chain costs one copy; otherwise the input is copied into a shared list and the
    // const result is copied out again.
    [[nodiscard]] Items Execute(const Items& input) const {
        if (filters_.empty()) {
            return input;
        }
        return *Execute(std::make_shared<const Items>(input));
    }

private:
    static Filter<TItem>& Checked(const FilterPtr& filter) {
        if (!filter) {
            throw std::invalid_argument("FilterList takes no null filter");
        }
        return *filter;
    }
    std::size_t Index(std::size_t index) const {
        if (index >= filters_.size()) {
            throw std::out_of_range("FilterList index out of range");
        }
        return index;
    }

    std::vector<FilterPtr> filters_;
};

}  // namespace Tarnwick::Utility::Filter
