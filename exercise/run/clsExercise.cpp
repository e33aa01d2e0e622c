#include "exercise/run/clsExercise.h"

#include "books/clsBook.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "exercise/file/ExerciseUpgrade.h"
#include "exercise/file/ReScale.h"
#include "exercise/folder/ExerciseImport.h"
#include "exercise/folder/MasterCopy.h"
#include "exercise/folder/WebPackage.h"
#include "exercise/folder/WorkFolder.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/page/clsIntroAv.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseOpen.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseStartup.h"
#include "exercise/run/SetupControls.h"
#include "exercise/run/clsRattning.h"
#include "exercise/run/clsTypData.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"

#include <QFileInfo>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;

namespace {

constexpr int TitleRecord = 3; // the exercise's own record in the register path

RegisterListRecord& titleRecord() {
    return the::registers().BookRegister.Path[static_cast<size_t>(TitleRecord)];
}

const QString DataFileName = QStringLiteral("data.tqx");

void tell(int number, const QString& path) {
    the::general().MyMsgBox({the::texts().FyllI(number, path), number});
}

// A text file read whole; "" when it is missing or cannot be read.
QString wholeText(const QString& path) {
    const QString file = paths::resolve(path);
    QByteArray bytes;
    if (!platform::fileExists(file) || !platform::readWholeFile(file, bytes)) return {};
    return platform::fromCp1252(bytes);
}

double fileTimeOf(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? vb::toDateSerial(info.lastModified()) : 0.0;
}

} // namespace

namespace {

// The exercise's own buttons and background behind the interface ReadData
// calls them through.
class OwnPageParts : public IPageParts {
public:
    explicit OwnPageParts(clsExercise& exercise) : exercise_(exercise) {}
    bool buttonsReadData() override { return exercise_.Knappar().ReadData(); }
    void buttonsReset() override { exercise_.Knappar().Reset(); }
    bool backgroundReadData(bool keepPictures) override {
        return exercise_.Background().ReadData(keepPictures);
    }
    void backgroundReset() override { exercise_.Background().Reset(); }

private:
    clsExercise& exercise_;
};

} // namespace

clsExercise::clsExercise()
    : words_(std::make_unique<WordsBlock>()), knappar_(std::make_unique<clsKnappar>()),
      background_(std::make_unique<clsBackGround>()),
      pageParts_(std::make_unique<OwnPageParts>(*this)) {
    // The register path outlives the marking options that keep a reference
    // to its title record: made first, it is dropped last.
    the::registers();
    knappar_->setEx(&state_);
    background_->setEx(this);
}

clsExercise::~clsExercise() = default;

void clsExercise::setWords(std::unique_ptr<IWords> words) {
    if (words) words_ = std::move(words);
}

void clsExercise::SetupNewRegNr(int regNr) {
    talvix::SetupNewRegNr(state_, regNr);
}

QString clsExercise::dataFile() const {
    return paths::resolve(state_.workdir + DataFileName);
}

// The marking folder's copy counts only while the exercise works in its own
// folder.
QString clsExercise::dataFileToRead() const {
    if (state_.xdir1.compare(state_.xdir2, Qt::CaseInsensitive) == 0)
        return markingOrWorkFile(DataFileName);
    return dataFile();
}

bool clsExercise::ReadData() {
    const QString path = dataFileToRead();
    QByteArray bytes;
    // A missing file reads as a new exercise and is not made: a read for
    // printing or showing never writes into the book.
    if (platform::fileExists(path) && !platform::readWholeFile(path, bytes)) {
        tell(TextCannotRead, path);
        return false;
    }
    if (bytes.isEmpty())
        makeNew();
    else if (!readExisting(path, bytes))
        return false;
    state_.upDated = false;
    readPageParts();
    SetLastLoaded();
    return true;
}

void clsExercise::makeNew() {
    state_.fileTime = 0;
    fileExisted_ = false;
    setNewExercise(header_, Rättning(), titleRecord(), the::basicData(), the::system().Version,
                   state_.loadedX == 0);
    IPageParts& page = the::exerciseSeams().pageParts();
    page.backgroundReset();
    page.buttonsReset();
    words_->read(QByteArray(), header_); // no words
}

bool clsExercise::readExisting(const QString& path, const QByteArray& bytes) {
    const std::optional<ExerciseHeaderRecord> read = ExerciseHeaderRecord::fromBytes(bytes);
    if (!read) {
        tell(TextFileDamaged, path);
        return false;
    }
    // What a damaged file must leave as it was.
    const ExerciseHeaderRecord before = header_;
    RegisterListRecord& title = titleRecord();
    const RegisterListRecord titleBefore = title;
    clsBasicData& screen = the::basicData();
    const float factorX = screen.FactorX;
    const float factorY = screen.FactorY;

    header_ = *read;
    upgradeRead();
    if (!ReScale() || !words_->read(bytes, header_)) {
        header_ = before;
        title = titleBefore;
        screen.setFactors(factorX, factorY);
        tell(TextFileDamaged, path);
        return false;
    }
    state_.fileTime = fileTimeOf(dataFile());
    fileExisted_ = true;
    return true;
}

