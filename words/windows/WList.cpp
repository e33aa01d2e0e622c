#include "words/windows/WList.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/windows/clsGeneralWindows.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvix {

namespace {

constexpr int TextWordList = 1410;
constexpr int TextNotCorrect = 4700;
constexpr int CompactHeight = 500; // twips

} // namespace

WList::WList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WList"));
    auto* top = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    top->addWidget(Label1);
    auto* bar = new QHBoxLayout;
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
    bar->addWidget(Text1, 1);
    bar->addWidget(lblTrans, 1);
    bar->addWidget(cmdGranska);
    bar->addWidget(cmdInfo);
    bar->addWidget(cmdStäng);
    top->addLayout(bar);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(QFont(QStringLiteral("Monospace")));
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    top->addWidget(List1, 1);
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
    top->addWidget(FrmWord);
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
    connect(cmdStäng, &QPushButton::clicked, this, [this] { cmdStäng_Click(); });
    resize(480, 420);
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
    setWindowTitle(QString());
    Compressed = true;
    resize(width(), platform::twips::toPixels(CompactHeight));
}

void WList::showBookListAt(const QString& key) {
    if (!bookList() || list_.EntryCount() == 0) {
        wfil.clear();
        Init(true);
    }
    lblTrans->clear();
    if (Compressed) cmdGranska_Click();
    Text1->setText(key);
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
        setWindowTitle(fullCaption_);
        Compressed = false;
        Text1->setText(lblTrans->text());
    } else {
        compress();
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

} // namespace talvix
