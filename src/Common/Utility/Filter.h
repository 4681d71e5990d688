#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace Tarnwick::Utility::Filter {

// One step of a filter chain: keeps the items its predicate accepts. With pass-through on, a step that
// would keep nothing hands its whole input on instead.
template <class TItem>
class Filter {
public:
    class Sequence;

    virtual ~Filter() = default;

    // Returns the filter itself, so it can be set up where it is added to a list.
    Filter& PassInputThroughOnEmptyResults() {
        passInputThroughOnEmptyResults_ = true;
        return *this;
    }
    [[nodiscard]] bool PassesInputThroughOnEmptyResults() const { return passInputThroughOnEmptyResults_; }

    // Lazy: nothing runs until the result is advanced, and each pass over it runs the hook and the
    // predicates again. The input must outlive the result.
    [[nodiscard]] Sequence Execute(const std::vector<TItem>& input) { return Sequence(*this, input); }
    Sequence Execute(std::vector<TItem>&&) = delete;

protected:
    Filter() = default;
    Filter(const Filter&) = default;
    Filter& operator=(const Filter&) = default;

    // True keeps the item.
    virtual bool Predicate(const TItem& item) = 0;
    // Sees the whole input once per pass, before any predicate.
    virtual void OnBeforeExecute(const std::vector<TItem>& input) { (void)input; }

private:
    bool passInputThroughOnEmptyResults_ = false;
};

template <class TItem>
class Filter<TItem>::Sequence {
public:
    // A single pass: copies share the pass's position.
    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = TItem;
        using difference_type = std::ptrdiff_t;
        using reference = const TItem&;

        Iterator() = default;

        reference operator*() const { return (*input_)[index_]; }
        Iterator& operator++() {
            ++index_;
            if (phase_ == Phase::Filtering) {
                SeekAccepted();
            } else if (index_ >= input_->size()) {
                phase_ = Phase::Done;
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return it.phase_ == Phase::Done;
        }

    private:
        friend class Sequence;
        enum class Phase { Filtering, PassingThrough, Done };

        Iterator(Filter& filter, const std::vector<TItem>& input)
            : filter_(&filter), input_(&input), phase_(Phase::Filtering) {
            filter_->OnBeforeExecute(*input_);
            SeekAccepted();
        }

        void SeekAccepted() {
            for (; index_ < input_->size(); ++index_) {
                if (filter_->Predicate((*input_)[index_])) {
                    anyPassed_ = true;
                    return;
                }
            }
            if (!anyPassed_ && filter_->PassesInputThroughOnEmptyResults() && !input_->empty()) {
                phase_ = Phase::PassingThrough;
                index_ = 0;
                return;
            }
            phase_ = Phase::Done;
        }

        Filter* filter_ = nullptr;
        const std::vector<TItem>* input_ = nullptr;
        std::size_t index_ = 0;
        Phase phase_ = Phase::Done;
        bool anyPassed_ = false;
    };

    // Starts a new pass: the hook runs here, then predicates up to the first accepted item.
    Iterator begin() const { return Iterator(*filter_, *input_); }
    std::default_sentinel_t end() const { return {}; }

private:
    friend class Filter;
    Sequence(Filter& filter, const std::vector<TItem>& input) : filter_(&filter), input_(&input) {}

    Filter* filter_;
    const std::vector<TItem>* input_;
};

}  // namespace Tarnwick::Utility::Filter