// The upgrade of a read header, the marking word and the book's NoPoints.
void clsExercise::upgradeRead() {
    const int16_t version = header_.Version;
    if (version >= LowestDataVersion && version <= HighestDataVersion) {
        if (version > the::system().Version) {
            ITexts& texts = the::texts();
            platform::UserDialogs::current().message(
                platform::Prompt(texts.tx(TextNewerExercise), TextNewerExercise),
                {texts.caption(QStringLiteral("OK"))});
        }
        upgradeHeader(header_, Rättning());
        upgradeMarking(header_, Rättning(), titleRecord());
    } else {
        header_.RamBak = -1;
        header_.OldPictureMask1 = 0;
    }
    if (the::book().NoPoints()) header_.NoPoints = true;
}

// Every other part of the page, in its fixed order.
void clsExercise::readPageParts() {
    if (header_.OrdFöljd) Rättning().setHjälp(false);
    if (!IsDiktut()) header_.UnderTyp = 0;
    ExerciseNeeds& needs = the::exerciseNeeds();
    IPageParts& page = the::exerciseSeams().pageParts();
    needs.sound->panRedim();
    needs.sound->KaraokeRead();
    IntroAv().ReadData();
    page.backgroundReadData(false);
    ReadAnvisning();
    needs.links->KerrowinSetup();
    needs.links->OxmereSetup();
    needs.panes->BrowserSetup();
    needs.panes->MediaPlayerSetup();
    state_.pageLabel = quotedFileText(markingOrWorkFile(QStringLiteral("Copy.tvx")));
    page.buttonsReadData();
    needs.window->SetKontroll();
    needs.sound->InitExc();
    needs.scoreDisplay->setFacit(0);
    setOldIntroLook(header_);
}

bool clsExercise::ReScale() {
    return rescaleHeader(header_, the::basicData());
}

void clsExercise::ReadAnvisning() {
    state_.instructionText = wholeText(state_.workdir + QStringLiteral("instruct.tvx"));
    const QString pronunciation = paths::resolve(state_.workdir + QStringLiteral("instructU.tvx"));
    if (platform::fileExists(pronunciation))
        state_.instructionTextU = wholeText(pronunciation);
    else
        state_.instructionTextU = SubUt() ? state_.instructionText : QString();
}

clsIntroAv& clsExercise::IntroAv() {
    if (!introAv_) introAv_ = std::make_unique<clsIntroAv>(state_);
    return *introAv_;
}

clsTypData& clsExercise::Typdata() {
    if (!typdata_) typdata_ = std::make_unique<clsTypData>(*this);
    return *typdata_;
}

clsKnappar& clsExercise::Knappar() {
    return *knappar_;
}

clsBackGround& clsExercise::Background() {
    return *background_;
}

IPageParts& clsExercise::pageParts() {
    return *pageParts_;
}

bool clsExercise::SetNewDir(int regNr, bool create) {
    if (exercisewait::refuses("prepare an exercise")) return false;
    WorkFolder folder(state_);
    return folder.SetNewDir(regNr, create ? std::optional<bool>(true) : std::nullopt);
}

void clsExercise::RemoveWorkdir() {
    WorkFolder(state_).RemoveWorkdir();
}

void clsExercise::Cleanupworkfiles() {
    WorkFolder(state_).Cleanupworkfiles();
}

bool clsExercise::RemoveTempFiles() {
    return WorkFolder(state_).RemoveTempFiles();
}

bool clsExercise::RemoveTempScopeFiles() {
    return WorkFolder(state_).RemoveTempScopeFiles();
}

bool clsExercise::SaveWebFile(const QString& fileName) {
    return webpackage::SaveWebFile(state_, fileName);
}

bool clsExercise::OpenWebFile() {
    return webpackage::OpenWebFile(state_);
}

// The file's bytes with the header (and the words block when it is written)
// put in; every other byte as the file held it.
QByteArray clsExercise::savedBytes() const {
    QByteArray bytes;
    const QString path = dataFile();
    if (platform::fileExists(path) && !platform::readWholeFile(path, bytes)) return {};
    if (bytes.size() < ExerciseHeaderRecord::Size) bytes.resize(ExerciseHeaderRecord::Size, '\0');
    platform::RecordBuffer buffer(std::move(bytes));
    header_.toBuffer(buffer);
    return std::move(buffer.bytes());
}

