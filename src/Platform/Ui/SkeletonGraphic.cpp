/*
 * Draws a static sprite fitted into the rectangle while an AnimationState keeps the time of the
 * named animations. The state is built from the skeleton data on first use, normally by the first
 * unfrozen Update, and is rebuilt whenever the data is replaced. Populate does not read the state,
 * so playback does not alter the mesh.
 */
#include "Platform/Ui/SkeletonGraphic.h"

#include "Platform/Engine/Time.h"
#include "Platform/Ui/AnimationState.h"
#include "Platform/Ui/MeshBuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/SkeletonData.h"

namespace Platform::Ui {

// The state is left out, so the copy does not share playback with the original and builds its own
// on first use.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Graphic(other),
      data_(other.data_),
      sprite_(other.sprite_),
      startingAnimation_(other.startingAnimation_),
      startingLoop_(other.startingLoop_),
      freeze_(other.freeze_),
      unscaledTime_(other.unscaledTime_),
      timeScale_(other.timeScale_) {}

SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // The state is constructed from the data, so new data needs a new state. Playback in progress
    // is lost, and a reference taken earlier from GetAnimationState does not follow the change.
    Initialize(true);
}

void SkeletonGraphic::SetStartingAnimation(std::string name, bool loop) {
    // Takes effect the next time Initialize builds a state; one that already exists plays on
    // unchanged.
    startingAnimation_ = std::move(name);
    startingLoop_ = loop;
}

AnimationState& SkeletonGraphic::GetAnimationState() {
    Initialize(false);
    return **state_;
}

void SkeletonGraphic::Initialize(bool overwrite) {
    if (*state_ && !overwrite) {
        return;
    }
    *state_ = std::make_shared<AnimationState>(data_);
    if (!startingAnimation_.empty()) {
        (*state_)->SetAnimation(0, startingAnimation_, startingLoop_);
    }
}

void SkeletonGraphic::Update() {
    // A frozen graphic does not even create its state here.
    if (freeze_) {
        return;
    }
    const float delta = unscaledTime_ ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    GetAnimationState().Update(delta * timeScale_);
}

void SkeletonGraphic::Populate(MeshBuilder& builder) const {
    const auto* rect = GetRectTransform();
    if (rect == nullptr || !sprite_ || GetColor().a <= 0) {
        return;
    }
    // The whole sprite fitted into the rectangle, keeping its shape.
    auto r = rect->GetRect();
    const auto size = sprite_->Size();
    // The smaller ratio fits both sides: a 200x100 sprite in a 100x100 rectangle gets a scale of
    // 0.5, is drawn 100x50 and sits 25 above the bottom edge. Sprite keeps both sizes at 1 or
    // more, so the divisions are never by zero.
    const float scale = std::min(r.width / size.x, r.height / size.y);
    const Engine::Vector2 drawn(size.x * scale, size.y * scale);
    const Engine::Vector2 min(r.x + (r.width - drawn.x) / 2, r.y + (r.height - drawn.y) / 2);
    const float ppu = builder.PixelsPerUnit();
    builder.Begin(sprite_, sprite_->GetTexture(), drawn * ppu);
    const auto& color = GetColor();
    // The texture's v coordinate runs downwards, so the bottom corners take 1 and the top corners
    // 0.
    const auto a = builder.Vertex(min, color, Engine::Vector2(0, 1));
    const auto b = builder.Vertex(Engine::Vector2(min.x, min.y + drawn.y), color, Engine::Vector2(0, 0));
    const auto c = builder.Vertex(min + drawn, color, Engine::Vector2(1, 0));
    const auto d = builder.Vertex(Engine::Vector2(min.x + drawn.x, min.y), color, Engine::Vector2(1, 1));
    builder.Quad(a, b, c, d);
    builder.End();
}

}  // namespace Platform::Ui
