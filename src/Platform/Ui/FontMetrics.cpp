/*
 * Keeps one process-wide metrics object and a change counter in function-local statics, which are
 * built on first use, so Current has an object to return even before Set is called.
 */
#include "Platform/Ui/FontMetrics.h"

#include "Platform/Ui/Utf8.h"

namespace Platform::Ui {
namespace {

std::shared_ptr<const IFontMetrics>& Slot() {
    static std::shared_ptr<const IFontMetrics> slot = std::make_shared<ApproximateFontMetrics>();
    return slot;
}

unsigned& GenerationCounter() {
    static unsigned generation = 1;
    return generation;
}

}  // namespace

float ApproximateFontMetrics::MeasureWidth(std::string_view utf8, float size, bool bold,
                                           bool /*italic*/) const {
    const float advance = size * (bold ? 0.55F : 0.5F);
    return advance * static_cast<float>(Utf8::CountChars(utf8));
}

FontLineMetrics ApproximateFontMetrics::LineMetrics(float size, bool /*bold*/, bool /*italic*/) const {
    // At size 20 this gives 18, 6 and 24: ascent plus descent fill the line with no extra gap.
    return FontLineMetrics{size * 0.9F, size * 0.3F, size * 1.2F};
}

const IFontMetrics& FontMetrics::Current() {
    return *Slot();
}

void FontMetrics::Set(std::shared_ptr<const IFontMetrics> metrics) {
    // The slot owns what Current refers to, so a reference from Current must not be held across
    // this call.
    Slot() = metrics ? std::move(metrics) : std::make_shared<ApproximateFontMetrics>();
    ++GenerationCounter();
}

unsigned FontMetrics::Generation() {
    return GenerationCounter();
}

}  // namespace Platform::Ui
