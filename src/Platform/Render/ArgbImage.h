#pragma once

#include <cstdint>
#include <vector>

namespace Platform::Render {

// An image in memory: 32-bit pixels in SDL_PIXELFORMAT_ARGB8888 order (0xAARRGGBB), straight alpha, rows
// top to bottom without padding. What art is made as before it becomes a texture.
class ArgbImage {
public:
    ArgbImage() = default;
    ArgbImage(int width, int height, uint32_t fill = 0);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] bool Empty() const { return width_ == 0 || height_ == 0; }
    [[nodiscard]] uint32_t At(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y * width_ + x)];
    }
    void Set(int x, int y, uint32_t argb) { pixels_[static_cast<std::size_t>(y * width_ + x)] = argb; }
    [[nodiscard]] uint32_t* Data() { return pixels_.data(); }
    [[nodiscard]] const uint32_t* Data() const { return pixels_.data(); }
    [[nodiscard]] int Pitch() const { return width_ * 4; }
    [[nodiscard]] std::size_t Bytes() const { return pixels_.size() * 4; }

    // From cairo's premultiplied ARGB32 rows (with their stride).
    static ArgbImage FromPremultiplied(const unsigned char* data, int width, int height, int stride);
    // Straight to premultiplied, for compositing with cairo.
    [[nodiscard]] std::vector<uint32_t> ToPremultiplied() const;

    static uint8_t Alpha(uint32_t argb) { return static_cast<uint8_t>(argb >> 24U); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace Platform::Render
