#include "Quillmoor/ScriptedFlow/IntroCutsceneUIRoot.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/Delay.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

void IntroCutsceneUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            root.AddComponent<Platform::Ui::RectTransform>().Stretch();
            root.AddComponent<IntroCutsceneUIRoot>();
        });
}

Platform::Async::Task<> IntroCutsceneUIRoot::Idle(Platform::Async::CancellationToken ct) {
    co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
    if (const auto& handle = UIHandle()) {
        handle->SetVideoInitialized();
    }
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
