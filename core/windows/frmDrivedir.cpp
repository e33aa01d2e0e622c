#include "core/windows/frmDrivedir.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace talvix {

namespace paths = platform::paths;

namespace {

constexpr int WindowWidth = 480;
constexpr int WindowHeight = 420;
constexpr int TextGoOn = 1310;
constexpr int TextBack = 4540;
constexpr int TextInfo = 163;
constexpr int TextCreateFolder = 1003;
constexpr int TextGiveName = 801;
constexpr int TextCreateFailed = 1002;

// A button with its caption text; the tag keeps the number for the caption
// translation that Show() runs.
QPushButton* button(QWidget* parent, const char* name, int textNumber) {
    auto* b = new QPushButton(the::texts().tx(textNumber), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setProperty("Tag", QString::number(textNumber));
    return b;
}

// The folder itself when it exists, else its nearest existing parent; the
// home folder for a relative or empty path.
QString nearestFolder(QString path) {
    if (!path.startsWith(u'/')) return QDir::homePath();
    path = QDir::cleanPath(path);
    while (path != QStringLiteral("/") && !paths::isFolder(path))
        path = paths::withoutSlash(paths::parentFolder(path));
    return path.isEmpty() ? QStringLiteral("/") : path;
}

bool isWindowsDrive(const QString& value) {
    return value.size() >= 2 && value[1] == u':';
}

} // namespace

frmDrivedir::frmDrivedir() {
    setObjectName(QStringLiteral("frmDrivedir"));
    setModal(true);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    path_ = new QLabel(this);
    path_->setObjectName(QStringLiteral("lblPath"));
    path_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    path_->setTextFormat(Qt::PlainText);

    ok_ = button(this, "cmdOK", TextGoOn);
    back_ = button(this, "cmdTillbaka", TextBack);
    skapa_ = button(this, "cmdSkapa", TextCreateFolder);
    info_ = button(this, "cmdinfo", TextInfo);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] {
        setProperty("Tag", QStringLiteral("OK"));
        accept();
    });
    connect(back_, &QPushButton::clicked, this, &frmDrivedir::reject);
    connect(skapa_, &QPushButton::clicked, this, &frmDrivedir::makeFolder);
    connect(info_, &QPushButton::clicked, this, [this] {
        if (showInfo) showInfo(infoRtf_);
    });

    auto* row = new QHBoxLayout;
    row->addWidget(info_);
    row->addWidget(skapa_);
    row->addStretch();
    row->addWidget(back_);
    row->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1_);
    layout->addWidget(makeTree(), 1);
    layout->addWidget(path_);
    layout->addLayout(row);
    resize(WindowWidth, WindowHeight);
    setPath(QDir::homePath());
}

frmDrivedir::~frmDrivedir() {
    forget(this);
}

QWidget* frmDrivedir::makeTree() {
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setRootPath(QStringLiteral("/"));
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("Dir1"));
    tree_->setModel(model_);
    tree_->setHeaderHidden(true);
    tree_->setSortingEnabled(true);
    tree_->sortByColumn(0, Qt::AscendingOrder);
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->header()->setStretchLastSection(true);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) path_->setText(model_->filePath(current));
            });
    return tree_;
}

QColor frmDrivedir::BackColor() const {
    return palette().color(QPalette::Window);
}

void frmDrivedir::setBackColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

int frmDrivedir::Show() {
    the::texts().SetCaption(this);
    if (!dDir_.isEmpty() || !dDrive_.isEmpty()) setPath(presetFolder());
    info_->setVisible(!infoRtf_.isEmpty());
    if (!infoRtf_.isEmpty() && showInfo) showInfo(infoRtf_);
    setProperty("Tag", QString());
    return exec();
}

void frmDrivedir::reject() {
    setProperty("Tag", QStringLiteral("NOK"));
    QDialog::reject();
}

QString frmDrivedir::Path() const {
    return path_->text();
}

QString frmDrivedir::LastPart() const {
    const QString path = Path();
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.mid(slash + 1);
}

void frmDrivedir::setPath(const QString& folder) {
    const QString path = nearestFolder(paths::resolve(folder));
    const QModelIndex index = model_->index(path);
    if (index.isValid()) {
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
    }
    path_->setText(path);
}

QString frmDrivedir::presetFolder() const {
    QString value = dDir_.isEmpty() ? dDrive_ : dDir_;
    if (!dDir_.isEmpty() && isWindowsDrive(dDrive_) && !isWindowsDrive(dDir_))
        value = dDrive_.left(2) + dDir_;
    return paths::fromStored(value);
}

void frmDrivedir::makeFolder() {
    const QString name = the::general()
                             .MyInputBox({the::texts().tx(TextGiveName), TextGiveName}, Caption())
                             .trimmed();
    if (name.isEmpty()) return;
    if (!paths::isSafeName(name)) return folderFailed();
    const QString target = paths::join(paths::asFolder(Path()), name);
    if (!paths::isFolder(target) && !platform::makeDir(target)) return folderFailed();
    setPath(target);
}

void frmDrivedir::folderFailed() {
    the::general().MyMsgBox({the::texts().tx(TextCreateFailed), TextCreateFailed},
                            platform::mb::Exclamation);
}

} // namespace talvix
