/*
 * Turns the enabled canvases and sprites into ordered draw lists, and walks the same hierarchy to
 * report graphics for raycasting. GatherCanvases splits the canvases into overlay units and units
 * seen through a camera; CameraUnits then merges the latter with sprites for one camera. DrawUnits
 * goes through the sorted units back to front, and WalkNode descends each canvas, passing group
 * state and clip down by value. A shared Walk carries the target mapping and either a draw list or
 * a visitor, which decides whether the pass draws or reports. Overlay units come after every
 * camera, so they end up on top.
 */
#include "Platform/Ui/CanvasDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Mask.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/MeshBuilder.h"
#include "Platform/Ui/RectMask2D.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/SoftMask.h"
#include "Platform/Ui/SpriteRenderer.h"
#include "Platform/Ui/Texture.h"

namespace Platform::Ui {

using Engine::Vector2;
using Engine::Vector3;

namespace {

using ToTarget = MeshBuilder::WorldToTarget;

// State for one pass over a camera's units or the overlay. The entry points set either list or
// visitor, and leave camera null for the overlay. WalkNode changes canvas and insideHighlight for
// a subtree and restores them afterwards.
struct Walk {
    const Camera* camera = nullptr;
    ToTarget toTarget;
    DrawList* list = nullptr;                                                  // drawing
    const std::function<void(const CanvasDrawer::Visit&)>* visitor = nullptr;  // raycasting
    Canvas* canvas = nullptr;
    // A dim's second pass: only what these materials mark, and everything below it.
    const std::function<bool(const Material&)>* highlighted = nullptr;
    bool insideHighlight = false;
};

// Without a filter everything passes. With one, an object below a highlighted ancestor passes
// whatever its own material is, and a missing material does not pass by itself.
bool Highlighted(const Walk& walk, const std::shared_ptr<Material>& material) {
    return walk.highlighted == nullptr || walk.insideHighlight ||
           (material && (*walk.highlighted)(*material));
}

template <class T>
T* EnabledComponent(const Engine::GameObject& gameObject) {
    for (auto* component : gameObject.GetComponents<T>()) {
        if (component->Enabled()) {
            return component;
        }
    }
    return nullptr;
}

// Gives the axis-aligned box around the four transformed corners in target pixels. A rotated
// rectangle therefore yields a box larger than itself, and clipping follows that box. All four
// corners are needed because rotation or flipping can make any of them the extreme one.
ClipRect Bounds(const RectTransform& rect, const ToTarget& toTarget,
                const RectMask2D::Padding& padding = {}) {
    const auto r = rect.GetRect();
    const std::array<Vector3, 4> local{Vector3(r.XMin() + padding.left, r.YMin() + padding.bottom, 0),
                                       Vector3(r.XMin() + padding.left, r.YMax() - padding.top, 0),
                                       Vector3(r.XMax() - padding.right, r.YMax() - padding.top, 0),
                                       Vector3(r.XMax() - padding.right, r.YMin() + padding.bottom, 0)};
    float minX = INFINITY;
    float minY = INFINITY;
    float maxX = -INFINITY;
    float maxY = -INFINITY;
    for (const auto& corner : local) {
        const Vector2 p = toTarget(rect.TransformPoint(corner));
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, std::max(0.0F, maxX - minX), std::max(0.0F, maxY - minY)};
}

// No clip means unlimited, so the bounds become the whole clip. The result always holds a value,
// which lets WalkSoftMasked dereference it without a check.
std::optional<ClipRect> Narrow(const std::optional<ClipRect>& clip, const ClipRect& bounds) {
    return clip ? clip->Intersect(bounds) : bounds;
}

void DrawGraphic(Graphic& graphic, Engine::Transform& transform, float alpha,
                 const std::optional<ClipRect>& clip, Walk& walk) {
    if (const auto& material = graphic.GetMaterial(); material && material->HasFloat("_ObjectAlpha")) {
        alpha *= material->GetFloat("_ObjectAlpha");
    }
    if (alpha <= 0.0F) {
        return;
    }
    auto& list = *walk.list;
    // The list sizes are taken before Populate, so the tint loops below touch only what this
    // graphic appends and not what earlier graphics left in the list.
    const std::size_t firstVertex = list.vertices.size();
    const std::size_t firstText = list.texts.size();
    // The clip reaches only maskable graphics; others are built without one and ignore the masks
    // above them.
    MeshBuilder builder(list, transform, walk.toTarget, alpha, graphic.Maskable() ? clip : std::nullopt);
    try {
        graphic.Populate(builder);
    } catch (const std::exception& e) {
        // Ends the builder's open work after a failure, so one failing graphic does not stop the
        // rest of the frame. Whatever it had already appended stays in the list and is still
        // tinted.
        builder.End();
        Engine::Debug::LogException(e, &graphic);
    }
    const Color& tint = graphic.Tint();
    if (!(tint == Color::White())) {
        for (std::size_t i = firstVertex; i < list.vertices.size(); ++i) {
            list.vertices[i].color = list.vertices[i].color * tint;
        }
        for (std::size_t i = firstText; i < list.texts.size(); ++i) {
            list.texts[i].color = list.texts[i].color * tint;
        }
    }
}

void WalkNode(Engine::Transform& transform, bool unitRoot, float alpha, bool blocks, bool interactable,
              std::optional<ClipRect> clip, Walk& walk);

// The children once for each region of the mask's texture, clipped to it and as opaque as it is. Region
// edges are rounded to whole target pixels so neighbouring regions neither overlap nor leave a seam.
void WalkSoftMasked(Engine::Transform& transform, const SoftMask& mask, const ClipRect& bounds, float alpha,
                    bool blocks, bool interactable, const std::optional<ClipRect>& clip, Walk& walk) {
    // The caller has already checked that the alpha mask is present.
    const auto& texture = *mask.AlphaMask();
    const float scaleX = bounds.width / static_cast<float>(texture.Width());
    const float scaleY = bounds.height / static_cast<float>(texture.Height());
    for (const auto& region : mask.Regions()) {
        const float left = std::round(bounds.x + static_cast<float>(region.x) * scaleX);
        const float right = std::round(bounds.x + static_cast<float>(region.x + region.width) * scaleX);
        // Texture rows count from the bottom; target pixels from the top.
        const float top =
            std::round(bounds.y + bounds.height - static_cast<float>(region.y + region.height) * scaleY);
        const float bottom = std::round(bounds.y + bounds.height - static_cast<float>(region.y) * scaleY);
        const auto regionClip = Narrow(clip, ClipRect{left, top, right - left, bottom - top});
        if (regionClip->IsEmpty()) {
            continue;
        }
        for (int i = 0; i < transform.ChildCount(); ++i) {
            WalkNode(*transform.GetChild(i), false, alpha * region.alpha, blocks, interactable, regionClip,
                     walk);
        }
    }
}

// Handles one object and then its children, so a parent's graphics lie beneath those of its
// children. The group values and the clip are parameters by value: changes made here reach the
// descendants but not the siblings.
void WalkNode(Engine::Transform& transform, bool unitRoot, float alpha, bool blocks, bool interactable,
              std::optional<ClipRect> clip, Walk& walk) {
    auto& gameObject = transform.GetGameObject();
    if (!gameObject.ActiveSelf()) {
        return;
    }
    // One pass over the components: most objects have a placement and one graphic.
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    SoftMask* softMask = nullptr;
    std::array<Graphic*, 4> graphics{};
    std::size_t graphicCount = 0;
    const int count = gameObject.ComponentCount();
    for (int i = 1; i < count; ++i) {
        auto* behaviour = dynamic_cast<UIBehaviour*>(&gameObject.GetComponentAt(i));
        if (behaviour == nullptr) {
            continue;
        }
        if (auto* graphic = dynamic_cast<Graphic*>(behaviour)) {
            // The array has room for four graphics, and further enabled ones on the same object
            // are passed over.
            if (graphic->Enabled() && graphicCount < graphics.size()) {
                graphics[graphicCount++] = graphic;
            }
        } else if (auto* group = dynamic_cast<CanvasGroup*>(behaviour)) {
            if (!group->Enabled()) {
                continue;
            }
            // A group that ignores its parents replaces the inherited values instead of combining
            // with them. With inherited alpha 0.5 and a group alpha of 0.5, the subtree gets 0.5
            // here and 0.25 in the other branch.
            if (group->IgnoreParentGroups()) {
                alpha = group->Alpha();
                blocks = group->BlocksRaycasts();
                interactable = group->Interactable();
            } else {
                alpha *= group->Alpha();
                blocks = blocks && group->BlocksRaycasts();
                interactable = interactable && group->Interactable();
            }
        } else if (auto* c = dynamic_cast<Canvas*>(behaviour)) {
            // A disabled canvas hides its whole subtree. A nested sorting root is left out too,
            // because GatherCanvases lists it as its own unit and it would otherwise be drawn
            // twice; unitRoot lets that unit's own walk past this test. Returning here is fine
            // because walk has not been changed yet.
            if (!c->Enabled() || (!unitRoot && c->IsSortingRoot())) {
                return;
            }
            canvas = c;
        } else if (auto* m = dynamic_cast<Mask*>(behaviour)) {
            mask = m->Enabled() ? m : mask;
        } else if (auto* r = dynamic_cast<RectMask2D*>(behaviour)) {
            rectMask = r->Enabled() ? r : rectMask;
        } else if (auto* soft = dynamic_cast<SoftMask*>(behaviour)) {
            softMask = soft->Enabled() ? soft : softMask;
        }
    }
    // This applies to drawing only. A raycast pass goes on and hands the zero alpha to the
    // visitor.
    if (walk.list != nullptr && alpha <= 0.0F) {
        return;
    }
    Canvas* outerCanvas = walk.canvas;
    if (canvas != nullptr) {
        walk.canvas = canvas;
    }
    bool showOwnGraphic = true;
    // Masks narrow only the children's clip. The object's own graphics keep the clip that came
    // from above, and a Mask and a RectMask2D on one object are intersected.
    std::optional<ClipRect> childClip = clip;
    if (auto* rect =
            (mask != nullptr || rectMask != nullptr) ? dynamic_cast<RectTransform*>(&transform) : nullptr) {
        if (mask != nullptr) {
            showOwnGraphic = mask->ShowMaskGraphic();
            childClip = Narrow(childClip, Bounds(*rect, walk.toTarget));
        }
        if (rectMask != nullptr) {
            childClip = Narrow(childClip, Bounds(*rect, walk.toTarget, rectMask->GetPadding()));
        }
    }
    const bool outerHighlight = walk.insideHighlight;
    bool ownHighlight = false;
    for (std::size_t i = 0; i < graphicCount; ++i) {
        Graphic* graphic = graphics[i];
        // insideHighlight still has the parent's value in this loop, so graphics on the same
        // object are judged separately; only the children inherit a match found here.
        const bool highlighted = Highlighted(walk, graphic->GetMaterial());
        ownHighlight = ownHighlight || (walk.highlighted != nullptr && highlighted);
        if (walk.list != nullptr && showOwnGraphic && highlighted) {
            DrawGraphic(*graphic, transform, alpha, clip, walk);
        }
        // The visitor gets each collected graphic, even one hidden by its mask or lying outside
        // the clip. It receives the clip and group state and has to decide for itself what they
        // mean.
        if (walk.visitor != nullptr) {
            (*walk.visitor)(CanvasDrawer::Visit{graphic, walk.canvas, walk.camera, alpha, blocks,
                                                interactable, graphic->Maskable() ? clip : std::nullopt});
        }
    }
    walk.insideHighlight = outerHighlight || ownHighlight;
    // Soft masks split the children into regions only when drawing. A raycast pass takes the
    // ordinary branch, so the visitor sees each child once and not once per region.
    auto* softRect = softMask != nullptr && softMask->AlphaMask() != nullptr && walk.list != nullptr
                         ? dynamic_cast<RectTransform*>(&transform)
                         : nullptr;
    if (softRect != nullptr) {
        WalkSoftMasked(transform, *softMask, Bounds(*softRect, walk.toTarget), alpha, blocks, interactable,
                       childClip, walk);
    } else if (!(childClip && childClip->IsEmpty() && walk.list != nullptr)) {
        for (int i = 0; i < transform.ChildCount(); ++i) {
            WalkNode(*transform.GetChild(i), false, alpha, blocks, interactable, childClip, walk);
        }
    }
    // Siblings share this walk, so both values must be put back before returning.
    walk.insideHighlight = outerHighlight;
    walk.canvas = outerCanvas;
}

// Alpha, raycast blocking and interactability inherited from the groups above a canvas unit's root.
void InheritedGroups(const Engine::Transform& root, float& alpha, bool& blocks, bool& interactable) {
    alpha = 1.0F;
    blocks = true;
    interactable = true;
    if (const auto* parent = root.Parent()) {
        alpha = CanvasGroup::EffectiveAlpha(parent->GetGameObject());
        blocks = CanvasGroup::EffectiveBlocksRaycasts(parent->GetGameObject());
        interactable = CanvasGroup::EffectiveInteractable(parent->GetGameObject());
    }
}

void WalkCanvas(Canvas& canvas, Walk& walk) {
    float alpha = 1.0F;
    bool blocks = true;
    bool interactable = true;
    InheritedGroups(canvas.GetTransform(), alpha, blocks, interactable);
    walk.canvas = &canvas;
    // The walk begins with no clip, so a nested canvas that overrides sorting is not cut by masks
    // above it.
    WalkNode(canvas.GetTransform(), true, alpha, blocks, interactable, std::nullopt, walk);
    walk.canvas = nullptr;
}

void DrawSprite(SpriteRenderer& renderer, Walk& walk) {
    const auto& sprite = renderer.GetSprite();
    if (!sprite || renderer.GetColor().a <= 0.0F) {
        return;
    }
    // Pixels divided by pixels per unit give local units. A 200 x 100 sprite at 100 pixels per
    // unit is 2 x 1 units, and a pivot of (0.5, 0.5) puts its corners at (-1, -0.5) and (1, 0.5).
    const Vector2 size = sprite->Size() / sprite->PixelsPerUnit();
    const Vector2 pivot = sprite->Pivot();
    const float x0 = -pivot.x * size.x;
    const float y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x;
    const float y1 = y0 + size.y;
    float alpha = 1.0F;
    if (const auto& material = renderer.GetMaterial(); material && material->HasFloat("_ObjectAlpha")) {
        alpha = material->GetFloat("_ObjectAlpha");
    }
    MeshBuilder builder(*walk.list, renderer.GetTransform(), walk.toTarget, alpha, std::nullopt);
    // Measures the lengths of the mapped bottom and left edges, so the size in target pixels
    // includes scale and stays right under rotation.
    const Vector2 pixelSize(
        (builder.ToTarget(Vector2(x1, y0)) - builder.ToTarget(Vector2(x0, y0))).Magnitude(),
        (builder.ToTarget(Vector2(x0, y1)) - builder.ToTarget(Vector2(x0, y0))).Magnitude());
    const auto uv = sprite->UvRect();
    float u0 = uv.XMin();
    float u1 = uv.XMax();
    float vTop = uv.YMin();
    float vBottom = uv.YMax();
    // Flipping swaps texture coordinates and leaves the corners where they are.
    if (renderer.FlipX()) {
        std::swap(u0, u1);
    }
    if (renderer.FlipY()) {
        std::swap(vTop, vBottom);
    }
    const auto& color = renderer.GetColor();
    builder.Begin(sprite, sprite->GetTexture(), pixelSize);
    const auto a = builder.Vertex(Vector2(x0, y0), color, Vector2(u0, vBottom));
    const auto b = builder.Vertex(Vector2(x0, y1), color, Vector2(u0, vTop));
    const auto c = builder.Vertex(Vector2(x1, y1), color, Vector2(u1, vTop));
    const auto d = builder.Vertex(Vector2(x1, y0), color, Vector2(u1, vBottom));
    builder.Quad(a, b, c, d);
    builder.End();
}

// One entry in the painter's order. Either sprite or canvas is set, and DrawUnits uses that to
// choose how to draw it.
struct Unit {
    int order = 0;
    int kind = 0;  // sprites below canvases of the same order
    std::size_t sequence = 0;
    SpriteRenderer* sprite = nullptr;
    Canvas* canvas = nullptr;
};

// The overlay entries are already sorted for drawing. The camera pairs keep the order in which the
// canvases were enabled and are sorted later by CameraUnits.
struct Units {
    std::vector<Unit> overlay;
    std::vector<std::pair<const Camera*, Canvas*>> cameraCanvases;
};

Units GatherCanvases() {
    Units units;
    std::size_t sequence = 0;
    for (auto* canvas : Canvas::AllCanvases()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsSortingRoot()) {
            continue;
        }
        // Render mode and camera come from the outermost canvas, while the sorting order is the
        // unit's own. A nested overriding canvas thus stays in its root's space.
        Canvas& root = canvas->RootCanvas();
        const Camera* camera = root.EventCamera();
        // A camera-space root without a camera is drawn as an overlay, which matches
        // UpdateRootPlacement leaving it in screen pixels in that case. A world-space canvas
        // without a camera is in neither list and is not drawn.
        if (root.GetRenderMode() == RenderMode::ScreenSpaceOverlay ||
            (root.GetRenderMode() == RenderMode::ScreenSpaceCamera && camera == nullptr)) {
            units.overlay.push_back(Unit{canvas->EffectiveSortingOrder(), 1, sequence++, nullptr, canvas});
        } else if (camera != nullptr) {
            units.cameraCanvases.emplace_back(camera, canvas);
        }
    }
    std::stable_sort(units.overlay.begin(), units.overlay.end(),
                     [](const Unit& a, const Unit& b) { return a.order < b.order; });
    return units;
}

std::vector<Unit> CameraUnits(const Camera& camera, const Units& canvases, bool withSprites) {
    std::vector<Unit> units;
    std::size_t sequence = 0;
    if (withSprites) {
        for (auto* renderer : SpriteRenderer::AllRenderers()) {
            if (renderer->IsActiveAndEnabled() && renderer->GetSprite() &&
                camera.SeesLayer(renderer->GetGameObject().Layer())) {
                units.push_back(Unit{renderer->SortingOrder(), 0, sequence++, renderer, nullptr});
            }
        }
    }
    for (const auto& [owner, canvas] : canvases.cameraCanvases) {
        if (owner == &camera) {
            units.push_back(Unit{canvas->EffectiveSortingOrder(), 1, sequence++, nullptr, canvas});
        }
    }
    // With a sprite and a canvas both at order 3, the sprite comes first; a canvas at order 2 lies
    // below both. Remaining ties keep the order in which they were added.
    std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
        return a.order != b.order ? a.order < b.order : a.kind < b.kind;
    });
    return units;
}

