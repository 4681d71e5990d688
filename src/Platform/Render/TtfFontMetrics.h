#pragma once

#include <memory>

#include "Platform/Ui/FontMetrics.h"

namespace Platform::Render {

class FontLibrary;

// Text measurement with the real font, so layout matches what is drawn. Fractional sizes are measured
// at the nearest whole pixel size and scaled.
class TtfFontMetrics final : public Ui::IFontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<FontLibrary> fonts);

    [[nodiscard]] float MeasureWidth(std::string_view utf8, float size, bool bold,
                                     bool italic) const override;
    [[nodiscard]] Ui::FontLineMetrics LineMetrics(float size, bool bold, bool italic) const override;

private:
    std::shared_ptr<FontLibrary> fonts_;
    Ui::ApproximateFontMetrics fallback_;
};

}  // namespace Platform::Render
