#include "registertree/windows/frmelev.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "platform/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvix {

namespace {
constexpr int TextPupilsCode = 2100;
constexpr int TextFirstExercise = 2101;
} // namespace

frmelev::frmelev(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmelev"));
    setModal(true);
    ITexts& texts = the::texts();
    setWindowTitle(texts.caption(QStringLiteral("Namn")));
    auto make = [this](QLineEdit*& edit, const char* name) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
    };
    make(Text1, "Text1");
    make(Text2, "Text2");
    make(Text3, "Text3");
    Label1 = new QLabel(texts.tx(TextFirstExercise), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto button = [this](QPushButton*& b, const char* name, const QString& caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
    };
    button(cmdKod, "cmdKod", texts.tx(TextPupilsCode));
    button(CmdKlart, "CmdKlart", texts.caption(QStringLiteral("OK")));
    button(cmdAvbryt, "cmdAvbryt", texts.caption(QStringLiteral("avbryt")));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Text1, 0, 0, 1, 2);
    grid->addWidget(cmdKod, 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(Text3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdKlart);
    buttons->addWidget(cmdAvbryt);
    grid->addLayout(buttons, 3, 0, 1, 2);

    Text2->hide();
    cmdKod->hide();
    Label1->hide();
    Text3->hide();
    connect(cmdKod, &QPushButton::clicked, this, &frmelev::cmdKod_Click);
    connect(CmdKlart, &QPushButton::clicked, this, &frmelev::CmdKlart_Click);
    connect(cmdAvbryt, &QPushButton::clicked, this, &frmelev::cmdAvbryt_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &frmelev::CmdKlart_Click);
}

frmelev::~frmelev() = default;

void frmelev::showModal(PupilDialogData& fields) {
    Text1->setText(fields.name);
    Text1->selectAll();
    const bool pupil = !fields.codeFile.isEmpty();
    Text2->setProperty("Tag", fields.codeFile);
    Text2->clear();
    codeFilled_ = false;
    cmdKod->setVisible(pupil);
    Label1->setVisible(pupil && fields.startShown);
    Text3->setVisible(pupil && fields.startShown);
    Text3->setText(fields.startText);
    if (platform::UserDialogs::answersUnattended()) {
        logging::log(QStringLiteral("frmelev: nobody to answer, cancelled"));
        Text1->setText(PupilDialogCancelled);
    } else {
        Text1->setFocus();
        exec();
    }
    fields.name = Text1->text();
    fields.codeText = Text2->text();
    fields.codeOpened = codeFilled_;
    fields.startText = Text3->text();
}

void frmelev::cmdKod_Click() {
    const bool show = !Text2->isVisible();
    if (show && !codeFilled_) {
        const float code = readPersonalCode(Text2->property("Tag").toString());
        Text2->setText(QString::number(static_cast<double>(code)));
        codeFilled_ = true;
    }
    Text2->setVisible(show);
}

void frmelev::CmdKlart_Click() {
    if (codeFilled_) {
        if (const int refusal = personalCodeRefusal(Text2->text())) {
            platform::UserDialogs::current().msgBox({the::texts().tx(refusal), refusal},
                                                    platform::mb::OKOnly, QString());
            Text2->setVisible(true);
            Text2->setFocus();
            Text2->selectAll();
            return;
        }
    }
    accept();
}

void frmelev::cmdAvbryt_Click() {
    Text1->setText(PupilDialogCancelled);
    QDialog::reject();
}

void frmelev::reject() {
    cmdAvbryt_Click();
}

} // namespace talvix