// Flips y, because screen points count up from the bottom and draw lists count down from the top:
// at height 1080, screen y 1000 becomes 80. The camera is captured by reference, so the mapping
// must not outlive it.
ToTarget CameraMapping(const Camera& camera) {
    const float height = static_cast<float>(camera.PixelHeight());
    return [&camera, height](Vector3 world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return Vector2(screen.x, height - screen.y);
    };
}

// Overlay canvases are placed with one world unit per screen pixel, so only y needs flipping and z
// is dropped.
ToTarget OverlayMapping() {
    const float height = static_cast<float>(Engine::Screen::Height());
    return [height](Vector3 world) { return Vector2(world.x, height - world.y); };
}

void AddFill(DrawList& list, const Color& color, float width, float height) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    list.vertices.push_back(UiVertex{0, 0, color, 0, 0});
    list.vertices.push_back(UiVertex{width, 0, color, 1, 0});
    list.vertices.push_back(UiVertex{width, height, color, 1, 1});
    list.vertices.push_back(UiVertex{0, height, color, 0, 1});
    const auto firstIndex = static_cast<uint32_t>(list.indices.size());
    // Two triangles share the diagonal from corner 0 to corner 2. Indices count from the start of
    // the list's vertices, so with first = 8 they are 8, 9, 10, 10, 11, 8.
    for (uint32_t i : {0U, 1U, 2U, 2U, 3U, 0U}) {
        list.indices.push_back(first + i);
    }
    MeshDraw mesh;
    mesh.firstVertex = first;
    mesh.vertexCount = 4;
    mesh.firstIndex = firstIndex;
    mesh.indexCount = 6;
    mesh.pixelWidth = width;
    mesh.pixelHeight = height;
    list.meshes.push_back(mesh);
    list.commands.push_back(
        DrawCommand{DrawCommand::Kind::Mesh, static_cast<uint32_t>(list.meshes.size() - 1), std::nullopt});
}

