#include "books/windows/frmBookSetup.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace talvix {

namespace paths = platform::paths;

namespace {

constexpr int TextOK = 102;
constexpr int TextCancel = 105;
constexpr int TextSettings = 153;
constexpr int TextTitle = 174;
constexpr int TextNoBookSelected = 271;
constexpr int TextWordList = 1410;
constexpr int TextFirstExercise = 2101;
constexpr int TextInternetSupport = 3524;
constexpr int TextFolders = 4541;
constexpr int TextServerFolder = 4550; // "Folder on the book server"
constexpr int TextBook = 4551;
constexpr int TextCodeWord = 4552;
constexpr int TextTitlePosition = 4553; // "Title position (%)"
constexpr int TextTitlePicture = 4554;
constexpr int TextNoPoints = 4555;
constexpr int TextDontShowStat = 4556; // "Do not show the results"
constexpr int TextNoContext = 4557;    // "No contents window"

struct FolderRow {
    const char* name;
    int caption;
};
// In the order of BookSetup's folders.
constexpr FolderRow folderRows[] = {
    {"WorkFolder", 4534},         // "Work folder"
    {"ExerciseFolder", 4542},     // "Exercise folder"
    {"ExerciseFileFolder", 4543}, // "Exercise-file folder"
    {"ResourceFolder", 4544},     // "Resource folder"
    {"MarkingFolder", 4545},      // "Marking folder"
};

// The internet options, in the order of BookSetup's.
struct InternetRow {
    const char* name;
    int caption;
};
constexpr InternetRow internetRows[] = {
    {"Internet", 4546},      // "The book is kept on the book server"
    {"IntReceive", 4547},    // "Fetch the contents from the server"
    {"IntSendAlways", 4548}, // "Send changes at once"
    {"IntOnlyTVX", 4549},    // "Send only the contents files"
};

QString tx(int number) {
    return the::texts().tx(number);
}

QString* folderField(BookSetup& s, int i) {
    QString* all[] = {&s.WorkFolder, &s.ExerciseFolder, &s.ExerciseFileFolder, &s.ResourceFolder,
                      &s.MarkingFolder};
    return all[i];
}

bool* internetField(BookSetup& s, int i) {
    bool* all[] = {&s.Internet, &s.IntReceive, &s.IntSendAlways, &s.IntOnlyTVX};
    return all[i];
}

} // namespace

frmBookSetup::frmBookSetup(clsBook& book, QWidget* parent) : QDialog(parent), book_(book) {
    setObjectName(QStringLiteral("frmBookSetup"));
    setWindowTitle(tx(TextSettings) + QStringLiteral(": ") + book.longname);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clsBook::BackColor());
    setPalette(pal);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeFolders(), 0, 0, 1, 2);
    grid->addWidget(makeInternet(), 1, 0);
    grid->addWidget(makeBookSettings(), 1, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setText(tx(TextOK));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setText(tx(TextCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmBookSetup::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmBookSetup::reject);
    grid->addWidget(buttons, 2, 0, 1, 2);
    fill(book.setup());
}

QGroupBox* frmBookSetup::makeFolders() {
    auto* box = new QGroupBox(tx(TextFolders));
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < 5; ++i)
        folders_[i] = addFolderRow(grid, i, QString::fromLatin1(folderRows[i].name),
                                   tx(folderRows[i].caption));
    grid->setColumnStretch(1, 1);
    return box;
}

QLineEdit* frmBookSetup::addFolderRow(QGridLayout* grid, int row, const QString& name,
                                      const QString& caption) {
    QLineEdit* edit = lineEdit(QStringLiteral("txt") + name);
    edit->setMinimumWidth(360);
    auto* choose = new QPushButton(QStringLiteral("..."));
    choose->setObjectName(QStringLiteral("cmd") + name);
    choose->setFixedWidth(choose->fontMetrics().horizontalAdvance(choose->text()) + 24);
    connect(choose, &QPushButton::clicked, this,
            [this, edit, caption] { chooseFolder(edit, caption); });
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(choose, row, 2);
    return edit;
}

QGroupBox* frmBookSetup::makeInternet() {
    auto* box = new QGroupBox(tx(TextInternetSupport));
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < 4; ++i) {
        internet_[i] = checkBox(QStringLiteral("chk") + QLatin1String(internetRows[i].name),
                                tx(internetRows[i].caption));
        layout->addWidget(internet_[i]);
    }
    layout->addWidget(new QLabel(tx(TextServerFolder)));
    interPath_ = lineEdit(QStringLiteral("txtInterPath"));
    layout->addWidget(interPath_);
    layout->addStretch();
    return box;
}

