/*
 * Keeps a dim over the frame and swaps materials on chosen objects so that they stay bright. The
 * static operations look up the scene's overlay through Instance and forward to its private
 * methods, which save an object's original material, and for graphics the colour, before changing
 * it. The put-back methods and ClearAll restore from those records, so the record must be taken
 * before the swap and only once per object. The dim's strength is the tint colour on
 * MaterialForSource, which the fades animate and LateUpdate hands to the dim pass.
 */
#include "Quillmoor/Utilities/OverlayBlit.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/DimPass.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Mask.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/SpriteRenderer.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::Utilities {

using Platform::Ui::Color;
using Platform::Ui::Graphic;
using Platform::Ui::Material;
using Platform::Ui::SpriteRenderer;

namespace {

// Holds the one overlay reference that the static operations share. The reference reads as null
// once its object is destroyed, which is what makes Instance search again.
Platform::Engine::ObjectRef<OverlayBlit>& Remembered() {
    static Platform::Engine::ObjectRef<OverlayBlit> instance;
    return instance;
}

// Fills an unset field in place, so a material assigned in the scene is kept.
std::shared_ptr<Material> Made(std::shared_ptr<Material>& field, const char* name) {
    if (!field) {
        field = std::make_shared<Material>(name);
    }
    return field;
}

// Works on any record list whose entries have an object reference. A destroyed object's entry
// reads as null, so it never matches a live pointer and stays until it is purged or cleared.
template <class Records, class T>
auto Find(Records& records, const T* object) {
    return std::find_if(records.begin(), records.end(),
                        [object](const auto& entry) { return entry.object.Get() == object; });
}

}  // namespace

OverlayBlit* OverlayBlit::Instance() {
    auto& remembered = Remembered();
    if (remembered.Get() == nullptr) {
        // The search also covers inactive objects, so an overlay that is switched off can still be
        // found; with several, the first one found is used.
        const auto found = Platform::Engine::Object::FindObjectsOfType<OverlayBlit>(true);
        remembered = found.empty() ? nullptr : found.front();
    }
    return remembered.Get();
}

void OverlayBlit::Awake() {
    Made(MaterialForSource, "OverlayDim");
    // A tint already present on the scene's material wins; only a missing one becomes black at
    // alpha 0.55.
    if (!MaterialForSource->GetColor(Tint)) {
        MaterialForSource->SetColor(Tint, Color(0, 0, 0, defaultDimAmount));
    }
    Made(HighlightMaterial, "OverlayHighlight");
    Made(HighlightMaterialNoAlphaClip, "OverlayHighlightNoAlphaClip");
    Made(MaterialForMask, "OverlayMask");
    Made(MaterialForMaskedImage, "OverlayMaskedImage");
}

void OverlayBlit::OnDestroy() {
    // Another overlay may be the remembered one by now, and its reference must survive this
    // object's end.
    if (Remembered().Get() == this) {
        Remembered() = nullptr;
    }
}

void OverlayBlit::LateUpdate() {
    // The pass is requested anew each frame, so the dim ends by itself when a disabled overlay no
    // longer gets this call.
    Platform::Render::DimPass::Schedule(
        {MaterialForSource, {HighlightMaterial, HighlightMaterialNoAlphaClip}});
}

Color OverlayBlit::CurrentTint() const {
    // With no material or no tint set, the overlay counts as fully transparent.
    return MaterialForSource ? MaterialForSource->GetColor(Tint).value_or(Color::Clear()) : Color::Clear();
}

void OverlayBlit::SetTint(const Color& tint) {
    if (MaterialForSource) {
        MaterialForSource->SetColor(Tint, tint);
    }
}

// ---- Static operations

void OverlayBlit::SetOverlayActive(bool active) {
    if (auto* overlay = Instance()) {
        overlay->SetEnabled(active);
    }
}

void OverlayBlit::AddGraphic(Graphic* graphic) {
    if (auto* overlay = Instance(); overlay != nullptr && graphic != nullptr) {
        overlay->Highlight(*graphic);
    }
}

void OverlayBlit::AddText(Platform::Ui::Text* text) {
    if (auto* overlay = Instance(); overlay != nullptr && text != nullptr) {
        overlay->HighlightText(*text);
    }
}

void OverlayBlit::AddRenderer(SpriteRenderer* renderer) {
    if (auto* overlay = Instance(); overlay != nullptr && renderer != nullptr) {
        overlay->Highlight(*renderer);
    }
}

