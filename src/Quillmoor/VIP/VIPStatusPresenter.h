#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Ui {
class RectTransform;
}
namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;

// The running pass in the level views: a crown and the countdown, shown only while a pass runs.
class VIPStatusPresenter : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    VIPStatusPresenter() = default;
    VIPStatusPresenter(const VIPStatusPresenter&) = default;

    // Adds the crown, the countdown and the presenter to `row`; hidden until a pass is seen.
    static VIPStatusPresenter& Build(Platform::Ui::RectTransform& row);

    // The host's container gives the clock and the pass (none when unbound).
    void InjectDependencies(Platform::Di::Container& container) override;
    void Inject(std::shared_ptr<Time::ITimeProvider> timeProvider,
                std::shared_ptr<IVIPController> vipController);
    // Binds the view to the pass again; without a controller it stays hidden.
    void Attach();

    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> DeadlinePresenter;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct State {
        Tarnwick::Common::Option<std::shared_ptr<IVIPController>> vipController;
        Tarnwick::Common::Option<std::shared_ptr<Platform::CompositeDisposable>> activeBindingContext;
    };
    Platform::Engine::RuntimeOnly<State> state_;
};

}  // namespace Tarnwick::Quillmoor::VIP
