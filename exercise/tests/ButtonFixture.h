#pragma once
// Buttons files for the button tests, built byte by byte at the stored
// offsets (not through ButtonRecord), and an owner for a button set.
#include "exercise/page/clsKnappar.h"
#include "platform/RecordFile.h"

#include <QByteArray>
#include <QString>

namespace talvix::test {

// The stored offsets of a button record.
namespace at {
constexpr int Top = 0, Left = 2, height = 4, Width = 6, Top2 = 8, Left2 = 10, Height2 = 12,
              Width2 = 14, link = 16, Fontname = 20, Fontsize = 40, Forecolor = 42, BackColor = 46,
              Fontsize2 = 50, Forecolor2 = 52, BackColor2 = 56, CaptionLength = 60,
              HelpTextLength = 62, DisplayTextLength = 64, PartOfText = 66, DisplayTextLengthL = 68,
              Version = 72, Typ = 74, DesignHeight = 76, DesignWidth = 78, ScaleY = 80, ScaleX = 84,
              HasSeen = 88, ScrollList = 90, LinkX = 92, LinkB = 100, Reserved = 108;
} // namespace at

// One stored button: its record and the texts after it. The lengths are
// the texts' own (the display text's in the field its version reads) and
// the design size 12000 x 9000 unless a test sets other bytes.
struct RawButton {
    explicit RawButton(int16_t version, const QByteArray& caption = {}, const QByteArray& help = {},
                       const QByteArray& display = {})
        : caption(caption), help(help), display(display) {
        set16(at::Version, version);
        set16(at::CaptionLength, static_cast<int16_t>(caption.size()));
        set16(at::HelpTextLength, static_cast<int16_t>(help.size()));
        if ((version & 511) < 196)
            set16(at::DisplayTextLength, static_cast<int16_t>(display.size()));
        else
            set32(at::DisplayTextLengthL, static_cast<int32_t>(display.size()));
        set16(at::DesignHeight, 9000);
        set16(at::DesignWidth, 12000);
    }
    RawButton& set16(int offset, int16_t v) {
        record.setI16(offset, v);
        return *this;
    }
    RawButton& set32(int offset, int32_t v) {
        record.setI32(offset, v);
        return *this;
    }
    RawButton& setText(int offset, int length, const QString& text) {
        record.setFixed(offset, length, text);
        return *this;
    }
    QByteArray bytes() const { return record.bytes() + caption + help + display; }

    platform::RecordBuffer record{266};
    QByteArray caption, help, display;
};

// An exercise as the button set sees it.
struct ButtonsOwner : IButtonsOwner {
    int16_t& antalknappar() override { return count; }
    int16_t dataVersion() const override { return version; }
    QString Workdir() const override { return work; }
    QString KORRDIR() const override { return marking; }

    int16_t count = 0;
    int16_t version = 235;
    QString work;
    QString marking;
};

} // namespace talvix::test
