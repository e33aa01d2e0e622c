#include "words/WordListPlaces.h"

namespace talvix {

namespace {

// The bar's top lies this far above the label's top less the bar's height.
constexpr int BarDrop = 300;

} // namespace

WordListPlaces::Bar WordListPlaces::beside(int windowLeft, int labelLeft, int labelTop,
                                           int labelWidth, int barWidth, int barHeight,
                                           int screenWidth) {
    Bar bar;
    bar.left = windowLeft + labelLeft + labelWidth;
    bar.titled = bar.left + barWidth > screenWidth;
    bar.top = labelTop - barHeight + BarDrop;
    return bar;
}

WordListPlaces::Controls WordListPlaces::resized(int formWidth, int closeWidth, int toggleWidth,
                                                 int translationLeft, int listLeft, int space,
                                                 bool compact) {
    Controls c;
    c.closeLeft = formWidth - closeWidth - 2 * space;
    c.toggleLeft = c.closeLeft - toggleWidth - space;
    const int room = c.toggleLeft - translationLeft - space;
    if (room > 0) c.translationWidth = room;
    if (!compact) c.listWidth = c.closeLeft - listLeft;
    return c;
}

} // namespace talvix
