#pragma once

#include <functional>

#include "Platform/Core/Subscription.h"

namespace Platform::Ui {

class RectTransform;

// Keeps the set of layout roots that need a rebuild and rebuilds them before the canvases are drawn.
// A rebuild asks every layout element for its sizes (children first), then lets every controller set the
// rectangles (parents first), horizontally and then vertically. Marks made while a rebuild runs are kept
// for the next frame's rebuild, so a layout never loops within a frame.
class LayoutRebuilder {
public:
    // Marks the outermost enclosing layout group of `rect` (or `rect` itself when it controls layout).
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds `rect` and its subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds every marked root; the frame's UI step calls this before rendering.
    static void RebuildMarked();
    [[nodiscard]] static bool IsRebuildingLayout();
    [[nodiscard]] static bool HasPendingRebuilds();
    // Called after each RebuildMarked, once rectangles are final for the frame.
    [[nodiscard]] static Subscription AddPostLayoutCallback(std::function<void()> callback);
    // Runs once after the next rebuild (or right away when called outside one, at the next rebuild).
    static void CallAfterLayout(std::function<void()> callback);
    // Forgets every pending mark and callback (tests, scene teardown).
    static void Reset();
};

}  // namespace Platform::Ui
