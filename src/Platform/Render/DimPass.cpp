/*
 * Keeps one scheduled dim request for the process, stamped with the frame it was made in.
 * Scheduled() is the gate that both Current() and Apply() pass through, so a request lapses by
 * itself when the frame count moves on. Apply() must run after the frame's lists are built,
 * because the dim is appended to the screen list.
 */
#include "Platform/Render/DimPass.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "Platform/Engine/Time.h"
#include "Platform/Ui/CanvasDrawer.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/DrawList.h"
#include "Platform/Ui/Material.h"

namespace Platform::Render {

namespace {

struct Scheduling {
    // No request is held at first, and Clear() returns to this state.
    int64_t frame = -1;
    std::optional<DimPass::Request> request;
};

Scheduling& State() {
    static Scheduling state;
    return state;
}

Ui::Color TintOf(const DimPass::Request& request) {
    // Without a source the tint is clear, so Current() reports enabled with alpha 0.
    if (!request.source) {
        return Ui::Color::Clear();
    }
    return request.source->GetColor("_Color").value_or(Ui::Color::Clear());
}

}  // namespace

void DimPass::Schedule(Request request) {
    auto& state = State();
    state.frame = Engine::Time::FrameCount();
    state.request = std::move(request);
}

const DimPass::Request* DimPass::Scheduled() {
    const auto& state = State();
    if (!state.request || state.frame != Engine::Time::FrameCount()) {
        return nullptr;
    }
    return &*state.request;
}

DimPass::Record DimPass::Current() {
    const Request* request = Scheduled();
    if (request == nullptr) {
        return {};
    }
    return Record{true, TintOf(*request).a};
}

void DimPass::Apply(Ui::FrameDrawLists& frame) {
    const Request* request = Scheduled();
    if (request == nullptr) {
        return;
    }
    const auto& highlights = request->highlights;
    Ui::CanvasDrawer::AppendDim(frame.screen, TintOf(*request), [&highlights](const Ui::Material& material) {
        // Highlights match by address: an equal copy of a material stays dimmed.
        return std::any_of(highlights.begin(), highlights.end(),
                           [&material](const auto& highlight) { return highlight.get() == &material; });
    });
}

void DimPass::Clear() {
    State() = Scheduling{};
}

}  // namespace Platform::Render
