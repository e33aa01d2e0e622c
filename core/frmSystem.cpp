#include "core/frmSystem.h"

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

namespace talvix {

namespace {

std::map<frmSystem::Link, frmSystem::LinkInfo>& links() {
    static std::map<frmSystem::Link, frmSystem::LinkInfo> all;
    return all;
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
        {"lblVersion", versionText(sys.Version)},
        {"lblHomedir", sys.CHomedir()},
        {"lblIni", sys.Ini()},
        {"lblWorkdir", sys.Workdir()},
        {"lblLanguage", sys.Language()},
        {"lblQt", QString::fromLatin1(qVersion())},
        {"lblTextsPath", texts.Path()},
        {"lblTextsVersion", texts.Version() ? versionText(texts.Version()) : QString()},
        {"lblIntonationPath", linkPath(Link::Intonation)},
        {"lblIntonationVersion", linkVersion(Link::Intonation)},
        {"lblAnalysisPath", linkPath(Link::Analysis)},
        {"lblAnalysisVersion", linkVersion(Link::Analysis)},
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
