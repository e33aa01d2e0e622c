#include "exercise/page/clsKnappar.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "exercise/run/ExerciseState.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"

#include <limits>

namespace talvix {

namespace paths = platform::paths;

namespace {

const QString ButtonsFile = QStringLiteral("Buttons.tvx");

class ExerciseOwner : public IButtonsOwner {
public:
    explicit ExerciseOwner(ExerciseState& exercise) : exercise_(exercise) {}
    int16_t& antalknappar() override { return exercise_.header.antalknappar; }
    int16_t dataVersion() const override { return exercise_.header.Version; }
    QString Workdir() const override { return exercise_.workdir; }
    QString KORRDIR() const override { return exercise_.korrDir; }

private:
    ExerciseState& exercise_;
};

// The bytes a text takes in Windows-1252: one per character, a character
// outside the basic plane (two halves here) one as well.
qsizetype storedLength(const QString& text) {
    qsizetype n = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) --n, ++i;
    return n;
}

void tellDamaged(const QString& path) {
    ITexts& texts = the::texts();
    the::general().MyMsgBox(
        {texts.FyllI(clsKnappar::TextFileDamaged, path), clsKnappar::TextFileDamaged});
}

} // namespace

clsKnappar::clsKnappar() = default;
clsKnappar::~clsKnappar() = default;

void clsKnappar::setEx(ExerciseState* exercise) {
    exerciseOwner_ = exercise ? std::make_unique<ExerciseOwner>(*exercise) : nullptr;
    owner_ = exerciseOwner_.get();
}

void clsKnappar::setOwner(IButtonsOwner* owner) {
    exerciseOwner_.reset();
    owner_ = owner;
}

int16_t clsKnappar::antalknappar() const {
    return owner_ ? owner_->antalknappar() : int16_t{0};
}

void clsKnappar::setAntalknappar(int16_t n) {
    if (owner_) owner_->antalknappar() = n;
}

clsKnapp* clsKnappar::PKnapp(int i) {
    if (i < 1 || i > Slots) return nullptr;
    std::shared_ptr<clsKnapp>& slot = slots_[static_cast<size_t>(i - 1)];
    if (!slot) slot = std::make_shared<clsKnapp>();
    return slot.get();
}

bool clsKnappar::setPKnapp(int i, std::shared_ptr<clsKnapp> button) {
    if (i < 1 || i > Slots) return false;
    slots_[static_cast<size_t>(i - 1)] = std::move(button);
    return true;
}

QString clsKnappar::fileToRead() const {
    if (!owner_) return {};
    const QString marking = owner_->KORRDIR();
    if (!marking.isEmpty()) {
        const QString corrected = paths::resolve(marking + ButtonsFile);
        if (paths::isFile(corrected)) return corrected;
    }
    return paths::resolve(owner_->Workdir() + ButtonsFile);
}

bool clsKnappar::ReadData() {
    HarKaraoke = false;
    HarKnappljud = false;
    if (!owner_) return false;
    int16_t& count = owner_->antalknappar();
    if (count < 1) return true;
    const QString path = fileToRead();
    if (count > MaxFromFile) count = MaxFromFile;
    if (!paths::isFile(path)) return true;
    QByteArray bytes;
    if (!platform::readWholeFile(path, bytes)) {
        logging::log(QStringLiteral("Buttons: cannot read ") + path);
        return false;
    }
    return readFile(path, bytes);
}

bool clsKnappar::readFile(const QString& path, const QByteArray& bytes) {
    int16_t& count = owner_->antalknappar();
    const int16_t dataVersion = owner_->dataVersion();
    qsizetype pos = 0;
    for (int16_t i = 1; i <= count; ++i) {
        clsKnapp& button = *PKnapp(i);
        if (!button.ReadData(bytes, pos, dataVersion)) {
            count = static_cast<int16_t>(i - 1);
            tellDamaged(path);
            return false;
        }
        const int16_t kind = button.IsSpecial();
        if (kind == linkKind::Karaoke) HarKaraoke = true;
        if (kind == linkKind::Button) HarKnappljud = true;
    }
    return true;
}

// Every text of buttons 1 to count fits its length field; else text 4761
// for the first button that does not.
bool clsKnappar::textsFit(int count) {
    constexpr qsizetype Short = std::numeric_limits<int16_t>::max();
    constexpr qsizetype Long = std::numeric_limits<int32_t>::max();
    for (int i = 1; i <= count; ++i) {
        const clsKnapp& b = *PKnapp(i);
        if (storedLength(b.Caption()) > Short || storedLength(b.HelpText()) > Short ||
            storedLength(b.DisplayText()) > Long) {
            ITexts& texts = the::texts();
            the::general().MyMsgBox({texts.FyllI(TextTooLong, QString::number(i)), TextTooLong});
            return false;
        }
    }
    return true;
}

bool clsKnappar::save() {
    if (!owner_) return false;
    const int count = owner_->antalknappar();
    if (count > Slots) {
        logging::log(QStringLiteral("Buttons: %1 buttons do not fit the slots").arg(count));
        return false;
    }
    if (!textsFit(count)) return false;
    const int16_t version = the::system().Version;
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) {
        clsKnapp& b = *PKnapp(i);
        b.setCaptionLength(static_cast<int16_t>(storedLength(b.Caption())));
        b.setHelpTextLength(static_cast<int16_t>(storedLength(b.HelpText())));
        b.setVersion(version);
        b.setDisplayTextLengthL(static_cast<int32_t>(storedLength(b.DisplayText())));
        b.SaveData(bytes);
    }
    const QString path = paths::resolve(owner_->Workdir() + ButtonsFile);
    if (!platform::writeWholeFile(path, bytes)) {
        logging::log(QStringLiteral("Buttons: cannot write ") + path);
        return false;
    }
    return true;
}

} // namespace talvix
