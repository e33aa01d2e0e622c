#include "pupils/windows/frmElevEgenskaper.h"

#include "books/Library.h"
#include "books/clsBook.h"
#include "books/windows/frmicLibrary.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "platform/BgrColour.h"
#include "platform/Dialogs.h"
#include "pupils/ClsStudent.h"
#include "pupils/VisibleBooks.h"
#include "pupils/clsPupils.h"
#include "pupils/windows/RegisterDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvix {

namespace {

constexpr int TextOk = 102;
constexpr int TextCancel = 105;
constexpr int TextCaption = 4301; // "Properties for the students' register"
constexpr int TextBooks = 4302;   // "Accessible books"
constexpr int TextInfo = 4858;

const QString infoId = QStringLiteral("Regadmin2");

QString tx(int number) {
    return the::texts().tx(number);
}

} // namespace

frmElevEgenskaper::frmElevEgenskaper(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmElevEgenskaper"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tx(TextBooks), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListView1"));
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tx(TextOk), this);
    ok->setObjectName(QStringLiteral("cmdklart"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmElevEgenskaper::cmdklart_Click);
    auto* cancel = new QPushButton(tx(TextCancel), this);
    cancel->setObjectName(QStringLiteral("cmdAvbryt"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* info = new QPushButton(tx(TextInfo), this);
    info->setObjectName(QStringLiteral("cmdInfo"));
    connect(info, &QPushButton::clicked, this, &frmElevEgenskaper::cmdInfo_Click);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(info);
    layout->addLayout(buttons);
    resize(360, 380);
}

frmElevEgenskaper::~frmElevEgenskaper() = default;

void frmElevEgenskaper::load(const std::vector<QString>& titles, const std::vector<QString>& keys,
                             const QColor& listColour, const QColor& backColour) {
    setWindowTitle(the::texts().FyllI(TextCaption, the::student().Name.trimmed()));
    QPalette back = palette();
    back.setColor(QPalette::Window, backColour);
    setPalette(back);
    setAutoFillBackground(true);
    QPalette base = list_->palette();
    base.setColor(QPalette::Base, listColour);
    list_->setPalette(base);

    keys_ = keys;
    const std::vector<bool> visible = visiblebooks::checks(keys, the::pupils());
    list_->clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        auto* item = new QListWidgetItem(i < titles.size() ? titles[i] : keys[i], list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(visible[i] ? Qt::Checked : Qt::Unchecked);
    }
}

void frmElevEgenskaper::cmdklart_Click() {
    std::vector<bool> checked;
    for (int i = 0; i < list_->count(); ++i)
        checked.push_back(list_->item(i)->checkState() == Qt::Checked);
    the::pupils().SetandSaveVisibleBooks(visiblebooks::list(keys_, checked));
    accept();
}

void frmElevEgenskaper::cmdInfo_Click() {
    if (IMessageDisplay* display = the::display())
        display->ShowRTF(the::texts().getRTF(infoId), windowTitle(), the::pupils().BackColor(),
                         true);
}

void frmElevEgenskaperDialog::ShowModal() {
    frmicLibraryInstance& library = frmicLibraryInstance::instance();
    std::vector<QString> titles, keys;
    for (const LibraryItem& item : library.rules().items()) {
        titles.push_back(item.title);
        keys.push_back(item.key);
    }
    frmElevEgenskaper dialog;
    dialog.load(titles, keys, platform::fromBgr(library::ListColour), clsBook::BackColor());
    registerdialog::showModal(dialog, infoId, QStringLiteral("Visible books"));
}

} // namespace talvix
