/*
 * Plain records that each describe one change to a list: the int positions involved and the items,
 * held by value.
 */
#pragma once

namespace Platform::Reactive {

template <class T>
struct CollectionAddEvent {
    int index = 0;
    T value{};
};

template <class T>
struct CollectionRemoveEvent {
    int index = 0;
    T value{};
};

template <class T>
struct CollectionMoveEvent {
    int oldIndex = 0;
    int newIndex = 0;
    T value{};
};

template <class T>
struct CollectionReplaceEvent {
    int index = 0;
    T oldValue{};
    T newValue{};
};

}  // namespace Platform::Reactive
