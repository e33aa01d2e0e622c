#include "pupils/windows/elvSetup.h"

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/windows/frmDrivedir.h"
#include "platform/BgrColour.h"
#include "platform/Dialogs.h"
#include "pupils/clsPupils.h"
#include "pupils/windows/RegisterDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvix {

namespace {

enum Text : int {
    Missing = 103,
    Cancel = 105,
    Single = 203,
    Full = 204,
    Internet = 501,
    Receive = 502,
    SendAlways = 503,
    ServerPath = 504,
    ChooserCaption = 507,
    ReceiveTip = 511,
    SendAlwaysTip = 512,
    CancelFrame = 513,
    CancelNone = 514, // 515, 516 follow; their tips 517, 518, 519
    CancelNoneTip = 517,
    Caption = 4850,
    SectionTip = 4851,
    Change = 4852,
    ServerPathTip = 4853,
    TitleTip = 4854,
    Done = 4855,
    DoneTip = 4856,
    CancelTip = 4857,
    Info = 4858,
    InternetFrame = 4859,
    Mp3 = 4860,
    History = 4861,
    EMail = 4862,
};

QString tx(int number) {
    return the::texts().tx(number);
}

const QString infoId = QStringLiteral("regpaths");

} // namespace

elvSetup::elvSetup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("elvSetup"));
    makeControls();
}

elvSetup::~elvSetup() = default;

void elvSetup::makeControls() {
    auto* layout = new QVBoxLayout(this);
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromUtf8(name));
        return w;
    };

    lblSection_ = new QLabel(this);
    named(lblSection_, "lblSection")->setToolTip(tx(SectionTip));
    layout->addWidget(lblSection_);

    auto* folderRow = new QHBoxLayout;
    auto* folderLabel = new QLabel(tx(ServerPath), this);
    folderRow->addWidget(named(folderLabel, "lblsökväg"));
    lbSokvag_ = new QLabel(this);
    folderRow->addWidget(named(lbSokvag_, "lbSökväg"), 1);
    lblSaknas_ = new QLabel(this);
    named(lblSaknas_, "lblSaknas");
    QPalette red = lblSaknas_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblSaknas_->setPalette(red);
    folderRow->addWidget(lblSaknas_);
    auto* command1 = new QPushButton(tx(Change), this);
    folderRow->addWidget(named(command1, "Command1"));
    connect(command1, &QPushButton::clicked, this, &elvSetup::Command1_Click);
    layout->addLayout(folderRow);

    auto* frame1 = new QGroupBox(tx(CancelFrame), this);
    named(frame1, "Frame1");
    auto* cancelRow = new QHBoxLayout(frame1);
    for (int i = 0; i < 3; ++i) {
        optCancel_[i] = new QRadioButton(tx(CancelNone + i), frame1);
        optCancel_[i]->setObjectName(QStringLiteral("optCancel") + QString::number(i));
        optCancel_[i]->setToolTip(tx(CancelNoneTip + i));
        cancelRow->addWidget(optCancel_[i]);
    }
    layout->addWidget(frame1);

    txTitle_ = new QLineEdit(this);
    named(txTitle_, "txTitle")->setToolTip(tx(TitleTip));
    layout->addWidget(txTitle_);

    frInternet_ = new QGroupBox(tx(InternetFrame), this);
    named(frInternet_, "frInternet");
    auto* grid = new QGridLayout(frInternet_);
    chkInternet_ = new QCheckBox(tx(Internet), frInternet_);
    named(chkInternet_, "chkInternet");
    connect(chkInternet_, &QCheckBox::clicked, this, &elvSetup::chkInternet_Click);
    chkIntReceive_ = new QCheckBox(tx(Receive), frInternet_);
    named(chkIntReceive_, "chkIntReceive")->setToolTip(tx(ReceiveTip));
    chkIntSendAlways_ = new QCheckBox(tx(SendAlways), frInternet_);
    named(chkIntSendAlways_, "chkIntSendAlways")->setToolTip(tx(SendAlwaysTip));
    lblInternet_ = new QLabel(tx(ServerPath), frInternet_);
    named(lblInternet_, "lblInternet");
    txInternetPath_ = new QLineEdit(frInternet_);
    named(txInternetPath_, "txInternetPath")->setToolTip(tx(ServerPathTip));
    chkIntEMail_ = new QCheckBox(tx(EMail), frInternet_);
    named(chkIntEMail_, "chkIntEMail");
    grid->addWidget(chkInternet_, 0, 0);
    grid->addWidget(chkIntReceive_, 1, 0);
    grid->addWidget(chkIntSendAlways_, 2, 0);
    grid->addWidget(lblInternet_, 3, 0);
    grid->addWidget(txInternetPath_, 3, 1);
    grid->addWidget(chkIntEMail_, 4, 0);
    for (QWidget* w :
         {static_cast<QWidget*>(chkIntReceive_), static_cast<QWidget*>(chkIntSendAlways_),
          static_cast<QWidget*>(txInternetPath_)})
        w->setVisible(false);
    layout->addWidget(frInternet_);

    chkMP3_ = new QCheckBox(tx(Mp3), this);
    layout->addWidget(named(chkMP3_, "chkMP3"));
    chkLogging_ = new QCheckBox(tx(History), this);
    layout->addWidget(named(chkLogging_, "chkLogging"));

    auto* buttons = new QHBoxLayout;
    auto* klart = new QPushButton(tx(Done), this);
    named(klart, "CmdKlart")->setToolTip(tx(DoneTip));
    klart->setDefault(true);
    connect(klart, &QPushButton::clicked, this, &elvSetup::CmdKlart_Click);
    auto* avbryt = new QPushButton(tx(Cancel), this);
    named(avbryt, "cmdAvbryt")->setToolTip(tx(CancelTip));
    connect(avbryt, &QPushButton::clicked, this, &elvSetup::cmdAvbryt_Click);
    auto* info = new QPushButton(tx(Info), this);
    named(info, "cmdInfo");
    connect(info, &QPushButton::clicked, this, &elvSetup::cmdInfo_Click);
    buttons->addWidget(klart);
    buttons->addWidget(avbryt);
    buttons->addStretch(1);
    buttons->addWidget(info);
    layout->addLayout(buttons);
}

