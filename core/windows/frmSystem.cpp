#include "core/windows/frmSystem.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsSystem.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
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

// The rows: label name and caption.
struct Row {
    const char* name;
    const char* caption;
};
constexpr Row Rows[] = {
    {"lblVersion", "Program version"},
    {"lblHomedir", "Home folder"},
    {"lblIni", "INI file"},
    {"lblWorkdir", "Work folder"},
    {"lblLanguage", "Language"},
    {"lblQt", "Qt version"},
    {"lblTextsPath", "Texts library"},
    {"lblTextsVersion", "Texts library version"},
    {"lblIntonationPath", "Intonation display"},
    {"lblIntonationVersion", "Intonation display version"},
    {"lblAnalysisPath", "Speech analysis"},
    {"lblAnalysisVersion", "Speech analysis version"},
};

} // namespace

void frmSystem::setLink(Link link, LinkInfo info) {
    links()[link] = std::move(info);
}

frmSystem::frmSystem(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSystem"));
    setWindowTitle(QStringLiteral("System information"));
    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);
    for (const Row& row : Rows)
        addRow(QString::fromLatin1(row.name), QString::fromLatin1(row.caption));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    refresh();
}

QLabel* frmSystem::addRow(const QString& name, const QString& caption) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form_->addRow(caption + u':', label);
    return label;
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
    for (const auto& [name, text] : values)
        if (QLabel* label = findChild<QLabel*>(name)) label->setText(text);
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
