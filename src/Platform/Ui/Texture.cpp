/*
 * Hands out texture ids from a shared atomic counter, clamps sizes and implements the CPU alpha
 * plane of a render texture. The plane stays empty until the first ClearAlpha or FillAlpha; from
 * then on it holds one byte per pixel, and both painters raise the pixel version.
 */
#include "Platform/Ui/Texture.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

std::atomic<uint64_t> Texture::nextId_{1};

Texture::Texture(int width, int height)
    : id_(nextId_++), width_(std::max(0, width)), height_(std::max(0, height)) {}

void Texture::SetSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

// At least 1 by 1, unlike the base, so a painted plane has bytes and an empty alpha_ can only mean
// unpainted.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(std::max(1, width), std::max(1, height)), depthBits_(depthBits) {}

namespace {

// Clamps, then rounds to the nearest step: 0.5 gives 127.5, stored as 128, which AlphaAt reads
// back as about 0.502.
uint8_t ToByte(float alpha) {
    return static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

float RenderTexture::AlphaAt(int x, int y) const {
    if (alpha_.empty() || x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return 0.0F;
    }
    return static_cast<float>(alpha_[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) +
                                     static_cast<std::size_t>(x)]) /
           255.0F;
}

void RenderTexture::ClearAlpha(float alpha) {
    alpha_.assign(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()), ToByte(alpha));
    ++pixelVersion_;
}

void RenderTexture::FillAlpha(int x, int y, int width, int height, float alpha) {
    if (alpha_.empty()) {
        ClearAlpha(0.0F);
    }
    // Clamping both edges keeps the visible part of a rectangle: x = -2 with width 5 fills columns
    // 0 to 2.
    const int x0 = std::clamp(x, 0, Width());
    const int x1 = std::clamp(x + width, 0, Width());
    const int y0 = std::clamp(y, 0, Height());
    const int y1 = std::clamp(y + height, 0, Height());
    const uint8_t value = ToByte(alpha);
    for (int row = y0; row < y1; ++row) {
        auto* line = alpha_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(Width());
        // A negative width puts x1 left of x0; the max makes that an empty range.
        std::fill(line + x0, line + std::max(x0, x1), value);
    }
    ++pixelVersion_;
}

std::shared_ptr<Texture2D> Texture2D::FromEncoded(std::vector<uint8_t> bytes, int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->encoded_ = std::move(bytes);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromFile(std::string path, int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->path_ = std::move(path);
    return texture;
}

}  // namespace Platform::Ui
