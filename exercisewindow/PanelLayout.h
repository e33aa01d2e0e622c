#pragma once
// The control panel's controls and where they go, in twips, without a
// display: the design sizes scaled to the screen, which controls an exercise
// shows, the row along the window's bottom, the column at its right edge
// and the fixed row that keeps every slot, and the panel's place on the
// window. The widget (exercisewindow/windows/UCControlPanel) mirrors it.
//
// A control that the layout may move is "shown" when its Tag would be "V":
// SetPos moves and advances past a shown control only.

#include <array>
#include <cstddef>
#include <cstdint>

namespace talvix {

namespace panellayout {

enum class Item {
    cmdOther,
    cmdBiglink,
    cmdNext0, // previous
    cmdNext1, // next
    cmdMenu,
    cmdAvsluta,
    PictMixer,
    Cmdhelp,
    cmdChk,
    PictStat,
    FraPoäng,
    FrameTecken,
};
inline constexpr int ItemCount = 12;
inline constexpr int TeckenCount = 6;

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool shown = false;
    bool operator==(const Box&) const = default;
};

// The gap between two controls, and the extra gap of a row after quit.
inline constexpr int Gap = 50;
inline constexpr int RowBreak = 150;
inline constexpr int PairGap = 30;

struct Panel {
    std::array<Box, ItemCount> items{};
    // The extra-character buttons cmdTecken(0..5) in FrameTecken.
    std::array<Box, TeckenCount> tecken{};
    int width = 0;
    int height = 0;
    bool vert = false;

    Box& operator[](Item item) { return items[static_cast<std::size_t>(item)]; }
    const Box& operator[](Item item) const { return items[static_cast<std::size_t>(item)]; }
};

// The controls at their design sizes (twips of a 12000 x 9000 screen)
// scaled by the screen's factors: widths by ws, heights by hs; the
// extra-character buttons' places too.
Panel designed(float ws, float hs);

// Places one control and returns where the next goes: below it in a
// column, right of it in a row. SetPos leaves a control that is not shown
// where it is and returns the place unchanged.
int SetPos(Panel& panel, Item item, int x, int y);
int SetPosNoTag(Panel& panel, Item item, int x, int y);

// What decides which controls show.
struct Facts {
    int isNext = 1, isPrevious = 1, IsMultimode = 1, IsLink = 1; // 3 available
    bool NextOn = false, ContentOn = false, InfoOn = false, LinkOn = false, MixerOn = false,
         DoneOn = false, PreviousOn = false;
    bool designer = false;
    int16_t maxPoints = 0;
    bool noPoints = false;
    bool pronunciation = false; // a text exercise in pronunciation mode
    bool help = false;          // the exercise gives help (Hjälp)
    int teckenMode = 0;
    bool textBased = false;
    bool textExercise = false;
};
// Sets every control's shown mark for the exercise.
void setVisibility(Panel& panel, const Facts& facts);

// The extra-character buttons for the characters offered (at most six):
// the frame's width fits them; the first n are shown.
void setTecken(Panel& panel, int count);

struct Fixed {
    bool FixedControls = false;
    bool FixReady = false;
    bool NoTokens = false;
    bool bookLinkLow = false; // the book word's link field has its low bit set
};
// Lays the panel out as a column (vert) or a row; a fixed row places every
// control once, shown or not, and afterwards leaves the places alone
// (fixed.FixReady is set when it did).
void layOut(Panel& panel, bool vert, int teckenMode, Fixed& fixed);

struct Place {
    int left = 0;
    int top = 0;
    bool operator==(const Place&) const = default;
};
// Where the panel goes on a screen of screenW x screenH twips: its bottom
// right corner near the screen's; a column moves up over a page label, a
// row left of it.
Place position(int16_t panelPos, int screenW, int screenH, int width, int height, bool hasCopy,
               int copyWidth, int copyHeight);

} // namespace panellayout

} // namespace talvix
