#pragma once

#include "Quillmoor/UI/NavigationBarButtonsState.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {
class TasksButtonPresenter;
}

namespace Tarnwick::Quillmoor::UI {

// The main screen's navigation bar as the tutorials see it.
class INavigationBarPresenter {
public:
    virtual ~INavigationBarPresenter() = default;

    // Shows exactly the buttons the flags name.
    virtual void SetState(NavigationBarButtonsState state) = 0;
    [[nodiscard]] virtual Gameplay::Tasks::UI::TasksButtonPresenter* TasksButtonPresenter() const = 0;

protected:
    INavigationBarPresenter() = default;
    INavigationBarPresenter(const INavigationBarPresenter&) = default;
    INavigationBarPresenter& operator=(const INavigationBarPresenter&) = default;
};

}  // namespace Tarnwick::Quillmoor::UI
