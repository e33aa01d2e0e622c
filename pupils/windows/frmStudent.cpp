#include "pupils/windows/frmStudent.h"

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "platform/BgrColour.h"
#include "platform/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "pupils/ClsStudent.h"
#include "pupils/PupilHistory.h"
#include "pupils/PupilParts.h"
#include "pupils/clsPupils.h"
#include "registertree/RegisterContext.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvix {

namespace {

namespace paths = platform::paths;
namespace vb = platform::vb;
namespace mb = platform::mb;

constexpr int TextDeselect = 4900;   // "Back to all exercises"
constexpr int TextChooseExc = 4901;  // "Choose an exercise"
constexpr int TextChoose = 4902;     // "Choose in the list"
constexpr int TextListen = 4903;     // "Listen"
constexpr int TextStatistics = 4904; // "The student's results"
constexpr int TextEraseHistory = 4906;
constexpr int TextEraseTexts = 4907;
constexpr int TextEraseSound = 4908;
constexpr int TextSoundForLine = 4909;
constexpr int TextHistory = 4910;
constexpr int TextExercises = 4911;
constexpr int TextTypedTexts = 4912;
constexpr int TextRecordings = 4913;
constexpr int TextPupilName = 2027;
constexpr int TextClose = 2600;
constexpr int TextInfo = 4858;

constexpr int FirstExerciseColumn = 4;
constexpr int32_t LowestExercise = 0x10100;
constexpr int ResultsGrid = 0;
constexpr int AnswerGrid = 1;
constexpr int16_t CancelUnlimited = 2;
constexpr int32_t PageColour = 0xFFFFC0; // as the system stores colours: blue, green, red

const QString InfoId = QStringLiteral("Student");

QString tx(int number) {
    return the::texts().tx(number);
}

IStudentResultsWindow& results() {
    return the::pupilParts().resultsWindow.get();
}

bool ask(int text) {
    return the::general().MyMsgBox({tx(text), text}, mb::YesNo) == mb::Yes;
}

void removeQuietly(const QString& file) {
    const QString path = paths::resolve(file);
    if (platform::fileExists(path)) platform::removeFile(path);
}

QString historyFile() {
    return paths::resolve(paths::join(the::student().Elevmapp(), pupilhistory::FileName));
}

QGroupBox* frame(const QString& name, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setAutoFillBackground(true);
    return box;
}

QComboBox* list(const QString& name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setToolTip(tx(TextChoose));
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QPixmap icon(const QString& name) {
    return the::texts().GetIcon(name, 1).pixmap(32, 32);
}

} // namespace

frmStudent::frmStudent(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStudent"));
    setModal(true);
    makeControls();
}

frmStudent::~frmStudent() = default;

void frmStudent::makeControls() {
    QPalette back = palette();
    back.setColor(QPalette::Window, platform::fromBgr(PageColour));
    setPalette(back);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lblElevnamn_ = new QLabel(this);
    lblElevnamn_->setObjectName(QStringLiteral("lblElevnamn"));
    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setFixedSize(96, 120);
    Image1_->setScaledContents(true);
    top->addWidget(lblElevnamn_, 1);
    top->addWidget(Image1_);
    layout->addLayout(top);

    Frame2_ = frame(QStringLiteral("Frame2"), this);
    Frame2_->setTitle(tx(TextExercises));
    auto* f2 = new QHBoxLayout(Frame2_);
    cmbExc_ = list(QStringLiteral("cmbExc"), Frame2_);
    cmbExc_->setToolTip(tx(TextChooseExc));
    cmdDeselect_ = button(QStringLiteral("cmdDeselect"), QString(), Frame2_);
    cmdDeselect_->setIcon(QIcon(icon(QStringLiteral("gobackto"))));
    cmdDeselect_->setToolTip(tx(TextDeselect));
    f2->addWidget(cmbExc_, 1);
    f2->addWidget(cmdDeselect_);
    layout->addWidget(Frame2_);

    frmSound_ = frame(QStringLiteral("frmSound"), this);
    frmSound_->setTitle(tx(TextRecordings));
    auto* fs = new QHBoxLayout(frmSound_);
    cmbSound_ = list(QStringLiteral("cmbSound"), frmSound_);
    cmdPlay_ = button(QStringLiteral("cmdPlay"), QString(), frmSound_);
    cmdPlay_->setToolTip(tx(TextListen));
    cmdPlay_->installEventFilter(this);
    cmdSndEraze_ = button(QStringLiteral("cmdSndEraze"), QString(), frmSound_);
    fs->addWidget(cmbSound_, 1);
    fs->addWidget(cmdPlay_);
    fs->addWidget(cmdSndEraze_);
    layout->addWidget(frmSound_);

    Fratext_ = frame(QStringLiteral("Fratext"), this);
    Fratext_->setTitle(tx(TextTypedTexts));
    auto* ft = new QHBoxLayout(Fratext_);
    cmbText_ = list(QStringLiteral("cmbText"), Fratext_);
    cmdTxtEraze_ = button(QStringLiteral("cmdTxtEraze"), QString(), Fratext_);
    ft->addWidget(cmbText_, 1);
    ft->addWidget(cmdTxtEraze_);
    layout->addWidget(Fratext_);

    Frame1_ = frame(QStringLiteral("Frame1"), this);
    Frame1_->setTitle(tx(TextHistory));
    Frame1_->installEventFilter(this);
    auto* f1 = new QVBoxLayout(Frame1_);
    Combo4_ = list(QStringLiteral("Combo4"), Frame1_);
    Combo5_ = list(QStringLiteral("Combo5"), Frame1_);
    f1->addWidget(Combo4_);
    f1->addWidget(Combo5_);
    layout->addWidget(Frame1_);

    auto* buttons = new QHBoxLayout;
    cmdicPortfolio_ = button(QStringLiteral("cmdicPortfolio"), QString(), this);
    cmdicPortfolio_->setIcon(QIcon(icon(QStringLiteral("portfolio"))));
    cmdicPortfolio_->hide();
    cmdicStatistik_ = button(QStringLiteral("cmdicStatistik"), QString(), this);
    cmdicStatistik_->setIcon(QIcon(icon(QStringLiteral("statistik"))));
    cmdicStatistik_->setToolTip(tx(TextStatistics));
    cmdStang_ = button(QStringLiteral("cmdStäng"), tx(TextClose), this);
    cmdInfo_ = button(QStringLiteral("cmdInfo"), tx(TextInfo), this);
    buttons->addWidget(cmdicPortfolio_);
    buttons->addWidget(cmdicStatistik_);
    buttons->addStretch(1);
    buttons->addWidget(cmdInfo_);
    buttons->addWidget(cmdStang_);
    layout->addLayout(buttons);

    connect(cmbExc_, &QComboBox::currentIndexChanged, this, &frmStudent::cmbExc_Click);
    connect(cmdDeselect_, &QPushButton::clicked, this, &frmStudent::cmdDeselect_Click);
    connect(cmdSndEraze_, &QPushButton::clicked, this, &frmStudent::cmdSndEraze_Click);
    connect(cmdTxtEraze_, &QPushButton::clicked, this, &frmStudent::cmdTxtEraze_Click);
    connect(Combo4_, &QComboBox::activated, this, [this] { ReadHistory(true); });
    connect(cmdicPortfolio_, &QPushButton::clicked, this, &frmStudent::cmdicPortfolio_Click);
    connect(cmdicStatistik_, &QPushButton::clicked, this, &frmStudent::cmdicStatistik_Click);
    connect(cmdStang_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdInfo_, &QPushButton::clicked, this, &frmStudent::cmdInfo_Click);
    resize(460, 420);
}

void frmStudent::load() {
    the::texts().SetCaption(this);
    // (The answer-feedback window's play picture is not there yet: the
    // texts object's.)
    cmdPlay_->setIcon(QIcon(icon(QStringLiteral("play"))));

    ClsStudent& student = the::student();
    PupilRec = the::registers().PupilRegister.Path[3];
    const QString number = vb::Hex(PupilRec.RegNr);
    student.ElevReg(number);
    student.Name = PupilRec.Name;
    lblElevnamn_->setText(the::texts().FyllI(TextPupilName, PupilRec.Name.trimmed()) +
                          QStringLiteral(" (") + number + u')');

    Presetting = false;
    PreselectColumn = 0;
    fillExercises();
    setWindowTitle(PupilRec.Name);

    const QString photo = paths::resolve(paths::join(student.Elevmapp(), QStringLiteral("0.jpg")));
    if (the::system().fs().FolderExists(student.Elevmapp()) && platform::fileExists(photo))
        Image1_->setPixmap(QPixmap(photo));

    frmSound_->hide();
    Fratext_->hide();
    ReadHistory();

    if (!the::pupils().NoStat()) {
        if (!student.PortfolioSet) the::pupilParts().portfolio->CreatePortfolio();
        cmdicPortfolio_->show();
    }

    const clsGeneral& general = the::general();
    const QPixmap both = general.AddPictures(icon(QStringLiteral("gobackto")),
                                             icon(QStringLiteral("statistik")), 37);
    const QIcon erase(general.AddPictures(icon(QStringLiteral("WAIST")), both, 21));
    cmdSndEraze_->setIcon(erase);
    cmdTxtEraze_->setIcon(erase);
}

void frmStudent::fillExercises() {
    const QSignalBlocker quiet(cmbExc_);
    cmbExc_->clear();
    if (!the::user().Administrator) {
        IStudentResultsWindow& grid = results();
        bool ok = false;
        const int32_t preselect = grid.Tag(ResultsGrid).trimmed().toInt(&ok);
        for (int col = FirstExerciseColumn; col <= grid.Cols(ResultsGrid) - 2; ++col) {
            const int32_t regNr = grid.ColData(ResultsGrid, col);
            if (regNr <= LowestExercise) continue;
            if (ok && regNr == preselect) PreselectColumn = static_cast<int16_t>(col);
            cmbExc_->addItem(grid.TextMatrix(ResultsGrid, 1, col), regNr);
        }
        cmbExc_->setCurrentIndex(-1);
        if (ok && PreselectColumn >= FirstExerciseColumn) {
            // Found by its registration number, whatever its place; the
            // results grid stays as it is.
            const int index = cmbExc_->findData(preselect);
            if (index >= 0) {
                Presetting = true;
                cmbExc_->setCurrentIndex(index);
                cmbExc_Click();
                Presetting = false;
            }
        }
    }
    cmdDeselect_->setEnabled(cmbExc_->currentIndex() >= 0);
}

int32_t frmStudent::selectedExercise() const {
    return cmbExc_->currentIndex() < 0 ? 0 : cmbExc_->currentData().toInt();
}

bool frmStudent::hasPronunciation() const {
    const ExerciseState& exercise = the::exerciseModel().state();
    return exercise.IsDiktut() && (exercise.SubUt() || exercise.SubDiUt());
}

void frmStudent::cmbExc_Click() {
    const bool none = cmbExc_->currentIndex() < 0;
    if (!Presetting) {
        IStudentResultsWindow& grid = results();
        if (none) {
            grid.setGridVisible(AnswerGrid, false);
            grid.setGridVisible(ResultsGrid, true);
            cmdDeselect_->setEnabled(false);
        } else {
            const int32_t regNr = selectedExercise();
            for (int col = FirstExerciseColumn; col <= grid.Cols(ResultsGrid) - 1; ++col) {
                if (grid.ColData(ResultsGrid, col) != regNr) continue;
                grid.SetupExGrid(col);
                grid.ReadAllScores();
                cmdDeselect_->setEnabled(true);
                break;
            }
        }
    }
    if (none) return;
    SaveBase = the::student().GetSaveFileName(selectedExercise());
    fillRecordings();
    fillTexts();
    update();
    updateInstructions();
}

void frmStudent::fillRecordings() {
    cmbSound_->clear();
    if (hasPronunciation()) {
        const int lines = the::exerciseModel().state().header.AntalRader;
        for (int n = 1; n <= lines; ++n) {
            const QString hex = vb::Hex(n - 1);
            if (paths::isFile(SaveBase + u'.' + hex) ||
                paths::isFile(SaveBase + QStringLiteral(".m") + hex))
                cmbSound_->addItem(the::texts().FyllI(TextSoundForLine, QString::number(n)), n);
        }
    }
    if (cmbSound_->count() > 0) cmbSound_->setCurrentIndex(0);
    frmSound_->setVisible(cmbSound_->count() > 0);
}

void frmStudent::fillTexts() {
    cmbText_->clear();
    QByteArray bytes;
    const QString file = paths::resolve(SaveBase + QStringLiteral(".X"));
    if (platform::fileExists(file) && platform::readWholeFile(file, bytes)) {
        QStringList lines = platform::fromCp1252(bytes).split(u'\n');
        for (QString& line : lines)
            if (line.endsWith(u'\r')) line.chop(1);
        IStudentResultsWindow& grid = results();
        const auto heading = [&grid](int n) {
            for (int col = 2; col <= grid.Cols(AnswerGrid) - 1; ++col)
                if (grid.ColData(AnswerGrid, col) == n) return grid.TextMatrix(AnswerGrid, 0, col);
            return QString();
        };
        for (const pupilhistory::TypedText& item : pupilhistory::typedTexts(lines, heading))
            cmbText_->addItem(item.text, item.number);
    }
    if (cmbText_->count() > 0) cmbText_->setCurrentIndex(0);
    Fratext_->setVisible(cmbText_->count() > 0);
    cmbText_->setVisible(true);
}

void frmStudent::ReadHistory(bool detail) {
    const std::vector<StatExerciseRecord> events = pupilhistory::read(historyFile());
    if (detail) {
        Combo5_->clear();
        const int32_t chosen = Combo4_->currentIndex() < 0 ? 0 : Combo4_->currentData().toInt();
        Combo5_->addItems(pupilhistory::detail(events, chosen));
        if (Combo5_->count() > 0) Combo5_->setCurrentIndex(Combo5_->count() - 1);
    } else {
        Combo4_->clear();
        for (const pupilhistory::SummaryLine& line : pupilhistory::summary(events))
            Combo4_->addItem(line.text, line.regNr);
        if (Combo4_->count() > 0) Combo4_->setCurrentIndex(Combo4_->count() - 1);
        ReadHistory(true);
    }
    Frame1_->setVisible(Combo4_->count() > 0);
}

void frmStudent::cmdDeselect_Click() {
    cmbExc_->setCurrentIndex(-1);
}

void frmStudent::cmdPlay_MouseUp(Qt::KeyboardModifiers shift) {
    if (cmbSound_->currentIndex() < 0) return;
    const int line = cmbSound_->currentData().toInt() - 1;
    int state = 0;
    if (shift & Qt::ShiftModifier) state |= 1;
    if (shift & Qt::ControlModifier) state |= 2;
    if (shift & Qt::AltModifier) state |= 4;
    results().PlaySingleSound(the::registers().PupilRegister.Path[3], line, state);
}

void frmStudent::cmdSndEraze_Click() {
    if (!hasPronunciation() || cmbExc_->currentIndex() < 0) return;
    if (!ask(TextEraseSound)) return;
    SaveBase = the::student().GetSaveFileName(selectedExercise());
    const int lines = the::exerciseModel().state().header.AntalRader;
    for (int n = 1; n <= lines; ++n) {
        removeQuietly(SaveBase + u'.' + vb::Hex(n - 1));
        removeQuietly(SaveBase + QStringLiteral(".m") + vb::Hex(n - 1));
    }
    cmbExc_Click();
}

void frmStudent::cmdTxtEraze_Click() {
    if (cmbExc_->currentIndex() < 0) return;
    if (!ask(TextEraseTexts)) return;
    SaveBase = the::student().GetSaveFileName(selectedExercise());
    removeQuietly(SaveBase + QStringLiteral(".X"));
    cmbExc_Click();
}

void frmStudent::Frame1_RightClick() {
    if (!ask(TextEraseHistory)) return;
    removeQuietly(historyFile());
    ReadHistory();
}

void frmStudent::cmdicPortfolio_Click() {
    const QString folder = the::student().Elevmapp();
    FileSystemObject& fs = the::system().fs();
    if (!fs.FolderExists(folder)) fs.CreateFolder(folder);
    if (IMessageDisplay* display = the::display()) display->HideRTF(false);
    if (QObject* portfolio = the::student().Portfolio) QMetaObject::invokeMethod(portfolio, "go");
    the::registers().WorkingRegister = the::registers().PupilRegister;
}

void frmStudent::cmdicStatistik_Click() {
    clsPupils& pupils = the::pupils();
    const int16_t cancel = pupils.CancelRes();
    pupils.CancelRes(CancelUnlimited);
    const Qt::WindowStates state = windowState();
    if (IMessageDisplay* display = the::display()) display->HideRTF(false);
    the::parts().scores->ViewStat();
    setWindowState(state);
    pupils.CancelRes(cancel);
}

void frmStudent::cmdInfo_Click() {
    if (IMessageDisplay* display = the::display())
        display->ShowRTF(the::texts().getRTF(InfoId), windowTitle(), PageColour, true);
}

void frmStudent::updateInstructions() {
    if (IMessageDisplay* display = the::display())
        display->UpdateRTF(the::texts().getRTF(InfoId), windowTitle(), PageColour);
}

bool frmStudent::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdPlay_ && event->type() == QEvent::MouseButtonRelease) {
        cmdPlay_MouseUp(static_cast<QMouseEvent*>(event)->modifiers());
    } else if (watched == Frame1_ && event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        Frame1_RightClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmStudent::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) updateInstructions();
    QDialog::changeEvent(event);
}

void frmStudentPage::Show() {
    frmStudent page;
    page.load();
    if (platform::UserDialogs::answersUnattended()) {
        logging::log(QStringLiteral("Pupil's page: nobody to see it"));
        return;
    }
    page.exec();
}

} // namespace talvix
