#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Assets/OperationHandle.h"
#include "Platform/Assets/TextAsset.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/Core/IUIRootProvider.h"

namespace Tarnwick::UI {

// Screen templates through the asset loader. A released instance gives its template back, and the loader
// drops a template nothing holds any more, so released screens leave nothing loaded behind them.
class UIRootProvider final : public IUIRootProvider,
                             public Platform::Di::IInitializable,
                             public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IUIRootProvider>;

    // Kept loaded for the life of the provider, so the asset system stays initialised between screens.
    static constexpr std::string_view EMPTY_FILE_ADDRESS = "UIRoots/_empty.txt";

    UIRootProvider() = default;
    UIRootProvider(const UIRootProvider&) = delete;
    UIRootProvider& operator=(const UIRootProvider&) = delete;
    ~UIRootProvider() override;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::size_t PreloadedCount() const { return preloadedUIRootHandles_.size(); }

protected:
    [[nodiscard]] Platform::Async::Task<> PreloadTemplate(std::string key,
                                                          Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<std::shared_ptr<SceneObjectInstance>>>
    InstantiateTemplate(std::string key) override;

private:
    Tarnwick::Common::Option<Platform::Assets::OperationHandle<std::shared_ptr<Platform::Assets::TextAsset>>>
        emptyFileHandle_;
    std::vector<Platform::Assets::OperationHandle<Platform::Engine::GameObject*>> preloadedUIRootHandles_;
};

}  // namespace Tarnwick::UI