void elvSetup::load() {
    clsPupils& pupils = the::pupils();
    setWindowTitle(tx(Caption) + QLatin1Char(' ') + tx(pupils.Singlestat() ? Single : Full));
    lblSection_->setText(QStringLiteral("PupilSect=") + pupils.section());
    lblSaknas_->setText(tx(Missing));
    QPalette back = palette();
    back.setColor(QPalette::Window, platform::fromBgr(pupils.BackColor()));
    setPalette(back);
    setAutoFillBackground(true);

    const registersettings::Entries e = registersettings::load(pupils);
    for (int i = 0; i < 3; ++i)
        optCancel_[i]->setChecked(i == e.cancel);
    txTitle_->setText(e.title);
    lbSokvag_->setText(e.folder);
    showMissing(e.folder);
    if (registersettings::serverConfigured()) {
        frInternet_->setVisible(true);
        chkInternet_->setChecked(e.internet);
        chkIntReceive_->setChecked(e.receive);
        chkIntSendAlways_->setChecked(e.sendAlways);
        chkIntEMail_->setChecked(e.email);
        txInternetPath_->setText(e.remoteFolder);
        chkIntReceive_->setVisible(e.internet);
        chkIntSendAlways_->setVisible(e.internet);
        lblInternet_->setVisible(e.internet);
    } else {
        frInternet_->setVisible(false);
    }
    txInternetPath_->setVisible(pupils.INTERNET() || pupils.IntEMail());
    chkMP3_->setEnabled(true);
    chkMP3_->setChecked(e.mp3);
    chkLogging_->setEnabled(true);
    chkLogging_->setChecked(e.logging);
}

registersettings::Entries elvSetup::entries() const {
    registersettings::Entries e;
    e.folder = lbSokvag_->text();
    e.cancel = 3;
    for (int i = 2; i >= 0; --i)
        if (optCancel_[i]->isChecked()) e.cancel = i;
    e.title = txTitle_->text();
    e.internet = chkInternet_->isChecked();
    e.receive = chkIntReceive_->isChecked();
    e.sendAlways = chkIntSendAlways_->isChecked();
    e.email = chkIntEMail_->isChecked();
    e.remoteFolder = txInternetPath_->text();
    e.mp3 = chkMP3_->isChecked();
    e.logging = chkLogging_->isChecked();
    return e;
}

void elvSetup::showMissing(const QString& folder) {
    lblSaknas_->setVisible(!the::general().Existdir(folder));
}

void elvSetup::chkInternet_Click() {
    const bool on = chkInternet_->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(chkIntReceive_), static_cast<QWidget*>(chkIntSendAlways_),
          static_cast<QWidget*>(lblInternet_), static_cast<QWidget*>(txInternetPath_)})
        w->setVisible(on);
}

void elvSetup::Command1_Click() {
    const QString preset = lbSokvag_->text();
    std::optional<QString> chosen;
    if (chooseFolder) {
        chosen = chooseFolder(preset);
    } else {
        frmDrivedir& form = frmDrivedir::instance();
        form.setCaption(tx(ChooserCaption));
        form.setInfoRTF(the::texts().getRTF(QStringLiteral("Elevmapp")));
        form.setBackColor(palette().color(QPalette::Window));
        form.Label1()->setText(QString());
        form.setDDrive(preset.left(2));
        form.setDDir(preset);
        form.Show();
        if (form.Tag().compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0) chosen = form.Path();
        frmDrivedir::unload();
    }
    if (!chosen) return;
    lbSokvag_->setText(*chosen);
    showMissing(*chosen);
}

void elvSetup::CmdKlart_Click() {
    if (registersettings::SaveSettings(entries(), the::pupils())) return;
    accept();
}

void elvSetup::cmdInfo_Click() {
    if (IMessageDisplay* display = the::display())
        display->ShowRTF(the::texts().getRTF(infoId), windowTitle(), the::pupils().BackColor(),
                         true);
}

void elvSetupDialog::ShowModal() {
    elvSetup dialog;
    dialog.load();
    registerdialog::showModal(dialog, infoId, QStringLiteral("Register settings"));
}

} // namespace talvix
