/*
 * Finds a font size by trial, measuring the text as a label at one size after another.
 */
#include "services/money_font.h"

#include "engine/text/label.h"

namespace spades::moneyFormat {

int moneyFontSize(double amount) {
    constexpr int kFullSize = 26;
    constexpr std::size_t kCharactersThatFit = 9;
    const std::string text = FormatWithCommas(amount);
    // A short text skips the measuring, which builds a label for each size tried.
    if (text.size() <= kCharactersThatFit) return kFullSize;
    return createLabelToFitWidth(text, kFullSize, {110, 37}, "fonts/Lato-Black.woff");
}

int createLabelToFitWidth(const std::string& text, int size, engine::Size box, const std::string& font) {
    // Ends the search for a text without width.
    constexpr int kLargestSize = 200;
    const auto widthAt = [&](int tried) { return engine::Label(text, {font, static_cast<float>(tried)}).size().width; };

    while (size > 1 && widthAt(size) > box.width) size /= 2;
    while (size <= kLargestSize && widthAt(size) < box.width) ++size;
    // The climb ends at the first size that is not narrower than the box, so the answer is the one
    // before. If 26 is too wide, it restarts from 13; stopping at 20 gives 19. The height of the
    // box plays no part.
    return std::max(size - 1, 1);
}

}  // namespace spades::moneyFormat
