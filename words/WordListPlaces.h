#pragma once
// WordListPlaces: where the word-list window (WList) goes and how its
// controls follow its width. The compact translation bar stands right of
// the pressed word, a little above it, and shows its title when it reaches
// past the right edge of the screen. When the window is sized, the close
// button keeps two word gaps from the right edge, the compact/full button
// one gap left of it, and the translation and the list fill the room left
// of them.
//
// Twips: the screen's for the window and the exercise window, the
// exercise window's client area for the word label, the window's client
// area for its controls.

#include <optional>

namespace talvix {

struct WordListPlaces {
    // Where the compact bar goes, and whether it shows its title.
    struct Bar {
        int left = 0;
        int top = 0;
        bool titled = false;
    };
    // The label's place in the exercise window whose left edge is at
    // windowLeft; the bar's own size, the screen's width.
    static Bar beside(int windowLeft, int labelLeft, int labelTop, int labelWidth, int barWidth,
                      int barHeight, int screenWidth);

    // The controls' places after a resize: the close button's and the
    // compact/full button's left edges, and the widths of the translation
    // and of the list (nullopt: left as they are).
    struct Controls {
        int closeLeft = 0;
        int toggleLeft = 0;
        std::optional<int> translationWidth;
        std::optional<int> listWidth;
    };
    static Controls resized(int formWidth, int closeWidth, int toggleWidth, int translationLeft,
                            int listLeft, int space, bool compact);
};

} // namespace talvix