// The first background on an untouched list becomes its clear colour and needs no geometry. Once
// something is drawn or a clear colour is set, a full-size quad is added instead and covers what
// came before.
void FillTarget(DrawList& list, const Color& color, float width, float height) {
    if (list.Empty() && !list.clearColor) {
        list.clearColor = color;
        return;
    }
    AddFill(list, color, width, height);
}

void DrawUnits(const std::vector<Unit>& units, Walk& walk) {
    for (const auto& unit : units) {
        if (unit.sprite != nullptr) {
            if (walk.list != nullptr && Highlighted(walk, unit.sprite->GetMaterial())) {
                DrawSprite(*unit.sprite, walk);
            }
        } else if (unit.canvas != nullptr) {
            WalkCanvas(*unit.canvas, walk);
        }
    }
}

}  // namespace

// Rebuilds the lists from scratch each time. Cameras come in depth order, and each either adds to
// the shared screen list or gets an offscreen list of its own.
void CanvasDrawer::BuildFrame(FrameDrawLists& out) {
    out.Clear();
    const Units canvases = GatherCanvases();
    const auto screenWidth = static_cast<float>(Engine::Screen::Width());
    const auto screenHeight = static_cast<float>(Engine::Screen::Height());
    for (const Camera* camera : Camera::AllCameras()) {
        DrawList* list = &out.screen;
        if (const auto& target = camera->TargetTexture()) {
            out.textures.push_back(FrameDrawLists::Offscreen{target, DrawList{}});
            // This pointer is used only within the current iteration, since a later push_back may
            // move the elements of out.textures.
            list = &out.textures.back().list;
            list->clearColor = camera->GetClearFlags() == Camera::ClearFlags::SolidColor
                                   ? camera->BackgroundColor()
                                   : Color::Clear();
        } else if (camera->GetClearFlags() == Camera::ClearFlags::SolidColor) {
            FillTarget(*list, camera->BackgroundColor(), screenWidth, screenHeight);
        }
        Walk walk;
        walk.camera = camera;
        walk.toTarget = CameraMapping(*camera);
        walk.list = list;
        DrawUnits(CameraUnits(*camera, canvases, true), walk);
    }
    // Reached without a colour when no screen camera supplied a background before something was
    // drawn, so the screen still starts from a defined colour.
    if (!out.screen.clearColor) {
        out.screen.clearColor = Color::Black();
    }
    Walk overlay;
    overlay.toTarget = OverlayMapping();
    overlay.list = &out.screen;
    DrawUnits(canvases.overlay, overlay);
}

