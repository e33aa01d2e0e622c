#include "exercise/page/clsBackGround.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"

#include <algorithm>

namespace talvix {

namespace paths = platform::paths;

namespace {

const QString BinaryFile = QStringLiteral("background.tvx");
const QString OldFile = QStringLiteral("bakgrund.tvx");
constexpr int CountsSize = 4;

void tell(int number, const QString& value) {
    ITexts& texts = the::texts();
    the::general().MyMsgBox({texts.FyllI(number, value), number});
}

// Slots 1 to count, for a count that may be negative or too large.
int used(int16_t count, int room) {
    return std::clamp(static_cast<int>(count), 0, room);
}

// The exercise's data, which the slots' elements read.
ExerciseState* dataOf(IExerciseModel* exercise) {
    return exercise ? &exercise->state() : nullptr;
}

template <typename T> T* slot(std::shared_ptr<T>& s, IExerciseModel* exercise) {
    if (!s) {
        s = std::make_shared<T>();
        s->setEx(dataOf(exercise));
    }
    return s.get();
}

} // namespace

clsBackGround::clsBackGround() = default;
clsBackGround::~clsBackGround() = default;

void clsBackGround::setEx(IExerciseModel* exercise) {
    ex_ = exercise;
    for (auto& t : texts_)
        if (t) t->setEx(dataOf(exercise));
    for (auto& p : pictures_)
        if (p) p->setEx(dataOf(exercise));
}

clsText* clsBackGround::btx(int index) {
    if (index < 1 || index > Slots) return nullptr;
    return slot(texts_[static_cast<size_t>(index - 1)], ex_);
}

bool clsBackGround::setBtx(int index, std::shared_ptr<clsText> element) {
    if (index < 1 || index > Slots) return false;
    texts_[static_cast<size_t>(index - 1)] = std::move(element);
    return true;
}

clsBild* clsBackGround::Bild(int index) {
    if (index < 1 || index > Slots) return nullptr;
    return slot(pictures_[static_cast<size_t>(index - 1)], ex_);
}

bool clsBackGround::setBild(int index, const clsBild& picture) {
    clsBild* own = Bild(index);
    if (!own) return false;
    own->setBackstyle(picture.record().backstyle);
    own->setBorderstyle(picture.record().borderstyle);
    own->setFileName(picture.FileName());
    own->setHeight(picture.height());
    own->setScaling(picture.Scaling());
    own->setWidth(picture.Width());
    own->setXpos(picture.xpos());
    own->setYpos(picture.ypos());
    return true;
}

bool clsBackGround::setAntaltexter(int16_t n) {
    if (n > Slots) return false;
    antaltexter_ = n;
    return true;
}

bool clsBackGround::setAntalBilder(int16_t n) {
    if (n > Slots) return false;
    antalBilder_ = n;
    return true;
}

int16_t clsBackGround::Version() const {
    return ex_ ? ex_->state().header.BackgroundVersion : int16_t{0};
}

void clsBackGround::setVersion(int16_t version) {
    if (ex_) ex_->state().header.BackgroundVersion = version;
}

int32_t clsBackGround::BackColor() const {
    return ex_ ? ex_->state().header.BackColor : 0;
}

void clsBackGround::setBackColor(int32_t colour) {
    if (ex_) ex_->state().header.BackColor = colour;
}

QString clsBackGround::fileToRead() const {
    if (!ex_) return {};
    const QString name = Version() < BinaryVersion ? OldFile : BinaryFile;
    const QString marking = ex_->state().korrDir;
    if (!marking.isEmpty()) {
        const QString corrected = paths::resolve(marking + name);
        if (paths::isFile(corrected)) return corrected;
    }
    return paths::resolve(ex_->state().workdir + name);
}

void clsBackGround::normaliseVersion() {
    ExerciseHeaderRecord& h = ex_->state().header;
    if (h.Version < OldDataVersion) h.BackgroundVersion = OldestVersion;
    if (h.BackgroundVersion > LastVersion) h.BackgroundVersion = OldestVersion;
}

bool clsBackGround::ReadData(bool KeepPictures) {
    if (!ex_) return false;
    for (int i = 1; i <= OldSlots; ++i)
        btx(i)->setTx(QString());
    normaliseVersion();
    const bool old = Version() < BinaryVersion;
    if (old)
        antalBilder_ = std::min(ex_->state().header.OldAntalBilder, static_cast<int16_t>(OldSlots));
    const QString path = fileToRead();
    if (!paths::isFile(path)) {
        antaltexter_ = 0;
        if (!old) antalBilder_ = 0;
        return true;
    }
    return old ? readOld(path) : readBinary(path, KeepPictures);
}

bool clsBackGround::readOld(const QString& path) {
    QByteArray bytes;
    antaltexter_ = 0;
    if (!platform::readWholeFile(path, bytes)) {
        logging::log(QStringLiteral("Background: cannot read ") + path);
        return false;
    }
    SequentialFields fields(std::move(bytes));
    int16_t& count = ex_->state().header.OldAntalTexter;
    const int n = std::min(static_cast<int>(count), OldSlots);
    for (int i = 1; i <= n; ++i) {
        if (fields.atEnd()) {
            count = static_cast<int16_t>(i - 1);
            break;
        }
        btx(i)->GettOld(fields);
    }
    antaltexter_ = std::min(count, static_cast<int16_t>(OldSlots));
    return true;
}

bool clsBackGround::readBinary(const QString& path, bool keepPictures) {
    QByteArray bytes;
    if (!platform::readWholeFile(path, bytes)) {
        logging::log(QStringLiteral("Background: cannot read ") + path);
        antaltexter_ = 0;
        if (!keepPictures) antalBilder_ = 0;
        return false;
    }
    if (parseBinary(bytes, keepPictures)) return true;
    tell(TextFileDamaged, path);
    return false;
}

bool clsBackGround::parseBinary(const QByteArray& bytes, bool keepPictures) {
    const int16_t picturesHeld = antalBilder_;
    antaltexter_ = 0;
    if (!keepPictures) antalBilder_ = 0;
    if (bytes.size() < CountsSize) return false;
    const platform::RecordBuffer counts(bytes.left(CountsSize));
    int16_t texts = counts.i16(0);
    int16_t pictures = counts.i16(2);
    bool whole = true;
    if (texts > Slots || pictures > Slots) {
        whole = false;
        texts = pictures = 0;
    }
    qsizetype pos = CountsSize;
    if (keepPictures) {
        const qsizetype skip = qsizetype{used(pictures, Slots)} * PictureRecord::Size;
        if (skip > bytes.size() - pos) return false;
        pos += skip;
        antalBilder_ = picturesHeld;
    } else {
        for (int i = 1; i <= pictures; ++i) {
            if (!Bild(i)->Gett(bytes, pos)) return false;
            antalBilder_ = static_cast<int16_t>(i);
        }
        antalBilder_ = pictures;
    }
    for (int i = 1; i <= texts; ++i) {
        if (!btx(i)->Gett(bytes, pos)) return false;
        antaltexter_ = static_cast<int16_t>(i);
    }
    antaltexter_ = texts;
    return whole;
}

bool clsBackGround::SaveText() {
    if (!ex_) return false;
    const bool old = Version() < BinaryVersion;
    const int pictureCount = used(antalBilder_, Slots);
    const int textCount = used(antaltexter_, Slots);
    std::array<clsText, Slots> texts;
    for (int i = 1; i <= textCount; ++i) {
        clsText& t = texts[static_cast<size_t>(i - 1)];
        t = *btx(i);
        if (old && i <= OldSlots) t.toRichText(i);
        if (!t.textFits()) {
            tell(TextTooLong, QString::number(i));
            return false;
        }
    }
    std::array<clsBild, Slots> pictures;
    for (int i = 1; i <= pictureCount; ++i)
        pictures[static_cast<size_t>(i - 1)] = *Bild(i);

    platform::RecordBuffer counts(CountsSize);
    counts.setI16(0, antaltexter_);
    counts.setI16(2, antalBilder_);
    QByteArray bytes = counts.bytes();
    for (int i = 0; i < pictureCount; ++i)
        pictures[static_cast<size_t>(i)].Putt(bytes);
    for (int i = 0; i < textCount; ++i)
        texts[static_cast<size_t>(i)].Putt(bytes);

    const QString path = paths::resolve(ex_->state().workdir + BinaryFile);
    if (!platform::writeWholeFile(path, bytes)) {
        logging::log(QStringLiteral("Background: cannot write ") + path);
        return false;
    }
    for (int i = 1; i <= pictureCount; ++i)
        *Bild(i) = pictures[static_cast<size_t>(i - 1)];
    for (int i = 1; i <= textCount; ++i)
        *btx(i) = texts[static_cast<size_t>(i - 1)];
    if (old) {
        const QString oldFile = paths::resolve(ex_->state().workdir + OldFile);
        if (paths::isFile(oldFile)) platform::removeFile(oldFile);
    }
    setVersion(the::system().Version);
    return ex_->SaveData(false);
}

} // namespace talvix
