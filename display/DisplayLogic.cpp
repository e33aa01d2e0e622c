#include "display/DisplayLogic.h"

#include "platform/Vb.h"

#include <algorithm>

namespace talvix::display {

void DisplayLogic::message(const QString& text) {
    messageText_ = text;
}

void DisplayLogic::statusLabel(int index, const QString& text) {
    switch (index) {
    case 0:
        progress_.title = text;
        progress_.shown = !text.isEmpty();
        if (progress_.shown) {
            progress_.line1.clear();
            progress_.line2.clear();
        }
        break;
    case 1:
        progress_.line1 = text;
        progress_.line2.clear();
        break;
    case 2:
        progress_.line2 = text;
        break;
    case 3: {
        const double v = platform::vb::roundHalfEven(platform::vb::Val(text));
        setValue(static_cast<int>(std::clamp(v, 0.0, static_cast<double>(progress_.maximum))));
        break;
    }
    default:
        break;
    }
    progress_.cancelPressed = false;
}

void DisplayLogic::setMaximum(int maximum) {
    if (maximum < 1) return;
    progress_.maximum = maximum;
    progress_.value = std::min(progress_.value, maximum);
}

void DisplayLogic::setValue(int value) {
    progress_.value = std::clamp(value, 0, progress_.maximum);
}

void DisplayLogic::addValue(int amount) {
    const qint64 sum = static_cast<qint64>(progress_.value) + amount;
    progress_.value = static_cast<int>(std::clamp<qint64>(sum, 0, progress_.maximum));
}

bool DisplayLogic::showRtf(const QString& text, const QString& title, int colour, bool onTop) {
    if (rtf_.state != RtfState::Shown) rtf_.place = QRect(); // loaded afresh
    rtf_.state = RtfState::Shown;
    rtf_.texts = QStringList{text};
    rtf_.title = title;
    rtf_.colour = colour;
    rtf_.onTop = onTop;
    return true;
}

bool DisplayLogic::updateRtf(const QString& text, const QString& title, int colour) {
    if (rtf_.state == RtfState::Closed) return false;
    rtf_.state = RtfState::Shown; // a remembered window keeps its place
    rtf_.texts = QStringList{text};
    rtf_.title = title;
    rtf_.colour = colour;
    rtf_.onTop = true;
    return true;
}

bool DisplayLogic::addRtf(const QString& text) {
    if (rtf_.state == RtfState::Closed) return false;
    rtf_.texts.append(text);
    return true;
}

bool DisplayLogic::hideRtf(bool unload, const QRect& currentPlace) {
    if (rtf_.state != RtfState::Shown) return false;
    if (unload) {
        rtf_ = InstructionState();
    } else {
        rtf_.state = RtfState::Remembered;
        rtf_.place = currentPlace;
    }
    return true;
}

bool DisplayLogic::showAgainRtf() {
    if (rtf_.state != RtfState::Remembered) return false;
    rtf_.state = RtfState::Shown;
    return true;
}

void DisplayLogic::userClosedRtf() {
    if (rtf_.state == RtfState::Shown) rtf_ = InstructionState();
}

bool DisplayLogic::showPicture(const QString& file, const QString& title, int width, int height) {
    if (!file.isEmpty()) picture_ = PictureState{false, file, title, width, height};
    picture_.shown = !picture_.file.isEmpty();
    return picture_.shown;
}

void DisplayLogic::pictureFailed() {
    picture_ = PictureState();
}

} // namespace talvix::display
