#include "words/windows/WList.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "core/windows/clsGeneralWindows.h"
#include "exercise/page/RecordWindow.h"
#include "platform/BgrColour.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "words/WordListPlaces.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

namespace talvix {

namespace {

constexpr int TextWordList = 1410;
constexpr int TextNotCorrect = 4700;
// The instruction text of the word list (the texts library's getRTF).
QString instructionText() {
    return QStringLiteral("Ordlista");
}
constexpr int CompactHeight = 500; // twips

namespace twips = platform::twips;

// The controls' places as the window is designed (twips of its client
// area); the top row's left edges and widths follow its width.
struct DesignPlace {
    const char* name;
    int left, top, width, height;
};
constexpr DesignPlace designPlaces[] = {
    {"Text1", 60, 60, 3600, 345},       {"lblTrans", 60, 75, 3600, 315},
    {"cmdGranska", 6105, 60, 450, 345}, {"cmdStäng", 6630, 60, 450, 345},
    {"Label1", 60, 480, 6960, 585},     {"List1", 60, 1140, 6570, 3300},
    {"FrmWord", 60, 4500, 5400, 1200},  {"cmdInfo", 5580, 4560, 450, 345},
};
constexpr int DesignWidth = 7200;
constexpr int DesignHeight = 5760;

void place(QWidget* control, const DesignPlace& p) {
    if (control)
        control->setGeometry(twips::toPixels(p.left), twips::toPixels(p.top),
                             twips::toPixels(p.width), twips::toPixels(p.height));
}

} // namespace

WList::WList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WList"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    lblTrans = new QLabel(this);
    lblTrans->setObjectName(QStringLiteral("lblTrans"));
    lblTrans->hide();
    cmdGranska = new QPushButton(QStringLiteral("<>"), this);
    cmdGranska->setObjectName(QStringLiteral("cmdGranska"));
    cmdInfo = new QPushButton(QStringLiteral("?"), this);
    cmdInfo->setObjectName(QStringLiteral("cmdInfo"));
    cmdStäng = new QPushButton(QStringLiteral("X"), this);
    cmdStäng->setObjectName(QStringLiteral("cmdStäng"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(QFont(QStringLiteral("Monospace")));
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    FrmWord = new QFrame(this);
    FrmWord->setObjectName(QStringLiteral("FrmWord"));
    auto* edit = new QGridLayout(FrmWord);
    auto* label4 = new QLabel(QStringLiteral("Ord"), FrmWord);
    label4->setObjectName(QStringLiteral("Label4"));
    auto* label5 = new QLabel(QStringLiteral("Betydelse"), FrmWord);
    label5->setObjectName(QStringLiteral("Label5"));
    txMålspråk = new QLineEdit(FrmWord);
    txMålspråk->setObjectName(QStringLiteral("txMålspråk"));
    txBetyd = new QLineEdit(FrmWord);
    txBetyd->setObjectName(QStringLiteral("txBetyd"));
    cmdSaveWord = new QPushButton(QStringLiteral("Spara ord"), FrmWord);
    cmdSaveWord->setObjectName(QStringLiteral("cmdSaveWord"));
    edit->addWidget(label4, 0, 0);
    edit->addWidget(txMålspråk, 0, 1);
    edit->addWidget(label5, 1, 0);
    edit->addWidget(txBetyd, 1, 1);
    edit->addWidget(cmdSaveWord, 2, 1);
    for (const DesignPlace& p : designPlaces)
        place(findChild<QWidget*>(QString::fromUtf8(p.name)), p);
    mnuEdit = new QMenu(this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* change = mnuEdit->addAction(QStringLiteral("Ändra"));
    change->setObjectName(QStringLiteral("mnuEditItem"));
    QAction* erase = mnuEdit->addAction(QStringLiteral("Ta bort"));
    erase->setObjectName(QStringLiteral("mnuTaBort"));

    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(List1, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuEdit->popup(List1->viewport()->mapToGlobal(at)); });
    connect(change, &QAction::triggered, this, [this] { mnuEditItem_Click(); });
    connect(erase, &QAction::triggered, this, [this] { mnuTaBort_Click(); });
    connect(cmdSaveWord, &QPushButton::clicked, this, [this] { cmdSaveWord_Click(); });
    connect(cmdGranska, &QPushButton::clicked, this, [this] { cmdGranska_Click(); });
    connect(cmdInfo, &QPushButton::clicked, this, [this] { cmdInfo_Click(); });
    connect(cmdStäng, &QPushButton::clicked, this, [this] { cmdStäng_Click(); });
    resize(twips::toPixels(DesignWidth), twips::toPixels(DesignHeight));
}

bool WList::bookList() const {
    return wfil.compare(the::book().ordlista(), Qt::CaseInsensitive) == 0;
}

bool WList::Toppad() const {
    return property("Toppad").toBool();
}

void WList::OnTop(bool on) {
    GeneralWindows::OnTop(this, on);
}

void WList::Init(bool show) {
    setWindowTitle(the::texts().tx(TextWordList));
    placeTopRow();
    if (wfil.isEmpty()) {
        wfil = the::book().ordlista();
        FrmWord->hide();
        cmdInfo->hide();
    } else {
        FrmWord->show();
        if (!QFileInfo::exists(wfil)) return;
        cmdGranska->show();
        cmdInfo->show();
    }
    const WordList::Read read = list_.read(wfil);
    if (read == WordList::Read::CannotOpen) return;
    if (read == WordList::Read::BadHeader)
        platform::UserDialogs::current().message(
            platform::Prompt(the::texts().FyllI(TextNotCorrect, wfil), TextNotCorrect),
            {QStringLiteral("OK")});
    fillList();
    if (show) compress();
}

void WList::fillList() {
    Label1->setText(list_.infoText().replace(u'\r', u'\n'));
    List1->clear();
    List1->addItems(list_.lines());
}

void WList::compress() {
    Text1->hide();
    lblTrans->show();
    List1->hide();
    if (!Compressed) {
        fullSize_ = size();
        fullCaption_ = windowTitle();
    }
    Compressed = true;
    setCaption(QString());
    resize(width(), twips::toPixels(CompactHeight));
}

void WList::showBookListAt(const QString& key) {
    if (!bookList() || list_.EntryCount() == 0) {
        wfil.clear();
        Init(true);
    }
    lblTrans->clear();
    if (Compressed) cmdGranska_Click();
    Text1->setText(key);
    // Shown already beside a word, it would not become modal, and the
    // dialog that opened it would keep every click from it.
    if (isVisible()) hide();
    exec();
}

void WList::Text1_Change() {
    QString t = list_.FoldKey(Text1->text());
    int index = 0;
    QString result;
    list_.FindOrd(t, index, result);
    if (index < list_.EntryCount()) List1->setCurrentRow(index);
}

void WList::List1_DblClick() {
    const int p = List1->currentRow();
    if (p >= 0) Text1->setText(list_.Keys(p + 1));
}

void WList::noSelection() {
    platform::UserDialogs::current().msgBox(QStringLiteral("Välj ett ord på listan först"),
                                            platform::mb::OKOnly, QString());
}

void WList::mnuEditItem_Click() {
    const int p = List1->currentRow();
    if (p < 0) return noSelection();
    editIndex_ = p + 1;
    const auto [word, translation] = list_.entry(p);
    txMålspråk->setText(word);
    if (List1->item(p)->text().contains(u'\t')) txBetyd->setText(translation);
}

void WList::mnuTaBort_Click() {
    const int p = List1->currentRow();
    if (p < 0) return noSelection();
    list_.remove(p);
    delete List1->takeItem(p);
}

void WList::cmdSaveWord_Click() {
    const int p = list_.saveWord(editIndex_, txMålspråk->text(), txBetyd->text());
    editIndex_ = 0;
    List1->clear();
    List1->addItems(list_.lines());
    List1->setCurrentRow(p);
    txMålspråk->clear();
    txBetyd->clear();
}

void WList::cmdGranska_Click() {
    if (isMaximized()) showNormal();
    if (Compressed) {
        Text1->show();
        lblTrans->hide();
        List1->show();
        if (fullSize_.isValid()) resize(fullSize_);
        Compressed = false;
        setCaption(fullCaption_);
        Text1->setText(lblTrans->text());
    } else {
        compress();
        SetLabelNr(labelnr);
    }
}

void WList::cmdStäng_Click() {
    OnTop(false);
    if (!bookList()) list_.SaveFile(wfil);
    hide();
}

void WList::closeEvent(QCloseEvent* event) {
    cmdStäng_Click();
    event->ignore();
}

void WList::reject() {
    cmdStäng_Click();
}

void WList::SetLabelNr(int i) {
    labelnr = i;
    IRecordWindow& window = the::recordWindow();
    const IRecordControl& label = window.control(recordwindow::Ctl::Label1, i);
    if (!Compressed) {
        Text1->show();
        Text1->setText(label.Caption());
        return;
    }
    lblTrans->setText(list_.GetTranslation(label.Caption()));
    const QRect frame = frameGeometry();
    const WordListPlaces::Bar bar = WordListPlaces::beside(
        window.Left(), label.Left(), label.Top(), label.Width(), twips::fromPixels(frame.width()),
        twips::fromPixels(frame.height()), the::basicData().sw);
    setCaption(bar.titled ? fullCaption_ : QString());
    move(twips::toPixels(bar.left), twips::toPixels(bar.top));
}

// The compact bar without a caption has no title bar either; with one, and
// as the full list, the window has its frame.
void WList::setCaption(const QString& caption) {
    setWindowTitle(caption);
    const bool frameless = Compressed && caption.isEmpty();
    Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint) == frameless) return;
    flags.setFlag(Qt::FramelessWindowHint, frameless);
    if (QWindow* window = windowHandle()) {
        overrideWindowFlags(flags);
        window->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

int32_t WList::colour() const {
    return platform::toBgr(palette().color(QPalette::Window));
}

void WList::cmdInfo_Click() {
    if (IMessageDisplay* display = the::display())
        display->ShowRTF(the::texts().getRTF(instructionText()), windowTitle(), colour(), true);
}

void WList::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || FrmWord->isHidden())
        return;
    if (IMessageDisplay* display = the::display())
        display->UpdateRTF(the::texts().getRTF(instructionText()), windowTitle(), colour());
}

void WList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (isMaximized()) showNormal();
    QDialog::mouseDoubleClickEvent(event);
}

void WList::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeTopRow();
}

// The close button at the right edge, the compact/full button left of it,
// the translation and the list as wide as the room left of them.
void WList::placeTopRow() {
    const WordListPlaces::Controls c = WordListPlaces::resized(
        twips::fromPixels(width()), twips::fromPixels(cmdStäng->width()),
        twips::fromPixels(cmdGranska->width()), twips::fromPixels(lblTrans->x()),
        twips::fromPixels(List1->x()), the::basicData().space, Compressed);
    cmdStäng->move(twips::toPixels(c.closeLeft), cmdStäng->y());
    cmdGranska->move(twips::toPixels(c.toggleLeft), cmdGranska->y());
    if (c.translationWidth)
        lblTrans->resize(twips::toPixels(*c.translationWidth), lblTrans->height());
    if (c.listWidth) List1->resize(std::max(0, twips::toPixels(*c.listWidth)), List1->height());
}

} // namespace talvix
