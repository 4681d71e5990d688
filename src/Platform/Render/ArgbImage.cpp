/*
 * Stores 32-bit pixels with alpha in the top byte and converts them from and to the form whose
 * colours are multiplied by alpha.
 */
#include "Platform/Render/ArgbImage.h"

#include <algorithm>
#include <cstring>

namespace Platform::Render {

// A negative size becomes 0 and yields no pixels. The pixel vector is sized from width_ and
// height_, so it has to be declared after them.
ArgbImage::ArgbImage(int width, int height, uint32_t fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

ArgbImage ArgbImage::FromPremultiplied(const unsigned char* data, int width, int height, int stride) {
    ArgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes, so rows may carry padding.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24U;
            // Without alpha the colour cannot be recovered, and the division below would be by
            // zero.
            if (a == 0) {
                image.Set(x, y, 0);
                continue;
            }
            if (a == 255) {
                image.Set(x, y, p);
                continue;
            }
            // Adding a / 2 rounds to nearest: with a = 128, 64 becomes 16384 / 128 = 128. The cap
            // catches colours larger than alpha.
            const auto unpremultiply = [a](uint32_t c) {
                return std::min<uint32_t>(255, (c * 255 + a / 2) / a);
            };
            const uint32_t r = unpremultiply((p >> 16U) & 0xFFU);
            const uint32_t g = unpremultiply((p >> 8U) & 0xFFU);
            const uint32_t b = unpremultiply(p & 0xFFU);
            image.Set(x, y, (a << 24U) | (r << 16U) | (g << 8U) | b);
        }
    }
    return image;
}

std::vector<uint32_t> ArgbImage::ToPremultiplied() const {
    std::vector<uint32_t> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const uint32_t p = pixels_[i];
        const uint32_t a = p >> 24U;
        // With a = 128, 128 becomes 16511 / 255 = 64, which FromPremultiplied turns back into 128.
        const auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
        out[i] = (a << 24U) | (premultiply((p >> 16U) & 0xFFU) << 16U) |
                 (premultiply((p >> 8U) & 0xFFU) << 8U) | premultiply(p & 0xFFU);
    }
    return out;
}

}  // namespace Platform::Render
