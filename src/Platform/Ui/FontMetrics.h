#pragma once

#include <memory>
#include <string_view>

namespace Platform::Ui {

struct FontLineMetrics {
    float ascent = 0.0F;      // above the baseline
    float descent = 0.0F;     // below the baseline, positive
    float lineHeight = 0.0F;  // baseline to baseline
};

// Measures text for layout. The renderer installs one backed by the real font, so what is laid out is what
// is drawn; tests and headless runs without fonts use the approximate one.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    // Width of a single-line piece of UTF-8 text at a size in canvas units.
    [[nodiscard]] virtual float MeasureWidth(std::string_view utf8, float size, bool bold,
                                             bool italic) const = 0;
    [[nodiscard]] virtual FontLineMetrics LineMetrics(float size, bool bold, bool italic) const = 0;
};

// Deterministic stand-in: every character is half the size wide (bold a little wider), lines are 1.2 sizes.
class ApproximateFontMetrics final : public IFontMetrics {
public:
    [[nodiscard]] float MeasureWidth(std::string_view utf8, float size, bool bold,
                                     bool italic) const override;
    [[nodiscard]] FontLineMetrics LineMetrics(float size, bool bold, bool italic) const override;
};

// The process-wide metrics that texts lay out with (main thread only).
class FontMetrics {
public:
    static const IFontMetrics& Current();
    // nullptr restores the approximate metrics.
    static void Set(std::shared_ptr<const IFontMetrics> metrics);
    // Bumped whenever the metrics are replaced, so texts know to lay out again.
    static unsigned Generation();
};

}  // namespace Platform::Ui