// Expects a screen list that is already built. The tint covers it, then the same units are walked
// again with the filter, so the highlighted parts appear a second time above the dim. Camera
// backgrounds are not filled again, as that would hide the dimmed picture.
void CanvasDrawer::AppendDim(DrawList& screen, const Color& tint,
                             const std::function<bool(const Material&)>& highlighted) {
    if (tint.a <= 0.0F) {
        return;
    }
    AddFill(screen, tint, static_cast<float>(Engine::Screen::Width()),
            static_cast<float>(Engine::Screen::Height()));
    const Units canvases = GatherCanvases();
    for (const Camera* camera : Camera::AllCameras()) {
        // Only the screen is dimmed, so cameras drawing into a texture are left out.
        if (camera->TargetTexture()) {
            continue;
        }
        Walk walk;
        walk.camera = camera;
        walk.toTarget = CameraMapping(*camera);
        walk.list = &screen;
        walk.highlighted = &highlighted;
        DrawUnits(CameraUnits(*camera, canvases, true), walk);
    }
    Walk overlay;
    overlay.toTarget = OverlayMapping();
    overlay.list = &screen;
    overlay.highlighted = &highlighted;
    DrawUnits(canvases.overlay, overlay);
}

// Reports graphics in drawing order, so a later visit lies above an earlier one. Sprites are not
// gathered, and the draw list stays null, which keeps WalkNode from drawing or skipping
// transparent branches.
void CanvasDrawer::ForEachScreenGraphic(const std::function<void(const Visit&)>& visit) {
    const Units canvases = GatherCanvases();
    for (const Camera* camera : Camera::AllCameras()) {
        if (camera->TargetTexture()) {
            continue;
        }
        Walk walk;
        walk.camera = camera;
        walk.toTarget = CameraMapping(*camera);
        walk.visitor = &visit;
        DrawUnits(CameraUnits(*camera, canvases, false), walk);
    }
    Walk overlay;
    overlay.toTarget = OverlayMapping();
    overlay.visitor = &visit;
    DrawUnits(canvases.overlay, overlay);
}

}  // namespace Platform::Ui