QGroupBox* frmBookSetup::makeBookSettings() {
    auto* box = new QGroupBox(tx(TextBook));
    auto* grid = new QGridLayout(box);
    int row = 0;
    auto add = [&](const QString& caption, QWidget* w) {
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(w, row++, 1);
    };
    add(tx(TextTitle), title_ = lineEdit(QStringLiteral("txtTitle")));
    add(tx(TextCodeWord), kod_ = lineEdit(QStringLiteral("txtKod")));
    kod_->setEchoMode(QLineEdit::Password);
    add(tx(TextFirstExercise), startEx_ = lineEdit(QStringLiteral("txtStartEX")));
    add(tx(TextTitlePosition), titleX_ = spinBox(QStringLiteral("spnTitleX")));
    grid->addWidget(titleY_ = spinBox(QStringLiteral("spnTitleY")), row - 1, 2);
    add(tx(TextTitlePicture), titlePicture_ = lineEdit(QStringLiteral("txtTitlePicture")));
    add(tx(TextWordList), ordlista_ = lineEdit(QStringLiteral("txtOrdlista")));
    noPoints_ = checkBox(QStringLiteral("chkNoPoints"), tx(TextNoPoints));
    dontShowStatBox_ = checkBox(QStringLiteral("chkDontShowStat"), tx(TextDontShowStat));
    noContext_ = checkBox(QStringLiteral("chkNoContext"), tx(TextNoContext));
    for (QCheckBox* c : {noPoints_, dontShowStatBox_, noContext_})
        grid->addWidget(c, row++, 0, 1, 3);
    return box;
}

QLineEdit* frmBookSetup::lineEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

QCheckBox* frmBookSetup::checkBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

QSpinBox* frmBookSetup::spinBox(const QString& name) {
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(-32768, 32767);
    return spin;
}

void frmBookSetup::fill(const BookSetup& s) {
    BookSetup copy = s;
    for (int i = 0; i < 5; ++i)
        folders_[i]->setText(paths::withoutSlash(*folderField(copy, i)));
    for (int i = 0; i < 4; ++i)
        internet_[i]->setChecked(*internetField(copy, i));
    interPath_->setText(s.InterPath);
    title_->setText(s.Title);
    kod_->setText(s.Kod);
    noPoints_->setChecked(s.NoPoints);
    dontShowStat_ = s.DontShowStat;
    dontShowStatBox_->setChecked(s.DontShowStat != 0);
    noContext_->setChecked(s.NoContext);
    startEx_->setText(s.StartEX);
    titleX_->setValue(s.TitleX);
    titleY_->setValue(s.TitleY);
    titlePicture_->setText(s.Titelbild);
    ordlista_->setText(s.Ordlista);
}

BookSetup frmBookSetup::values() const {
    BookSetup s;
    for (int i = 0; i < 5; ++i)
        *folderField(s, i) = folders_[i]->text();
    for (int i = 0; i < 4; ++i)
        *internetField(s, i) = internet_[i]->isChecked();
    s.InterPath = interPath_->text();
    s.Title = title_->text();
    s.Kod = kod_->text();
    s.NoPoints = noPoints_->isChecked();
    s.DontShowStat = dontShowStatBox_->isChecked() ? (dontShowStat_ != 0 ? dontShowStat_ : 1) : 0;
    s.NoContext = noContext_->isChecked();
    s.StartEX = startEx_->text();
    s.TitleX = titleX_->value();
    s.TitleY = titleY_->value();
    s.Titelbild = titlePicture_->text();
    s.Ordlista = ordlista_->text();
    return s;
}

void frmBookSetup::accept() {
    if (book_.applySetup(values())) QDialog::accept();
}

void frmBookSetup::chooseFolder(QLineEdit* box, const QString& caption) {
    const auto chosen = platform::UserDialogs::current().chooseFolder(caption, box->text());
    if (chosen) box->setText(paths::withoutSlash(*chosen));
}

// The book's Setup lives here so that clsBook.cpp stays free of widgets.
int frmBookSetup::Setup(clsBook& book, QWidget* parent) {
    if (book.section().isEmpty()) {
        the::general().MyMsgBox(platform::Prompt(tx(TextNoBookSelected), TextNoBookSelected));
        return QDialog::Rejected;
    }
    frmBookSetup form(book, parent);
    return form.exec();
}

} // namespace talvix
