// Layout, offscreen drawing and raycasting of a canvas of 500 widgets.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/RenderResources.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"

namespace {

using Platform::Engine::Vector2;
using namespace Platform::Ui;

// 500 widgets: a column of 20 rows, each a row panel with a label, a button (image and label) and a
// grid of item images; texts, sliced panels, emoji art and generated tiles all take part.
class WidgetCanvas {
public:
    WidgetCanvas() {
        canvas_ = &UiFactory::CreateCanvas("BenchCanvas");
        auto& column = UiFactory::CreateRect(*canvas_->GetRectTransform(), "Column", Vector2(1080, 1920));
        column.Stretch();
        auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
        group.SetChildControlWidth(true);
        group.SetChildControlHeight(true);
        group.SetSpacing(4);
        int widgets = 2;
        for (int row = 0; row < 20; ++row) {
            auto& panel = UiFactory::CreateImage(
                column, "Row" + std::to_string(row), Vector2(1080, 90), Color(0.9F, 0.85F, 0.75F, 1),
                Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96), {32, 32, 32, 32}));
            panel.SetType(Image::Type::Sliced);
            auto& label =
                UiFactory::CreateText(panel.GetTransform(), "Label", "Row <b>" + std::to_string(row) + "</b>",
                                      32, Vector2(160, 60));
            label.GetRectTransform()->SetAnchoredPosition(Vector2(-440, 0));
            auto& button = UiFactory::CreateButton(panel.GetTransform(), "Buy",
                                                   "Buy " + std::to_string(row * 10), Vector2(180, 70));
            button.GetRectTransform()->SetAnchoredPosition(Vector2(420, 0));
            auto& items = UiFactory::CreateRect(panel.GetTransform(), "Items", Vector2(620, 80));
            items.SetAnchoredPosition(Vector2(0, 0));
            auto& grid = items.GetGameObject().AddComponent<GridLayoutGroup>();
            grid.SetCellSize(Vector2(72, 72));
            grid.SetSpacing(Vector2(5, 5));
            widgets += 5;
            for (int i = 0; i < 20; ++i) {
                const std::string key = i % 2 == 0 ? "Items/Flower_" + std::to_string(i % 8 + 1)
                                                   : "Bench/Tile" + std::to_string(i);
                UiFactory::CreateImage(items, "Item", Vector2(72, 72), Color::White(), Sprite::Create(key));
                ++widgets;
            }
        }
        widgets_ = widgets;
        root_ = &column;
        Canvas::ForceUpdateCanvases();
    }
    ~WidgetCanvas() { Platform::Engine::Object::DestroyImmediate(&canvas_->GetGameObject()); }
    WidgetCanvas(const WidgetCanvas&) = delete;
    WidgetCanvas& operator=(const WidgetCanvas&) = delete;

    [[nodiscard]] RectTransform& Root() { return *root_; }
    [[nodiscard]] int Widgets() const { return widgets_; }

private:
    Canvas* canvas_ = nullptr;
    RectTransform* root_ = nullptr;
    int widgets_ = 0;
};

void BM_LayoutRebuild(benchmark::State& state) {
    WidgetCanvas canvas;
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas.Root());
    }
    state.counters["widgets"] = canvas.Widgets();
}
BENCHMARK(BM_LayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_RenderOffscreen(benchmark::State& state) {
    auto resources = Platform::Render::RenderResources::Create({});
    Platform::Render::OffscreenRenderer renderer(resources);
    WidgetCanvas canvas;
    renderer.Render();  // art and text textures are made once
    for (auto _ : state) {
        renderer.Render();
    }
    state.counters["widgets"] = canvas.Widgets();
}
BENCHMARK(BM_RenderOffscreen)->Unit(benchmark::kMillisecond);

void BM_Raycast(benchmark::State& state) {
    WidgetCanvas canvas;
    int hits = 0;
    for (auto _ : state) {
        hits += static_cast<int>(EventSystem::RaycastAll(Vector2(960, 1700)).size());
    }
    benchmark::DoNotOptimize(hits);
    state.counters["widgets"] = canvas.Widgets();
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
