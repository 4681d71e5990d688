/*
 * A range of shared events that is computed when a pass starts. begin() runs the producer once and
 * hands the whole result to an Iterator, which walks it by index until it equals the default
 * sentinel. Two calls to begin() run the producer twice, so their iterators do not share events.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Tarnwick::Quillmoor::Transaction {

class ITransactionEvent;

// Events built afresh on each pass, so a pass made after a grant reports what the lookups say then.
class TransactionEventSequence {
public:
    using Event = std::shared_ptr<const ITransactionEvent>;
    using Producer = std::function<std::vector<Event>()>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Event;
        using difference_type = std::ptrdiff_t;
        using pointer = const Event*;
        using reference = const Event&;

        // Holds no events, so it equals the end at once.
        Iterator() = default;
        explicit Iterator(std::shared_ptr<const std::vector<Event>> events) : events_(std::move(events)) {}

        // Must not be called at the end: the index is not checked here.
        [[nodiscard]] reference operator*() const { return (*events_)[index_]; }
        [[nodiscard]] pointer operator->() const { return &(*events_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        // The copy shares the vector but keeps its own index, so it still points at the earlier
        // event.
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        // The null test comes first because size() needs a vector. With 3 events the pass ends at
        // index 3.
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return !it.events_ || it.index_ >= it.events_->size();
        }

    private:
        // Shared by copies of the iterator, so the events outlive the sequence while one of them
        // remains.
        std::shared_ptr<const std::vector<Event>> events_;
        std::size_t index_ = 0;
    };

    TransactionEventSequence() = default;
    explicit TransactionEventSequence(Producer producer) : producer_(std::move(producer)) {}

    // Each call starts a new pass.
    [[nodiscard]] Iterator begin() const {
        // Calling an empty std::function throws, so a sequence without a producer yields an empty
        // vector instead.
        return Iterator(
            std::make_shared<const std::vector<Event>>(producer_ ? producer_() : std::vector<Event>{}));
    }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    // One pass, kept.
    [[nodiscard]] std::vector<Event> ToVector() const {
        return producer_ ? producer_() : std::vector<Event>{};
    }

private:
    Producer producer_;
};

}  // namespace Tarnwick::Quillmoor::Transaction
