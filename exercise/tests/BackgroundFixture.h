#pragma once
// Background files for the background tests, built byte by byte at the
// stored offsets (not through the record types), and a fresh exercise of
// the book "Verbs" (10101) on a 12000 x 9000 screen whose background the
// tests read and save.
#include "core/ITexts.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/tests/ExerciseFixture.h"
#include "platform/RecordFile.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <vector>

namespace talvix::test {

// The stored offsets of the background records.
namespace pic {
constexpr int xpos = 0, ypos = 2, Width = 4, height = 6, backstyle = 8, TileX = 9, borderstyle = 10,
              TileY = 11, Version = 12, Scaling = 14, ShortFileName = 18, SavedHeight = 74,
              SavedWidth = 76, Size = 78;
} // namespace pic
namespace el {
constexpr int xpos = 0, ypos = 2, Width = 4, height = 6, BackColor = 8, backstyle = 12,
              borderstyle = 14, TextLength = 16, Version = 20, Size = 22;
} // namespace el
namespace fmt {
constexpr int SavedHeight = 0, SavedWidth = 2, RatioY = 4, RatioX = 8, SelLeftIndent = 12,
              SelRightIndent = 14, TopIndent = 16, Reserved = 18, Size = 114;
} // namespace fmt

// One stored picture: saved on a 12000 x 9000 screen at natural size.
struct RawPicture {
    explicit RawPicture(int16_t version, const QString& name = "pic.bmp") {
        r.setI16(pic::Version, version);
        r.setFixed(pic::ShortFileName, 56, name);
        r.setF32(pic::Scaling, 1.0f);
        r.setI16(pic::SavedHeight, 9000);
        r.setI16(pic::SavedWidth, 12000);
    }
    RawPicture& set16(int offset, int16_t v) {
        r.setI16(offset, v);
        return *this;
    }
    RawPicture& set8(int offset, uint8_t v) {
        r.setU8(offset, v);
        return *this;
    }
    RawPicture& setF(int offset, float v) {
        r.setF32(offset, v);
        return *this;
    }
    QByteArray bytes() const { return r.bytes(); }

    platform::RecordBuffer r{pic::Size};
};

// One stored text element: its text's own length, from version 211 a format
// record saved on a 12000 x 9000 screen.
struct RawText {
    explicit RawText(int16_t version, const QByteArray& text = "{\\rtf1 text}") : text(text) {
        e.setI16(el::Version, version);
        e.setI32(el::TextLength, static_cast<int32_t>(text.size()));
        f.setI16(fmt::SavedHeight, 9000);
        f.setI16(fmt::SavedWidth, 12000);
        f.setF32(fmt::RatioY, 1.0f);
        f.setF32(fmt::RatioX, 1.0f);
    }
    RawText& set16(int offset, int16_t v) {
        e.setI16(offset, v);
        return *this;
    }
    RawText& set32(int offset, int32_t v) {
        e.setI32(offset, v);
        return *this;
    }
    RawText& format16(int offset, int16_t v) {
        f.setI16(offset, v);
        return *this;
    }
    bool hasFormat() const { return e.i16(el::Version) >= 211; }
    QByteArray bytes() const { return e.bytes() + (hasFormat() ? f.bytes() : QByteArray()) + text; }

    platform::RecordBuffer e{el::Size};
    platform::RecordBuffer f{fmt::Size};
    QByteArray text;
};

// A background file: the counts as given, then the pictures and the texts.
inline QByteArray backgroundFile(const std::vector<RawPicture>& pictures,
                                 const std::vector<RawText>& texts, int16_t textCount = -99,
                                 int16_t pictureCount = -99) {
    platform::RecordBuffer counts(4);
    counts.setI16(0, textCount == -99 ? static_cast<int16_t>(texts.size()) : textCount);
    counts.setI16(2, pictureCount == -99 ? static_cast<int16_t>(pictures.size()) : pictureCount);
    QByteArray bytes = counts.bytes();
    for (const RawPicture& p : pictures)
        bytes += p.bytes();
    for (const RawText& t : texts)
        bytes += t.bytes();
    return bytes;
}

class BackgroundTexts : public ExerciseTexts {
public:
    QString tx(int n) override {
        if (n == 4700) return QStringLiteral("The file ] is not correct");
        if (n == 4720) return QStringLiteral("Text ] of the background is too long");
        return ExerciseTexts::tx(n);
    }
};

class BackgroundTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        the::setTexts(&backgroundTexts);
        openBook();
        choose(0x10101);
        the::basicData().set(12000, 9000, 800, 600);
        ExerciseHeaderRecord& h = exercise().header();
        h.Version = 235;
        h.BackgroundVersion = 235;
        h.DesignHeight = 9000;
        h.DesignWidth = 12000;
        bg.setEx(&exercise());
    }

    QString work() const { return exercise().Workdir(); }
    QString workFile(const QString& name = "background.tvx") const { return work() + name; }
    void write(const QString& path, const QByteArray& bytes) const {
        home.write(path.mid(home.path().size()), bytes);
    }
    QByteArray readBack(const QString& path) const {
        return home.read(path.mid(home.path().size()));
    }
    // Every slot's element stands at x 4242, so that one a read did not
    // take is seen.
    void markSlots() {
        for (int i = 1; i <= clsBackGround::Slots; ++i) {
            bg.Bild(i)->setXpos(4242);
            bg.btx(i)->setXpos(4242);
        }
    }
    QStringList workFiles() const { return QDir(work()).entryList(QDir::Files, QDir::Name); }
    // The message shown, with the file's path.
    void expectDamaged(const QString& path) {
        EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{clsBackGround::TextFileDamaged});
        if (!dialogs.shown().empty()) {
            EXPECT_TRUE(dialogs.shown()[0].text.contains(path));
        }
    }

    BackgroundTexts backgroundTexts;
    clsBackGround bg;
};

} // namespace talvix::test
