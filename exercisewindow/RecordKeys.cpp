#include "exercisewindow/RecordKeys.h"

namespace talvix {

void RecordKeys::playOpenWord() {
    const int16_t open = world_.OpenGap();
    if (open < 1) return;
    if (world_.labelTag(open - 1).contains(u'S', Qt::CaseInsensitive)) world_.PlayPreWord(open - 1);
}

void RecordKeys::Form_KeyDown(int16_t& keyCode, int16_t& shift) {
    using Kind = IRecordKeyWorld::Kind;
    switch (keyCode) {
    case KeyF5:
        return;
    case KeyF4:
        if (shift & AltMask) world_.exitProgram();
        return;
    case KeyDown:
        if (!world_.boxVisible()) return;
        switch (world_.kind()) {
        case Kind::Text: {
            const int16_t ed = world_.EdOrdNr();
            for (int line = 1; line <= world_.lineCount() + 1; ++line)
                if (ed < world_.FirstOrd(line)) {
                    world_.PlayLine(line - 1);
                    return;
                }
            return;
        }
        case Kind::Picture: {
            // With the word order kept, a word replays only after the one
            // before it was answered.
            const int16_t open = world_.OpenGap();
            if (world_.keepsOrder() && open > 1 && !world_.answered(open - 1)) return;
            playOpenWord();
            return;
        }
        case Kind::GapText:
        case Kind::Other:
            return;
        }
        return;
    case KeyUp:
        if (world_.boxVisible()) playOpenWord();
        return;
    case KeyF1:
        if (world_.boxVisible()) world_.showWordList(world_.boxText());
        return;
    case KeyHome:
        if (world_.browserOn()) world_.navigateHome();
        return;
    default:
        return;
    }
}

bool RecordKeys::Form_KeyPress(int16_t& keyAscii) {
    if (keyAscii != Star) return typeKey(keyAscii);
    int16_t code = KeyDown;
    int16_t shift = 0;
    Form_KeyDown(code, shift);
    keyAscii = 0;
    return true;
}

bool RecordKeys::typeKey(int16_t& keyAscii) {
    // A choice panel open without the box takes no typing.
    if (world_.panelVisible() && !world_.boxVisible()) return false;
    if (world_.directTyping() && !world_.boxVisible()) {
        if (keyAscii < Blank) return false;
        const int16_t n = world_.AntalOrd();
        int16_t next = world_.NextGap();
        if (next < 1 || next > n) {
            next = 0;
            for (int16_t i = 1; i <= n && next == 0; ++i)
                if (world_.opensBox(i)) next = i;
            world_.setNextGap(next);
        }
        if (next == 0) return false;
        world_.openBox(next - 1);
        if (world_.boxVisible()) {
            world_.Text_KeyPress(keyAscii);
            world_.caretAfterFirst();
            if (world_.boxVisible()) world_.focusBox();
        }
        return true;
    }
    if (world_.directTyping() ? !world_.windowVisible() : !world_.boxVisible()) return false;
    if (keyAscii == Backspace) return false;
    world_.Text_KeyPress(keyAscii);
    keyAscii = 0;
    if (world_.directTyping() && world_.boxVisible()) world_.focusBox();
    return true;
}

} // namespace talvix
