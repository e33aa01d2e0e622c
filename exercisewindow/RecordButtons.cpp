#include "exercisewindow/RecordButtons.h"

#include "exercise/page/clsKnapp.h"
#include "exercisewindow/RecordLayout.h"

#include <algorithm>
#include <limits>

namespace talvix {

namespace {

const QString StartTag = QStringLiteral("START");
const QString WordSoundTag = QStringLiteral("blu");
const QString ListenCaption = QStringLiteral("lyssna");

} // namespace

bool RecordButtons::isStart(const QString& tag) {
    return tag == StartTag;
}

bool RecordButtons::isWordSound(const QString& tag) {
    return tag.startsWith(WordSoundTag, Qt::CaseSensitive);
}

std::optional<int16_t> RecordButtons::wordOfTag(const QString& tag) {
    if (!isWordSound(tag)) return std::nullopt;
    const QString digits = tag.mid(WordSoundTag.size());
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // A rest that is no hexadecimal number (empty, a sign, a blank, other
    // letters) names no word.
    const bool hex = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c.isDigit() || (c.toUpper() >= u'A' && c.toUpper() <= u'F');
    });
    if (!ok || !hex || value > static_cast<uint>(std::numeric_limits<uint16_t>::max()))
        return std::nullopt;
    // As a 16-bit integer: &HFFFF is -1.
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

QString RecordButtons::PlayB_tip(int index, const QString& tag) const {
    if (isStart(tag)) return QString();
    if (isWordSound(tag)) return world_.caption(ListenCaption);
    const int n = index + 1;
    if (!world_.hasButton(n)) return QString();
    if (!world_.DisplayText(n).isEmpty()) return world_.tx(TextShowText);
    switch (world_.IsSpecial(n)) {
    case linkKind::None:
        return world_.tx(TextLinkExercise);
    case linkKind::Button:
    case linkKind::Karaoke:
        return world_.tx(TextListen);
    case linkKind::MPlayer:
        return world_.tx(TextMediaPlayer);
    default:
        return QString();
    }
}

bool RecordButtons::PlayB_MouseUp(int index, const QString& tag, int16_t shift) {
    if (isStart(tag)) return true;
    if (isWordSound(tag)) {
        if (const std::optional<int16_t> n = wordOfTag(tag)) playWord(*n, shift);
        return false;
    }
    KnappPict_Click(index);
    return false;
}

void RecordButtons::playWord(int16_t n, int16_t shift) {
    const bool after = world_.exists(world_.PostWord(n));
    if (!after && !world_.exists(world_.PreWord(n))) return;
    if (world_.Loud() != 0 && shift != 0)
        world_.analyseWord(n);
    else if (after)
        world_.PlayPostWord(n);
    else
        world_.PlayPreWord(n);
    world_.hideTextWindow();
}

void RecordButtons::KnappPict_Click(int index) {
    world_.clickButton(index + 1);
}

void RecordButtons::cmdLink_Click(int index) {
    world_.linkClicked(index);
}

QString RecordButtons::cmdIntro_MouseUp(const QString& tag, bool closing, int16_t shift) {
    // The author is placing the button.
    if (world_.designMode() && shift != ShiftMask) return tag;
    if (shift != 0) {
        world_.stopPageSound();
        return QStringLiteral("S");
    }
    const recordlayout::IntroPress press = recordlayout::pressIntro(tag, closing);
    using Action = recordlayout::IntroPress::Action;
    switch (press.action) {
    case Action::PlayIntro:
    case Action::PlayClosing:
        world_.playPageSound(press.action == Action::PlayClosing);
        world_.showBreakPicture();
        break;
    case Action::Stop:
        world_.stopPageSound();
        world_.showPlayPicture();
        break;
    case Action::None:
        break;
    }
    return press.tag;
}

} // namespace talvix
