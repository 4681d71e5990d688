#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Reactive/Observer.h"

namespace Platform::Reactive::Detail {

// Observers in subscription order. Safe to change while delivering: an observer removed mid-delivery is
// not called afterwards, one added mid-delivery first hears the next delivery.
template <class T>
class ObserverList {
public:
    uint64_t Add(Observer<T> observer) {
        const uint64_t id = ++nextId_;
        entries_.push_back(Entry{id, std::make_shared<const Observer<T>>(std::move(observer))});
        ++active_;
        return id;
    }

    void Remove(uint64_t id) {
        for (Entry& entry : entries_) {
            if (entry.id == id && entry.observer) {
                entry.observer.reset();
                --active_;
                break;
            }
        }
        Compact();
    }

    template <class F>
    void ForEach(F&& deliver) {
        const std::size_t count = entries_.size();
        ++delivering_;
        struct Scope {
            ObserverList& list;
            ~Scope() {
                --list.delivering_;
                list.Compact();
            }
        } scope{*this};
        for (std::size_t i = 0; i < count; ++i) {
            // A copy: the observer may unsubscribe itself while it runs.
            std::shared_ptr<const Observer<T>> observer = entries_[i].observer;
            if (observer) {
                deliver(*observer);
            }
        }
    }

    // Takes every observer out, for a final delivery that nothing may interrupt.
    std::vector<std::shared_ptr<const Observer<T>>> TakeAll() {
        std::vector<std::shared_ptr<const Observer<T>>> taken;
        taken.reserve(active_);
        for (Entry& entry : entries_) {
            if (entry.observer) {
                taken.push_back(std::move(entry.observer));
            }
        }
        active_ = 0;
        Compact();
        return taken;
    }

    [[nodiscard]] std::size_t Count() const { return active_; }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<const Observer<T>> observer;  // null once removed
    };
    void Compact() {
        if (delivering_ == 0 && active_ != entries_.size()) {
            std::erase_if(entries_, [](const Entry& entry) { return !entry.observer; });
        }
    }

    std::vector<Entry> entries_;
    uint64_t nextId_ = 0;
    std::size_t active_ = 0;
    int delivering_ = 0;
};

}  // namespace Platform::Reactive::Detail