void OverlayBlit::AddSceneObject(Platform::Engine::GameObject* sceneObject) {
    auto* overlay = Instance();
    if (overlay == nullptr || sceneObject == nullptr) {
        return;
    }
    try {
        // A graphic takes precedence, so an object with both components has only its graphic
        // highlighted.
        if (auto* graphic = sceneObject->GetComponent<Graphic>()) {
            overlay->Highlight(*graphic);
        } else if (auto* renderer = sceneObject->GetComponent<SpriteRenderer>()) {
            overlay->Highlight(*renderer);
        }
    } catch (const std::exception& e) {
        TWDebug::LogError(e.what(), sceneObject);
    }
}

void OverlayBlit::AddSceneObject(Platform::Engine::Transform* transform) {
    // A null transform becomes a null object, which the other overload ignores.
    AddSceneObject(transform != nullptr ? &transform->GetGameObject() : nullptr);
}

void OverlayBlit::RemoveGraphic(Graphic* graphic) {
    if (auto* overlay = Instance()) {
        // Null is passed on here, unlike in AddGraphic, because PutBack takes it as the request to
        // purge records of destroyed objects.
        overlay->PutBack(graphic);
    }
}

void OverlayBlit::RemoveRenderer(SpriteRenderer* renderer) {
    if (auto* overlay = Instance()) {
        overlay->PutBack(renderer);
    }
}

void OverlayBlit::AddMask(Platform::Ui::Mask* mask) {
    if (auto* overlay = Instance(); overlay != nullptr && mask != nullptr) {
        overlay->HighlightMask(*mask);
    }
}

void OverlayBlit::RemoveMask(Platform::Ui::Mask* mask) {
    if (auto* overlay = Instance(); overlay != nullptr && mask != nullptr) {
        overlay->PutBackMask(*mask);
    }
}

void OverlayBlit::Clear() {
    if (auto* overlay = Instance()) {
        overlay->ClearAll();
    }
}

Platform::Async::Task<> OverlayBlit::FadeInStatic(float duration) {
    auto* overlay = Instance();
    // Without an overlay the caller gets a finished task, so it can await the fade either way.
    return overlay != nullptr ? overlay->FadeIn(duration) : Platform::Async::Task<>::CompletedTask();
}

Platform::Async::Task<> OverlayBlit::FadeOutStatic(float duration) {
    auto* overlay = Instance();
    return overlay != nullptr ? overlay->FadeOut(duration) : Platform::Async::Task<>::CompletedTask();
}

// ---- Highlights

bool OverlayBlit::Record(Graphic& graphic) {
    if (Find(*graphicMaterials, &graphic) != graphicMaterials->end()) {
        // The first record is the one that puts the graphic back.
        TWDebug::LogException(std::invalid_argument("The graphic \"" + graphic.GetGameObject().Name() +
                                                    "\" is highlighted already."),
                              &graphic);
        return false;
    }
    // The three lists are filled together; PutBack relies on this to restore both material and
    // colour.
    ObjectsToHighlight.emplace_back(&graphic);
    graphicMaterials->push_back({&graphic, graphic.GetMaterial()});
    GraphicColors->push_back({&graphic, graphic.GetColor()});
    return true;
}

void OverlayBlit::Highlight(Graphic& graphic) {
    // A refused record also skips the swap, so the saved original stays the one to return to.
    if (Record(graphic)) {
        graphic.SetMaterial(HighlightMaterial);
    }
}

void OverlayBlit::HighlightText(Platform::Ui::Text& text) {
    const auto* parent = text.GetTransform().Parent();
    // The search starts at the parent because a text is itself a Graphic and would otherwise be
    // found as its own background.
    Graphic* under =
        parent != nullptr ? parent->GetGameObject().GetComponentInParent<Graphic>(true) : nullptr;
    if (under == nullptr) {
        // A text on nothing (the floating "Tap!") is drawn bright by itself, else the dim would hide it.
        if (Record(text)) {
            text.SetMaterial(HighlightMaterialNoAlphaClip);
        }
        return;
    }
    // Two texts on one panel share the same graphic: the second call is logged by Record and
    // changes nothing.
    if (!Record(*under)) {
        return;
    }
    under->SetMaterial(HighlightMaterialNoAlphaClip);
    // The tint is copied at this moment, so the panel looks as dark as the dim around it, but a
    // fade that runs later does not change its colour.
    under->SetColor(CurrentTint());
}

void OverlayBlit::Highlight(SpriteRenderer& renderer) {
    // A repeated highlight is accepted quietly here, yet only the first material is saved. Saving
    // again would record the highlight material as the original.
    if (Find(*rendererMaterials, &renderer) == rendererMaterials->end()) {
        rendererMaterials->push_back({&renderer, renderer.GetMaterial()});
    }
    renderer.SetMaterial(HighlightMaterial);
}

