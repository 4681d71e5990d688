/*
 * Cuts the mask texture's alpha into rectangles of equal opacity and caches them. Each pixel row
 * becomes a list of runs, consecutive rows with identical runs merge into a band, and each visible
 * run of a band becomes one region.
 */
#include "Platform/Ui/SoftMask.h"

#include <cstddef>

#include "Platform/Ui/Texture.h"

namespace Platform::Ui {

namespace {

// A run of equal alpha in one row; end is exclusive, so the width is end - start.
struct Span {
    int start;
    int end;
    uint8_t value;
    bool operator==(const Span&) const = default;
};

std::vector<Span> RowSpans(const uint8_t* row, int width) {
    std::vector<Span> spans;
    int start = 0;
    for (int x = 1; x <= width; ++x) {
        // The step at x == width closes the last run, and testing it first avoids reading past the
        // row. The row 0, 0, 255 gives the runs 0..2 and 2..3.
        if (x == width || row[x] != row[start]) {
            spans.push_back(Span{start, x, row[start]});
            start = x;
        }
    }
    return spans;
}

}  // namespace

const std::vector<SoftMask::Region>& SoftMask::Regions() const {
    Cache& cache = *cache_;
    const RenderTexture* texture = alphaMask_.get();
    // The pointer alone is not enough, since the same texture can be repainted; its pixel version
    // shows that.
    if (cache.valid && cache.texture == texture && cache.inverted == invertMask_ &&
        (texture == nullptr || cache.version == texture->PixelVersion())) {
        return cache.regions;
    }
    // Marked valid before the early returns, so an empty result is cached as well.
    cache = Cache{texture, texture != nullptr ? texture->PixelVersion() : 0, invertMask_, true, {}};
    if (texture == nullptr) {
        return cache.regions;
    }
    const int width = texture->Width();
    const int height = texture->Height();
    const auto& plane = texture->AlphaPlane();
    const auto emit = [&](const Span& span, int y0, int y1) {
        const float alpha = static_cast<float>(span.value) / 255.0F;
        const float shown = invertMask_ ? 1.0F - alpha : alpha;
        if (shown > 0.0F) {
            cache.regions.push_back(Region{span.start, y0, span.end - span.start, y1 - y0, shown});
        }
    };
    // An empty plane counts as alpha 0 throughout: no regions normally, one full-size opaque
    // region when inverted.
    if (plane.empty()) {
        emit(Span{0, width, 0}, 0, height);
        return cache.regions;
    }
    // Rows with the same runs form one band; each run of a band is one region.
    std::vector<Span> band;
    int bandStart = 0;
    // The extra step at y == height has no row of its own and only flushes the last band. If rows
    // 0 to 3 match and row 4 differs, the first band is emitted at y = 4 with a height of 4.
    for (int y = 0; y <= height; ++y) {
        std::vector<Span> spans;
        if (y < height) {
            spans =
                RowSpans(plane.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), width);
        }
        if (y == height || spans != band) {
            for (const Span& span : band) {
                emit(span, bandStart, y);
            }
            band = std::move(spans);
            bandStart = y;
        }
    }
    return cache.regions;
}

}  // namespace Platform::Ui
