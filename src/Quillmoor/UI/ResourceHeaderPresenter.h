#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/IResourceHeader.h"

class Flyer;

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::UI {

// The resource strip at the top of the main screen: the level with its experience bar, energy with its
// countdown, coins and gems. The resource manager writes the numbers into the public texts each frame.
class ResourceHeaderPresenter : public Platform::Engine::Component, public IResourceHeader {
public:
    // The sorting orders while the header is kept in front of screens.
    static constexpr int InFrontSortingOrder = 10000;

    // Identifiers of the built-in widgets, in the order the main screen shows them.
    static constexpr const char* ExperienceId = "experience";
    static constexpr const char* EnergyId = "energy";
    static constexpr const char* MoneyId = "money";
    static constexpr const char* GemsId = "gems";

    // Set in the scene.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> EnergyRoot;
    Platform::Engine::ObjectRef<Platform::Ui::Text> EnergyText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> EnergyTimerText;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> EnergyInfinite;
    Platform::Engine::ObjectRef<Platform::Ui::Image> EnergyBackgroundImage;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> GemsRoot;
    Platform::Engine::ObjectRef<Platform::Ui::Text> GemText;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> LevelProgressSlider;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> LevelRoot;
    Platform::Engine::ObjectRef<Platform::Ui::Text> LevelText;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> MoneyRoot;
    Platform::Engine::ObjectRef<Platform::Ui::Text> MoneyText;
    // Where the widgets sit (the board's taps stop at it); the header's own transform when unset.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> Content;

    // Gives the header buttons on the widgets their services.
    void Setup(Platform::Di::Container& container);
    using InjectMethod = Platform::Di::InjectMethod<&ResourceHeaderPresenter::Setup>;

    Platform::Async::Task<IResourcePresenter*> AddResource(
        Platform::Engine::GameObject& resourceTemplate) override;
    Platform::Async::Task<> PresentResources(std::vector<std::string> resourceIds) override;
    void BringResourceHeaderInFront(Platform::Async::Task<> task) override;
    Platform::Async::Task<IResourcePresenter*> GetResourcePresenterAsync(const std::string& id) override;
    IResourcePresenter* GetResourcePresenter(const std::string& id) override;
    bool TryGetResourcePresenter(const std::string& id, IResourcePresenter*& presenter) override;

    // The widget flyers aim at; null when nothing is registered under the id.
    [[nodiscard]] Platform::Engine::Transform* GetResourceTransform(const std::string& id) const;
    // Refreshes the level texts once the experience flyer has landed.
    void RegisterFlyer(Flyer& flyer);
    [[nodiscard]] Platform::Engine::Transform& ResourcesParent() const;

    [[nodiscard]] Platform::Ui::Canvas* Canvas() const { return canvas_.Get(); }
    [[nodiscard]] const std::vector<Platform::Engine::ObjectRef<Platform::Ui::Canvas>>& ChildCanvases()
        const {
        return childCanvases_;
    }
    // True while a task keeps the header in front.
    [[nodiscard]] bool IsInFront() const { return !foregroundCancellationBuffer_->empty(); }

protected:
    void Awake() override;

private:
    [[nodiscard]] Platform::Async::Task<> ProcessForeground(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> RefreshLevelTextsWhenLanded(Platform::Async::Task<> flyerEnd);
    void SetSortingOrders(int headerOrder, bool inFront);
    void Register(const char* id, Platform::Engine::Transform* root);

    Platform::Engine::ObjectRef<Platform::Ui::Canvas> canvas_;
    std::vector<Platform::Engine::ObjectRef<Platform::Ui::Canvas>> childCanvases_;
    int originalSortingOrder_ = 0;
    bool originalOverrideSorting_ = false;
    std::vector<bool> childOverrideSorting_;
    Platform::Engine::RuntimeOnly<std::deque<Platform::Async::Task<>>> foregroundCancellationBuffer_;
    std::map<std::string, Platform::Engine::ObjectRef<Platform::Engine::GameObject>> resourcePresenters_;
};

}  // namespace Tarnwick::Quillmoor::UI