bool clsExercise::SaveData(bool withText) {
    if (state_.regNr < FirstSavedRegNr) return false;
    const int16_t version = the::system().Version;
    header_.SaveStamp = vb::toDateSerial(platform::Clock::current().now());
    header_.Version = version;
    if (withText) header_.TextVersion = version;
    header_.NameStart = Name()
                            .left(ExerciseHeaderRecord::NameStartLength)
                            .leftJustified(ExerciseHeaderRecord::NameStartLength, QLatin1Char(' '));
    // Older data is scaled by the layout factor when it is read, so the
    // words are written back scaled whenever the factor is not 1.
    const bool writeWords = withText || the::basicData().FactorY != 1.0f;
    if (writeWords) header_.AntalOrd = static_cast<int16_t>(words_->count());

    QByteArray bytes = savedBytes();
    const QString path = dataFile();
    if (bytes.isEmpty()) {
        logging::log(QStringLiteral("SaveData: cannot read ") + path);
        return false;
    }
    if (writeWords) words_->save(bytes);
    if (!platform::writeWholeFile(path, bytes)) {
        logging::log(QStringLiteral("SaveData: cannot write ") + path);
        return false;
    }
    state_.upDated = UpDateTvxFile();
    return true;
}

bool clsExercise::UpDateTvxFile() {
    RegisterContext& book = the::registers().BookRegister;
    RegisterListRecord& title = book.Path[TitleRecord];
    title.setMarkingWord(header_.Kontroll);
    const int16_t file = GenPurp::OpenDataFile(state_.tvxFil, false);
    if (file <= 0) return false;
    const bool written = writeListRecord(file, 1, title);
    platform::FileNumbers::close(file);
    if (!written) {
        logging::log(QStringLiteral("UpDateTvxFile: cannot write ") + state_.tvxFil);
        return false;
    }
    if (book.Internet) {
        clsBook& open = the::book();
        clsNet& net = open.net();
        net.MkPutList(paths::resolve(state_.tvxFil),
                      book.RemoteFolder + vb::Hex(state_.regNr) + QStringLiteral(".tvx"));
        if (open.IntSendAlways()) net.PutInternet(the::texts().tx(TextSendingListFile));
    }
    return true;
}

void clsExercise::BackupTalv() {
    headerCopy_ = header_;
}

void clsExercise::RestoreTalv() {
    if (headerCopy_) header_ = *headerCopy_;
}

clsRättning& clsExercise::Rättning() {
    if (!rättning_)
        rättning_ =
            std::make_unique<clsRättning>(header_, the::registers().BookRegister.Path[TitleRecord]);
    return *rättning_;
}

void clsExercise::Rename() {
    the::registerTreeWindows().contents->Rename();
    Registers& registers = the::registers();
    registers.BookRegister = registers.WorkingRegister;
}

void clsExercise::SetLastLoaded() {
    state_.loadedX = state_.regNr;
    state_.loadedSection = state_.section;
}

bool clsExercise::LastLoaded(int regNr, const QString& section) {
    return !state_.loadedSection.isEmpty() && state_.loadedX != 0 &&
           section.compare(state_.loadedSection, Qt::CaseInsensitive) == 0 &&
           regNr == state_.loadedX;
}

double clsExercise::SaveDate() const {
    return titleRecord().StatID;
}

void clsExercise::SetupControls() {
    talvix::SetupControls(state_).run();
}

bool clsExercise::startup(int mode) {
    return ExerciseStartup(*this).startup(mode);
}

bool clsExercise::BytNSetup() {
    return ExerciseOpen(*this).BytNSetup();
}

QString clsExercise::pOrd(int n) const {
    return words_->word(n - 1);
}

void clsExercise::DrawPictures() {
    Background().DrawPictures(the::recordWindow());
}

void clsExercise::PrintButtons() {
    Knappar().PrintButtons();
}

// The main text prints the page's buttons after its words.
void clsExercise::ShowFilledIn() {
    constexpr int PrintFilled = 2;
    DrawPictures();
    IMainText& text = the::exerciseNeeds().mainText.get();
    text.setPrintmode(PrintFilled);
    text.PrintText();
}

void clsExercise::ClearLinks() {
    the::exerciseSeams().linkHistory().Clear();
}

bool clsExercise::Importera(int what, const QString& title) {
    return ExerciseImport(*this).Importera(what, title);
}

bool clsExercise::UpDateMaster() {
    return MasterCopy(state_).UpDateMaster();
}

clsExercise& the::exercise() {
    static std::unique_ptr<clsExercise> exercise;
    return single(exercise);
}

IExerciseModel& the::exerciseModel() {
    return the::exercise();
}

} // namespace talvix