void OverlayBlit::PutBack(Graphic* graphic) {
    if (graphic == nullptr) {
        // All three lists are purged alike, so no colour or highlight entry is left without its
        // material record.
        std::erase_if(ObjectsToHighlight, [](const auto& entry) { return entry.Get() == nullptr; });
        std::erase_if(*graphicMaterials, [](const auto& entry) { return entry.object.Get() == nullptr; });
        std::erase_if(*GraphicColors, [](const auto& entry) { return entry.object.Get() == nullptr; });
        return;
    }
    if (const auto found = Find(*graphicMaterials, graphic); found != graphicMaterials->end()) {
        // The material is read through the iterator, so it has to be applied before the erase
        // invalidates it.
        graphic->SetMaterial(found->material);
        graphicMaterials->erase(found);
    }
    std::erase_if(ObjectsToHighlight, [graphic](const auto& entry) { return entry.Get() == graphic; });
    if (const auto found = Find(*GraphicColors, graphic); found != GraphicColors->end()) {
        graphic->SetColor(found->color);
        GraphicColors->erase(found);
    }
}

void OverlayBlit::PutBack(SpriteRenderer* renderer) {
    if (renderer == nullptr) {
        std::erase_if(*rendererMaterials, [](const auto& entry) { return entry.object.Get() == nullptr; });
        return;
    }
    if (const auto found = Find(*rendererMaterials, renderer); found != rendererMaterials->end()) {
        renderer->SetMaterial(found->material);
        rendererMaterials->erase(found);
    }
}

void OverlayBlit::HighlightMask(Platform::Ui::Mask& mask) {
    auto* own = mask.GetGameObject().GetComponent<Platform::Ui::Image>();
    for (auto* image : mask.GetGameObject().GetComponentsInChildren<Platform::Ui::Image>(true)) {
        // Adding the same mask twice must not overwrite the saved originals with the mask
        // materials.
        if (Find(*maskMaterials, image) == maskMaterials->end()) {
            maskMaterials->push_back({image, image->GetMaterial()});
        }
        // The image on the mask's own object gets the mask material, and the images below it get
        // the masked one.
        image->SetMaterial(image == own ? MaterialForMask : MaterialForMaskedImage);
    }
}

void OverlayBlit::PutBackMask(Platform::Ui::Mask& mask) {
    for (auto* image : mask.GetGameObject().GetComponentsInChildren<Platform::Ui::Image>(true)) {
        // An image that joined the mask after it was highlighted has no record and keeps its
        // material.
        if (const auto found = Find(*maskMaterials, image); found != maskMaterials->end()) {
            image->SetMaterial(found->material);
            maskMaterials->erase(found);
        }
    }
}

void OverlayBlit::ClearAll() {
    for (const auto& entry : *graphicMaterials) {
        // Objects destroyed while highlighted are skipped; their records go with the clear below.
        if (auto* graphic = entry.object.Get()) {
            graphic->SetMaterial(entry.material);
        }
    }
    for (const auto& entry : *rendererMaterials) {
        if (auto* renderer = entry.object.Get()) {
            renderer->SetMaterial(entry.material);
        }
    }
    ObjectsToHighlight.clear();
    graphicMaterials->clear();
    rendererMaterials->clear();
    for (const auto& entry : *GraphicColors) {
        if (auto* graphic = entry.object.Get()) {
            graphic->SetColor(entry.color);
        }
    }
    GraphicColors->clear();
}

// ---- Fades

Platform::Async::Task<> OverlayBlit::TweenTint(Color to, float duration) {
    auto tween = Platform::Tween::Tweens::To([this] { return CurrentTint(); },
                                             [this](Color tint) { SetTint(tint); }, to, duration);
    // The tween's callbacks use this overlay, so the tween is linked to its game object and the
    // task to its destruction token.
    tween.SetTarget(this).SetLink(GetGameObject());
    return Platform::Tween::ToTask(tween, GetCancellationTokenOnDestroy());
}

Platform::Async::Task<> OverlayBlit::FadeIn(float duration) {
    // The tint is cleared before the overlay is switched on; in the other order a frame could show
    // the previous full dim.
    SetTint(Color::Clear());
    SetEnabled(true);
    co_await TweenTint(Color(0, 0, 0, defaultDimAmount), duration);
}

Platform::Async::Task<> OverlayBlit::FadeOut(float duration) {
    co_await TweenTint(Color::Clear(), duration);
    // Switching off comes before the tint is restored, or the full dim would flash back after the
    // fade.
    SetEnabled(false);
    // LateUpdate may already have scheduled this frame's pass with the same material, so the tint
    // is left transparent until the next Update.
    co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, GetCancellationTokenOnDestroy());
    SetTint(Color(0, 0, 0, defaultDimAmount));
}

}  // namespace Tarnwick::Quillmoor::Utilities
