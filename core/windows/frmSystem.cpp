#include "core/windows/frmSystem.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsSystem.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>
#include <cstdlib>
#include <map>
#include <memory>

namespace talvix {

namespace {

std::map<frmSystem::Link, frmSystem::LinkInfo>& links() {
    static std::unique_ptr<std::map<frmSystem::Link, frmSystem::LinkInfo>> all;
    return the::single(all);
}

QString linkPath(frmSystem::Link link) {
    const auto& info = links()[link];
    return info.Path ? info.Path() : QString();
}

QString linkVersion(frmSystem::Link link) {
    const auto& info = links()[link];
    return info.Version ? frmSystem::versionText(info.Version()) : QString();
}

constexpr int TextTitle = 165; // "System info"
constexpr int TextOK = 102;
constexpr int TextVersion = 4531;

// The rows: the name of the label of the value, its caption's text number
// and, for a part of the program, the name of the label of its version,
// shown beside it.
struct Row {
    const char* name;
    int caption;
    const char* version = nullptr;
};
constexpr Row Rows[] = {
    {"lblVersion", TextVersion},
    {"lblHomedir", 4533},                                // "Home folder"
    {"lblIni", 209},                                     // "INI-file:"
    {"lblWorkdir", 4534},                                // "Work folder"
    {"lblLanguage", 4535},                               // "Language"
    {"lblQt", 4536},                                     // "Qt version"
    {"lblTextsPath", 4537, "lblTextsVersion"},           // "Texts library"
    {"lblIntonationPath", 4538, "lblIntonationVersion"}, // "Intonation display"
    {"lblAnalysisPath", 4539, "lblAnalysisVersion"},     // "Speech analysis"
};

QLabel* valueLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

void frmSystem::setLink(Link link, LinkInfo info) {
    links()[link] = std::move(info);
}

frmSystem::frmSystem(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSystem"));
    ITexts& texts = the::texts();
    setWindowTitle(texts.tx(TextTitle));
    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);
    for (const Row& row : Rows) {
        QString caption = texts.tx(row.caption);
        if (!caption.endsWith(u':')) caption += u':';
        QLabel* value = valueLabel(this, QString::fromLatin1(row.name));
        if (!row.version) {
            form_->addRow(caption, value);
            continue;
        }
        auto* line = new QHBoxLayout;
        line->addWidget(value, 1);
        auto* versionCaption = new QLabel(texts.tx(TextVersion), this);
        versionCaption->setObjectName(QString::fromLatin1(row.version) + QStringLiteral("Caption"));
        line->addWidget(versionCaption);
        line->addWidget(valueLabel(this, QString::fromLatin1(row.version)));
        form_->addRow(caption, line);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(texts.tx(TextOK));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    refresh();
}

void frmSystem::refresh() {
    const clsSystem& sys = the::system();
    ITexts& texts = the::texts();
    const std::map<QString, QString> values = {
        {QStringLiteral("lblVersion"), versionText(sys.Version)},
        {QStringLiteral("lblHomedir"), sys.CHomedir()},
        {QStringLiteral("lblIni"), sys.Ini()},
        {QStringLiteral("lblWorkdir"), sys.Workdir()},
        {QStringLiteral("lblLanguage"), sys.Language()},
        {QStringLiteral("lblQt"), QString::fromLatin1(qVersion())},
        {QStringLiteral("lblTextsPath"), texts.Path()},
        {QStringLiteral("lblTextsVersion"),
         texts.Version() ? versionText(texts.Version()) : QString()},
        {QStringLiteral("lblIntonationPath"), linkPath(Link::Intonation)},
        {QStringLiteral("lblIntonationVersion"), linkVersion(Link::Intonation)},
        {QStringLiteral("lblAnalysisPath"), linkPath(Link::Analysis)},
        {QStringLiteral("lblAnalysisVersion"), linkVersion(Link::Analysis)},
    };
    for (const auto& [name, text] : values) {
        if (QLabel* label = findChild<QLabel*>(name)) label->setText(text);
        // A part without a version shows no "Version" beside it.
        if (QLabel* caption = findChild<QLabel*>(name + QStringLiteral("Caption")))
            caption->setVisible(!text.isEmpty());
    }
    adjustSize();
}

int frmSystem::Show() {
    refresh();
    return exec();
}

QString frmSystem::versionText(int version) {
    const QString minor = QString::number(std::abs(version % 100)).rightJustified(2, u'0');
    return QString::number(version / 100) + u'.' + minor;
}

QString frmSystem::value(const QString& name) const {
    const QLabel* label = findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

} // namespace talvix
