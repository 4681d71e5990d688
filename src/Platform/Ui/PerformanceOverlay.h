#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

class Canvas;
class Text;

// Frame rate and memory drawn in a corner over everything, on a canvas of its own. `Enable` starts the
// monitors and `Disable` stops them; whether anything is drawn is up to the canvas.
class PerformanceOverlay : public UIBehaviour {
public:
    static constexpr std::string_view TemplatePath = "PerformanceOverlay";
    static constexpr int SortingOrder = 32760;
    static constexpr double RefreshSeconds = 0.5;

    PerformanceOverlay() = default;
    PerformanceOverlay(const PerformanceOverlay& other);

    // Registers the "PerformanceOverlay" template (canvas hidden) unless something already is.
    static void RegisterTemplate();

    // Starts (or restarts) the monitors and shows fresh figures at once.
    void Enable();
    // Stops the monitors: the figures stay as they were and nothing is measured.
    void Disable();
    [[nodiscard]] bool Monitoring() const { return monitoring_; }
    [[nodiscard]] Canvas* GetCanvas() const { return canvas_.Get(); }
    [[nodiscard]] Text* GetLabel() const { return label_.Get(); }
    // Frames per second over the last refresh period; 0 before the first one.
    [[nodiscard]] double FramesPerSecond() const { return framesPerSecond_; }

    // Resident memory of the process, when the system tells it.
    [[nodiscard]] static std::optional<uint64_t> ResidentMemoryBytes();
    [[nodiscard]] static std::string Describe(double framesPerSecond, std::optional<uint64_t> memoryBytes);

protected:
    void Update() override;

private:
    static void Build(Engine::GameObject& root);
    void Refresh();

    Engine::ObjectRef<Canvas> canvas_;
    Engine::ObjectRef<Text> label_;
    bool monitoring_ = false;
    int frames_ = 0;
    double elapsed_ = 0.0;
    double framesPerSecond_ = 0.0;
};

}  // namespace Platform::Ui
