/*
 * Builds a small panel with a text label, then measures the frame rate over short periods and
 * writes it there with the process's resident memory. RegisterTemplate hands Build to the
 * resources, and Build stores the canvas and label that the component later uses. Enable and
 * Update both end in Refresh, which formats the last measured rate together with a new memory
 * reading.
 */
#include "Platform/Ui/PerformanceOverlay.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"

namespace Platform::Ui {

namespace {
constexpr int UiLayer = 5;
}

// The copy starts with monitoring off and its counters at zero, even when the source is running,
// so it needs its own Enable.
PerformanceOverlay::PerformanceOverlay(const PerformanceOverlay& other)
    : UIBehaviour(other), canvas_(other.canvas_), label_(other.label_) {}

void PerformanceOverlay::RegisterTemplate() {
    if (!Engine::Resources::HasTemplate(TemplatePath)) {
        Engine::Resources::RegisterTemplate(std::string(TemplatePath), &Build);
    }
}

void PerformanceOverlay::Build(Engine::GameObject& root) {
    using Engine::Vector2;
    root.SetLayer(UiLayer);
    auto& canvas = UiFactory::MakeDesignCanvas(root, SortingOrder);
    canvas.SetEnabled(false);

    auto& panel =
        UiFactory::CreateImage(root.GetTransform(), "Panel", Vector2(420, 110), Color(0, 0, 0, 0.6F));
    panel.SetRaycastTarget(false);
    auto* panelRect = panel.GetRectTransform();
    // Anchors and pivot all sit at the parent's top-left corner, so (16, -16) means 16 units in
    // from the left and 16 down from the top.
    panelRect->SetAnchors(Vector2(0, 1), Vector2(0, 1));
    panelRect->SetPivot(Vector2(0, 1));
    panelRect->SetAnchoredPosition(Vector2(16, -16));

    auto& label = UiFactory::CreateText(panel.GetTransform(), "Figures", Describe(0, std::nullopt), 34,
                                        Vector2(400, 100));
    // Stretching replaces the size given above: inside a 420 by 110 panel these insets leave the
    // label 396 by 98.
    label.GetRectTransform()->Stretch(12, 6, 12, 6);
    label.SetAlignment(TextAnchor::MiddleLeft);
    label.SetColor(Color(0.6F, 1.0F, 0.6F, 1));
    label.SetRaycastTarget(false);

    auto& overlay = root.AddComponent<PerformanceOverlay>();
    overlay.canvas_ = &canvas;
    overlay.label_ = &label;
}

// framesPerSecond_ is not reset, so until a full period has passed the label shows the last
// measured rate, or 0 if there is none.
void PerformanceOverlay::Enable() {
    monitoring_ = true;
    frames_ = 0;
    elapsed_ = 0.0;
    Refresh();
}

void PerformanceOverlay::Disable() {
    monitoring_ = false;
    frames_ = 0;
    elapsed_ = 0.0;
}

void PerformanceOverlay::Update() {
    if (!monitoring_) {
        return;
    }
    ++frames_;
    // Unscaled time keeps the rate independent of the game's time scale.
    elapsed_ += Engine::Time::UnscaledDeltaTime();
    if (elapsed_ >= RefreshSeconds) {
        // An average over the period: 30 frames in 0.5 s give 60. The check above guarantees a
        // divisor of at least RefreshSeconds.
        framesPerSecond_ = frames_ / elapsed_;
        frames_ = 0;
        elapsed_ = 0.0;
        Refresh();
    }
}

void PerformanceOverlay::Refresh() {
    if (auto* label = label_.Get()) {
        label->SetText(Describe(framesPerSecond_, ResidentMemoryBytes()));
    }
}

std::optional<uint64_t> PerformanceOverlay::ResidentMemoryBytes() {
    // Second field of statm: resident pages.
    std::ifstream statm("/proc/self/statm");
    uint64_t totalPages = 0;
    // The first field is read only to reach this one.
    uint64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return std::nullopt;
    }
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1, which the unsigned cast below would turn into a huge factor.
    if (pageSize <= 0) {
        return std::nullopt;
    }
    return residentPages * static_cast<uint64_t>(pageSize);
}

// Divides by 1024 twice, so 1572864 bytes read "MEM 1.5 MB". An empty memory value reads "n/a",
// which keeps it distinct from zero.
std::string PerformanceOverlay::Describe(double framesPerSecond, std::optional<uint64_t> memoryBytes) {
    char line[96];
    if (memoryBytes) {
        std::snprintf(line, sizeof line, "FPS %.1f\nMEM %.1f MB", framesPerSecond,
                      static_cast<double>(*memoryBytes) / (1024.0 * 1024.0));
    } else {
        std::snprintf(line, sizeof line, "FPS %.1f\nMEM n/a", framesPerSecond);
    }
    return line;
}

}  // namespace Platform::Ui
