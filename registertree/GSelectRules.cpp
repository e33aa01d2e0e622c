#include "registertree/GSelectRules.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "core/clsUser.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/InternetRegisters.h"
#include "registertree/RegisterCheck.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterRepair.h"

#include <QImageReader>
#include <QStringList>

namespace talvix {

using gselect::Container;
using gselect::Ctl;
namespace paths = platform::paths;
namespace vb = platform::vb;

namespace {

constexpr int TextInfo = 163;
constexpr int TextModifyName = 157;
constexpr int TextSelect = 319;
constexpr int TextSelectedTitle = 320;
constexpr int TextOr = 327;
constexpr int TextClick = 328;
constexpr int TextWhichInterests = 329;
constexpr int TextMakeChoice = 330;
constexpr int TextMove = 331;
constexpr int TextExamine = 332;
constexpr int TextPrintAll = 333;
constexpr int TextChange = 334;
constexpr int TextPrint = 335;
constexpr int TextMakeInvisible = 336;
constexpr int TextPrintAllTip = 339;
constexpr int TextAdd = 364;
constexpr int TextRenameHeading = 365;
constexpr int TextNowSelectedTitle = 366;
constexpr int TextYouSelected = 367;
constexpr int TextDoubleClickOrOK = 368;
constexpr int TextAlsoSelect = 369;
constexpr int TextRemove = 370;
constexpr int TextChangeNameOf = 371;
constexpr int TextShowOnlyTitle = 390;
constexpr int TextShowWholeList = 391;
constexpr int TextPinAndStartUp = 392;
constexpr int TextPinCode = 431;
constexpr int TextOpenExercise = 433;
constexpr int TextMoveItem = 434;
constexpr int TextLogInAs = 435;
constexpr int TextNotAvailable = 3403;

constexpr int White = 0xFFFFFF;
constexpr int RightButton = 2;
constexpr int EnterKey = 13;
// Activation opens levels while the rows they show stay within this many.
constexpr int ExpansionRows = 20;
// The preselection takes the first leaf while its chapter's and its
// theme's items are fewer than this together.
constexpr int PreselectItems = 26;
constexpr int PreselectTopics = 27;
constexpr int NodeTextInLabel = 25;
constexpr double MiniPictureGap = 1700; // below the go-on button
constexpr double MiniPictureStep = 100; // between the two pictures
constexpr double SelectorBase = 9315;   // the width Selector is a percentage of
const QString Folded = QStringLiteral("+");
const QString Unfolded = QStringLiteral("-");

ITexts& texts() {
    return the::texts();
}
QString tx(int number) {
    return the::texts().tx(number);
}

// A caption as the caption translation sets it: a text that begins with "{"
// carries a font size in characters 2 to 4 and the caption from the fifth.
QString tagCaption(const QString& text) {
    return text.startsWith(u'{') ? text.mid(4) : text;
}

// Every word with its first letter upper case and the rest lower case.
QString properCase(const QString& text) {
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        if (wordStart && c.isLetter()) c = c.toUpper();
        wordStart = c.isSpace();
    }
    return out;
}

struct Design {
    Ctl ctl;
    Container in;
    double left, top, width, height;
    bool visible;
    int caption; // the tag's text numbers, 0 none
    int tip;
};

// The designed controls (twips, relative to the panel that holds them).
constexpr Design designed[] = {
    {Ctl::TreeView1, Container::Window, 120, 120, 6375, 6975, true, 0, 0},
    {Ctl::pictCtrls, Container::Window, 6600, 120, 2595, 7215, true, 0, 0},
    {Ctl::cmdInfo1, Container::pictCtrls, 1200, 1200, 495, 495, true, TextInfo, 0},
    {Ctl::CmdicGoOn, Container::pictCtrls, 1500, 3300, 1095, 375, false, 0, 0},
    {Ctl::cmdicGoBack, Container::pictCtrls, 360, 3300, 1095, 375, true, 0, 0},
    {Ctl::Skrivut, Container::pictCtrls, 255, 6360, 915, 435, false, 0, TextPrint},
    {Ctl::cmdGranska, Container::pictCtrls, 1335, 6360, 930, 420, true, 0, TextExamine},
    {Ctl::cmdSkrivallt, Container::pictCtrls, 240, 6840, 930, 270, true, TextPrintAll,
     TextPrintAllTip},
    {Ctl::cmdÄndraAllt, Container::pictCtrls, 1305, 6825, 960, 270, true, TextChange, 0},
    {Ctl::cmdExpand, Container::pictCtrls, 0, 0, 255, 255, true, 0, TextShowWholeList},
    {Ctl::Picture1, Container::pictCtrls, 300, 0, 2295, 3255, true, 0, 0},
    {Ctl::cmdInfo0, Container::Picture1, 850, 960, 495, 495, true, TextInfo, 0},
    {Ctl::CmdDel, Container::Picture1, 0, 600, 810, 495, false, 0, 0},
    {Ctl::CmdRename, Container::Picture1, 1380, 600, 870, 495, false, TextModifyName, 0},
    {Ctl::Cmdflytta, Container::Picture1, 0, 1200, 810, 495, false, TextMove, 0},
    {Ctl::cmdInvisible, Container::Picture1, 1380, 1200, 855, 495, false, TextMakeInvisible, 0},
    {Ctl::CmdAdd, Container::Picture1, 0, 2760, 2250, 375, false, TextAdd, 0},
    {Ctl::LblMove, Container::Picture1, 120, 1800, 1995, 855, false, 0, 0},
    {Ctl::lblItemTyp, Container::Picture1, 0, 0, 2295, 255, true, 0, 0},
    {Ctl::lblItemName, Container::Picture1, 0, 240, 2175, 195, true, 0, 0},
    {Ctl::Label1, Container::pictCtrls, 210, 3720, 2415, 1395, false, 0, 0},
    {Ctl::Label2, Container::pictCtrls, 210, 5040, 2415, 1185, true, 0, 0},
};

struct MenuEntry {
    Ctl ctl;
    Container in;
    const char* caption;
};
constexpr MenuEntry menuEntries[] = {
    {Ctl::mnuÖvningar, Container::Window, "Övningar"},
    {Ctl::mnuName, Container::mnuÖvningar, "Namn och regnr"},
    {Ctl::mnuVisa, Container::mnuÖvningar, "Visa"},
    {Ctl::mnuProv, Container::mnuÖvningar, "Prov"},
    {Ctl::mnuBookmark, Container::mnuÖvningar, "Bokmärke"},
    {Ctl::mnuFlytta, Container::mnuÖvningar, "Flytta"},
    {Ctl::mnuTaBort, Container::mnuÖvningar, "Ta bort"},
    {Ctl::mnuGranska, Container::mnuÖvningar, "Granska"},
    {Ctl::mnul1, Container::mnuÖvningar, "-"},
    {Ctl::mnuAdd, Container::mnuÖvningar, "Lägg till"},
    {Ctl::mnuService, Container::Window, "Service"},
    {Ctl::mnuServShowreg, Container::mnuService, "Show Reg.nos"},
    {Ctl::mnuServCheck, Container::mnuService, "Check"},
    {Ctl::mnuServCorrect, Container::mnuService, "Korrigera"},
    {Ctl::mnuServAdjStatID, Container::mnuService, "Justera StatID"},
};

} // namespace

QString gselect::objectName(Ctl ctl) {
    static const char* const names[CtlCount] = {
        "TreeView1",      "pictCtrls",       "Picture1",    "cmdInfo_0",      "cmdInfo_1",
        "CmdicGoOn",      "cmdicGoBack",     "Skrivut",     "cmdGranska",     "cmdSkrivallt",
        "cmdÄndraAllt",   "cmdExpand",       "CmdDel",      "CmdRename",      "Cmdflytta",
        "cmdInvisible",   "CmdAdd",          "LblMove",     "lblItemTyp",     "lblItemName",
        "Label1",         "Label2",          "mnuÖvningar", "mnuName",        "mnuVisa",
        "mnuProv",        "mnuBookmark",     "mnuFlytta",   "mnuTaBort",      "mnuGranska",
        "mnul1",          "mnuAdd",          "mnuService",  "mnuServShowreg", "mnuServCheck",
        "mnuServCorrect", "mnuServAdjStatID"};
    return QString::fromUtf8(names[static_cast<int>(ctl)]);
}

GSelectRules::GSelectRules() {
    setDesignedControls();
}

RegisterContext& GSelectRules::reg() const {
    return the::registers().WorkingRegister;
}

void GSelectRules::place(Ctl ctl, Container in, double left, double top, double width,
                         double height, bool visible) {
    ControlState& c = view_[ctl];
    c.container = in;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.visible = visible;
}

void GSelectRules::setDesignedControls() {
    for (const Design& d : designed) {
        place(d.ctl, d.in, d.left, d.top, d.width, d.height, d.visible);
        if (d.caption || d.tip)
            view_[d.ctl].tag = d.tip ? QStringLiteral("%1 %2").arg(d.caption).arg(d.tip)
                                     : QString::number(d.caption);
    }
    for (const MenuEntry& m : menuEntries) {
        view_[m.ctl].container = m.in;
        view_[m.ctl].caption = QString::fromUtf8(m.caption);
    }
    view_[Ctl::cmdExpand].caption = Folded;
    view_[Ctl::Label1].backColour = Label1Back;
    view_[Ctl::Label2].backColour = Label2Back;
}

// ---- Load ------------------------------------------------------------------

void GSelectRules::load() {
    RegisterContext& r = reg();
    IRegisterTreeBook& book = *the::registerTreeParts().book;
    const clsUser& user = the::user();
    const bool pupils = !r.IsContents;
    // 1, 2
    if (!r.Internet) r.IntReceive = false;
    ExpandLevel = book.NoExpansion();
    // 3: the window's place on the screen
    const clsBasicData& screen = the::basicData();
    view_.left = screen.sw - view_.width * 7 / 6;
    view_.top = (screen.sh - view_.height) / 2;
    // 4: Label2 below the go-on button, or where the hidden editing panel is
    ControlState& label2 = view_[Ctl::Label2];
    const ControlState& goOn = view_[Ctl::CmdicGoOn];
    label2.top = r.ChangesAllowed ? goOn.top + goOn.height + 200 : view_[Ctl::Picture1].top;
    // 5: pupils who add themselves find the add button above the go-on
    // button; it sits in the right-hand panel, so that it shows while the
    // editing panel is hidden.
    if (pupils && the::parts().pupils->SelfAdd()) {
        ControlState& add = view_[Ctl::CmdAdd];
        add.container = Container::pictCtrls;
        add.left += view_[Ctl::Picture1].left;
        add.top = goOn.top - add.height * 1.1;
    }
    if (pupils) {
        // 6
        label2.backColour = PupilLabel2Back;
        label2.foreColour = PupilLabel2Fore;
        view_[Ctl::mnuProv].caption = tx(TextPinAndStartUp);
        RegisterNet = the::parts().pupils->net();
    } else {
        // 7
        RegisterNet = &book.net();
        const QString selector = book.Selector().trimmed();
        if (!selector.isEmpty()) view_.width = vb::Val(selector) * SelectorBase / 100;
        const QString resources = book.ResourcePrefix();
        if (!resources.isEmpty() && !user.Designer) drawMiniPictures(resources);
    }
    // 8 to 15
    label2.caption = tx(TextSelect);
    {
        hourglass::Scope busy;
        QStringList nouns;
        for (int level = 1; level <= r.Depth; ++level)
            nouns << levelNoun(level, 0, 0);
        view_.caption = r.Title + u' ' + tx(TextSelectedTitle) + u' ' + nouns.join(u", ");
        setInstructionSentence();
        view_[Ctl::lblItemTyp].caption.clear();
        view_.contentsImages = r.IsContents;
        model_.nodes.clear();
        if (r.IsContents) model_.statIds.clear();
        BuildRegisterTree(r, model_, RegisterNet).build();
        translateTags();
        view_[Ctl::cmdicGoBack].toolTip = texts().caption(QStringLiteral("avbryt"));
    }
    model_.ShowRegNos = false;
    // 16
    preselect();
    resize();
}

void GSelectRules::drawMiniPictures(const QString& resourceFolder) {
    const QString folder = paths::asFolder(resourceFolder);
    const QString first = paths::resolve(folder + QStringLiteral("mini.bmp"));
    ControlState& goOn = view_[Ctl::CmdicGoOn];
    int row = 0, height = 0;
    const int x = platform::twips::toPixels(goOn.left);
    if (paths::isFile(first)) {
        const ControlState& label2 = view_[Ctl::Label2];
        goOn.top = label2.top + label2.height + 100;
        view_[Ctl::cmdicGoBack].top = goOn.top;
        const QSize size = QImageReader(first).size();
        if (size.isValid()) {
            row = platform::twips::toPixels(goOn.top + goOn.height + MiniPictureGap);
            height = size.height();
            view_.pictures.push_back({first, x, row});
        }
    }
    const QString second = paths::resolve(folder + QStringLiteral("mini2.bmp"));
    if (paths::isFile(second) && QImageReader(second).size().isValid())
        view_.pictures.push_back(
            {second, x, row + height + platform::twips::toPixels(MiniPictureStep)});
}

QString GSelectRules::levelNoun(int level, int form, int determiner) const {
    return texts().Selnamn(reg().IsContents, level, form, determiner);
}

void GSelectRules::setInstructionSentence() {
    const int depth = reg().Depth;
    QString sentence = tx(TextClick) + u' ';
    if (depth <= 1) {
        sentence += levelNoun(1, 0, 3) + u' ' + tx(TextMakeChoice);
    } else {
        QStringList nouns;
        for (int level = 1; level < depth; ++level)
            nouns << levelNoun(level, 0, 0);
        sentence += nouns.join(u' ' + tx(TextOr) + u' ') + u' ' + tx(TextWhichInterests) + u' ' +
                    levelNoun(depth, 0, 3) + u' ' + tx(TextMakeChoice);
    }
    view_[Ctl::lblItemName].caption = sentence;
}

void GSelectRules::translateTags() {
    for (ControlState& c : view_.controls) {
        const QStringList parts = c.tag.split(u' ', Qt::SkipEmptyParts);
        bool ok = false;
        const int caption = parts.value(0).toInt(&ok);
        if (!ok) continue;
        const int tip = parts.size() > 1 ? parts[1].toInt() : 0;
        if (caption > 0) c.caption = tagCaption(tx(caption));
        if (tip > 0) c.toolTip = tx(tip);
    }
}

void GSelectRules::preselect() {
    const RegisterNodes& nodes = model_.nodes;
    for (int i = 1; i <= nodes.count(); ++i) {
        if (nodes.key(i).size() <= 5) continue;
        const int parent = nodes.parent(i);
        const int a = nodes.childCount(nodes.parent(parent));
        const int b = nodes.childCount(parent);
        RegisterContext& r = reg();
        if (a + b < PreselectItems) {
            r.Path[3].RegNr = regNumber(nodes, i);
        } else {
            if (a < PreselectTopics) r.Path[2].RegNr = regNumber(nodes, parent);
            r.Path[3].RegNr = 0;
        }
        return;
    }
}

// ---- Show, Activate, Resize, keys -------------------------------------------

void GSelectRules::show() {
    view_.visible = true;
    activate();
}

void GSelectRules::activate() {
    RegisterContext& r = reg();
    // 1, 2, 3
    if (!r.Internet) r.IntReceive = false;
    const bool allowed = r.ChangesAllowed;
    const bool teacher = the::user().Teacher();
    view_[Ctl::cmdGranska].visible = allowed;
    view_[Ctl::cmdSkrivallt].visible = allowed || teacher;
    view_[Ctl::cmdÄndraAllt].visible = allowed || teacher;
    view_[Ctl::Skrivut].visible = allowed || teacher;
    view_[Ctl::Picture1].visible = allowed;
    view_[Ctl::cmdInfo1].visible = !allowed;
    if (allowed) view_.labelEditAutomatic = true;
    // 4
    if (model_.CloseOnActivate) {
        model_.CloseOnActivate = false;
        Cancelled = true;
        hideWindow();
    }
    // 5
    RegisterNodes& nodes = model_.nodes;
    if (nodes.count() > 2 && nodes.childCount(1) == 1) {
        const bool keepClosed = r.IsContents && the::registerTreeParts().book->NoExpansion() >= 3;
        if (!keepClosed) ensureVisible(nodes.firstChild(2));
    }
    // 6
    if (r.IsContents) expandAtActivation();
    // 7
    if (r.IsContents && !the::parts().pupils->NoStat()) the::parts().scores->SetSymbol(nodes);
    // 8
    QString screen;
    if (r.IsContents)
        screen =
            the::user().Designer ? QStringLiteral("ContentTeach") : QStringLiteral("Contenstud");
    else
        screen = the::user().Administrator ? QStringLiteral("REGTEACH") : QStringLiteral("regstud");
    if (IMessageDisplay* display = the::display())
        display->UpdateRTF(texts().getRTF(screen), view_.caption, White);
}

void GSelectRules::expandAtActivation() {
    const RegisterNodes& nodes = model_.nodes;
    int32_t sel = ExpandLevel == 0 ? reg().Path[3].RegNr : 0;
    if (nodes.count() > 4 && sel == 0 && ExpandLevel < 4) {
        const int levels = ExpandLevel == 0 ? 3 : ExpandLevel - 1;
        int v = 1;
        int i = 1;
        for (; i <= levels; ++i) {
            const int w = v + nodes.childCount(i);
            if (w > ExpansionRows) break;
            ensureVisible(i);
            v += w;
        }
        sel = regNumber(nodes, i);
        ExpandLevel = 0;
    }
    if (sel != 0) selectAtActivation(sel);
}

void GSelectRules::selectAtActivation(int32_t sel) {
    const int index = GetIndex(model_.nodes, sel);
    if (index < 1) return; // a missing node leaves the tree as it is
    ensureVisible(index);
    view_.dropHighlight = index;
    view_.selectedNode = index;
    if (!MovePending) nodeClick(index);
}

void GSelectRules::ensureVisible(int index) {
    RegisterNodes& nodes = model_.nodes;
    for (int p = nodes.parent(index); p > 0; p = nodes.parent(p))
        nodes.setExpanded(p, true);
    ++view_.expansionChanges;
}

void GSelectRules::resize(double width, double height) {
    view_.width = width;
    view_.height = height;
    resize();
}

void GSelectRules::resize() {
    const double u = the::basicData().space;
    ControlState& panel = view_[Ctl::pictCtrls];
    ControlState& tree = view_[Ctl::TreeView1];
    panel.left = view_.width - panel.width - 4 * u;
    tree.width = panel.left - tree.left - u;
    tree.height = view_.height - tree.top - 10 * u;
}

bool GSelectRules::keyPress(int ascii) {
    if (ascii != EnterKey || !LabelEditing || !view_[Ctl::CmdicGoOn].visible) return false;
    goOnClick();
    return true;
}

void GSelectRules::closeBox() {
    Cancelled = true;
    view_[Ctl::Cmdflytta].visible = false;
    hideWindow();
}

void GSelectRules::hideWindow() {
    view_.visible = false;
}

// ---- The tree ----------------------------------------------------------------

bool GSelectRules::withinClickTime() const {
    if (LastNodeClick < 0) return false;
    double since = platform::Clock::current().timer() - LastNodeClick;
    if (since < 0) since += 24 * 60 * 60; // the timer passed midnight
    return since < DoubleClickSeconds;
}

int GSelectRules::selectedLevel() const {
    return ItemLevel(keyNumber(Label2Tag));
}

void GSelectRules::nodeClick(int index) {
    RegisterNodes& nodes = model_.nodes;
    if (index < 1 || index > nodes.count()) return;
    const RegisterContext& r = reg();
    const bool allowed = r.ChangesAllowed;
    // 1
    const QString key = nodes.key(index);
    const int32_t number = keyNumber(key);
    const int level = ItemLevel(number);
    const int leaf = r.Depth + 1;
    view_.dropHighlight = index;
    view_.selectedNode = index;
    // 2
    if (level <= r.Depth)
        view_[Ctl::CmdAdd].caption = texts().FyllI(TextAdd, levelNoun(level, 1, 2), true);
    // 3
    const QString kind = level >= 2 ? levelNoun(level - 1, 0, 0) : r.Title;
    view_[Ctl::lblItemTyp].caption =
        properCase(kind) + QStringLiteral(": (") + vb::Hex(number) + u')';
    const QString text = nodes.text(index);
    view_[Ctl::lblItemName].caption = text;
    const QString itemName = u' ' + text;
    // 4
    Label2Tag = key;
    // 5, 6
    ControlState& label2 = view_[Ctl::Label2];
    if (level == 1) {
        view_[Ctl::CmdAdd].visible = allowed;
        view_[Ctl::CmdRename].visible = allowed;
        view_[Ctl::Cmdflytta].visible = false;
        view_[Ctl::CmdDel].visible = false;
        view_[Ctl::CmdicGoOn].visible = false;
        view_[Ctl::CmdRename].toolTip = tx(TextRenameHeading) + itemName;
        label2.caption = tx(TextNowSelectedTitle);
    } else {
        label2.caption =
            texts().FyllI(TextYouSelected, levelNoun(level - 1, 1, 3) + QStringLiteral(" (") +
                                               text.left(NodeTextInLabel) + u')') +
            u' ';
        label2.caption += level != leaf ? texts().FyllI(TextAlsoSelect, levelNoun(level, 1, 3))
                                        : tx(TextDoubleClickOrOK);
        if (allowed) {
            view_[Ctl::CmdDel].toolTip = texts().FyllI(TextRemove, itemName, true);
            view_[Ctl::CmdRename].toolTip = texts().FyllI(TextChangeNameOf, itemName, true);
            view_[Ctl::Cmdflytta].toolTip = texts().FyllI(TextMoveItem, itemName, true);
            view_[Ctl::cmdInvisible].toolTip = texts().FyllI(TextMakeInvisible, itemName, true);
            view_[Ctl::CmdDel].visible = true;
            view_[Ctl::CmdRename].visible = true;
            view_[Ctl::Cmdflytta].visible = true;
            view_[Ctl::cmdInvisible].visible = r.HideHidden;
            view_[Ctl::CmdAdd].visible = level != leaf;
        } else {
            const bool pupils = !r.IsContents;
            view_[Ctl::cmdInvisible].visible = false;
            view_[Ctl::CmdDel].visible = false;
            view_[Ctl::CmdRename].visible = pupils && the::siteConfig().SiteConfiguredMode;
            view_[Ctl::CmdAdd].visible = pupils && level == 3 && the::parts().pupils->SelfAdd();
        }
        view_[Ctl::CmdicGoOn].visible = level == leaf;
    }
    // 7: a pending move goes to the clicked place (the key just set), which
    // the rebuilt tree then shows
    if (MovePending) {
        move_.MoveItem();
        move_.endPending();
        // The rebuilt tree's node: the moved item, else the one clicked.
        const int now = model_.nodes.indexOf(move_.MovedKey.isEmpty() ? key : move_.MovedKey);
        if (now > 0) return nodeClick(now);
    }
    // 8
    LastNodeClick = platform::Clock::current().timer();
}

void GSelectRules::cancelMove() {
    move_.endPending();
}

void GSelectRules::dblClick() {
    if (withinClickTime() && view_[Ctl::CmdicGoOn].visible) goOnClick();
}

void GSelectRules::mouseUp(int button) {
    if (button != RightButton || !withinClickTime()) return;
    const RegisterContext& r = reg();
    const int level = selectedLevel();
    const int node = model_.nodes.indexOf(Label2Tag);
    if (r.ChangesAllowed) {
        view_[Ctl::mnuAdd].visible = level >= 1 && level <= 3;
        view_[Ctl::mnuTaBort].enabled = model_.nodes.childCount(node) == 0;
        view_[Ctl::mnuTaBort].caption = view_[Ctl::CmdDel].toolTip;
        view_[Ctl::mnuProv].visible = level == 4;
        view_[Ctl::mnuProv].caption =
            r.IsContents ? texts().caption(QStringLiteral("Prov_och_krav")) : tx(TextPinCode);
        view_[Ctl::mnuVisa].visible = level == 4 && r.IsContents;
        view_[Ctl::mnuBookmark].visible = view_[Ctl::mnuVisa].visible;
        view_[Ctl::mnuVisa].caption = texts().caption(QStringLiteral("Visa"));
        view_[Ctl::mnuName].caption = texts().caption(QStringLiteral("Egenskaper"));
        view_[Ctl::mnuFlytta].caption = view_[Ctl::Cmdflytta].toolTip;
        view_[Ctl::mnuGranska].caption = view_[Ctl::cmdGranska].toolTip;
        view_.popupPending = true;
    } else if (the::user().Designer && level == 4) {
        view_[Ctl::mnuProv].caption = texts().caption(QStringLiteral("Prov_och_krav"));
        view_[Ctl::mnuTaBort].visible = false;
        view_[Ctl::mnuAdd].visible = false;
        view_[Ctl::mnuFlytta].visible = false;
        view_[Ctl::mnuVisa].visible = r.IsContents;
        view_.popupPending = true;
    }
}

void GSelectRules::beforeLabelEdit() {
    LabelEditing = true;
}

void GSelectRules::afterLabelEdit(const QString& newString) {
    LabelEditing = false;
    NyttNamn(newString);
}

// ---- Opening, back, fold ---------------------------------------------------

void GSelectRules::goOnClick() {
    RegisterContext& r = reg();
    // 1
    if (the::user().Administrator && !r.IsContents) return itemProperties();
    // 2: a key no node has (a stale Label2.Tag) opens nothing
    const int index = model_.nodes.indexOf(Label2Tag);
    if (index < 1) return;
    model_.CurrentNode = index;
    if (r.IntReceive && RegisterNet) GetIntF(r, model_.nodes, index, *RegisterNet);
    // 3, 4
    const int level = selectedLevel();
    if (r.IsContents && !the::user().Designer && !the::registerTreeParts().book->INTERNET() &&
        model_.nodes.image(index) == treeimage::Hidden) {
        platform::UserDialogs::current().message({tx(TextNotAvailable), TextNotAvailable},
                                                 {texts().caption(QStringLiteral("OK"))});
        return;
    }
    // 5
    openWalk(level);
    // 6
    Cancelled = false;
    view_[Ctl::Cmdflytta].visible = false;
    if (view_.visible) hideWindow();
}

void GSelectRules::openWalk(int level) {
    const RegisterNodes& nodes = model_.nodes;
    RegisterContext& r = reg();
    for (int i = level - 1; i >= 1; --i) {
        RegisterListRecord record;
        if (readOwnRecord(model_.CurrentNode, record, i == level - 1)) *r.pathAt(i) = record;
        model_.CurrentNode = nodes.parent(model_.CurrentNode);
    }
}

bool GSelectRules::readOwnRecord(int index, RegisterListRecord& record, bool repair) {
    const RegisterNodes& nodes = model_.nodes;
    const RegisterContext& r = reg();
    const QString own = NodeFileName(r, nodes, index);
    const int file = GenPurp::OpenDataFile(own, true);
    if (file > 0) {
        const bool read = readListRecord(file, 1, record);
        platform::FileNumbers::close(file);
        return read;
    }
    if (!repair) return false;
    // The opened item's own file is empty (or missing; the open has said
    // so): its record comes from its parent's list and becomes record 1 of
    // its own file, personal code and all.
    const int parent = GenPurp::OpenDataFile(NodeFileName(r, nodes, nodes.parent(index)), true);
    if (parent <= 0) return false;
    const bool read = readListRecord(parent, NodeLevelIndex(nodes, index) + 1, record);
    platform::FileNumbers::close(parent);
    if (!read) return false;
    const int repaired = GenPurp::OpenDataFile(own, false);
    if (repaired > 0) {
        writeListRecord(repaired, 1, record);
        platform::FileNumbers::close(repaired);
    }
    return true;
}

void GSelectRules::itemProperties() {
    info_.mnuName();
}

void GSelectRules::goOnMouseMove() {
    const int index = view_.selectedNode;
    if (index < 1 || index > model_.nodes.count()) return;
    const int number = reg().IsContents ? TextOpenExercise : TextLogInAs;
    view_[Ctl::CmdicGoOn].toolTip = texts().FyllI(number, model_.nodes.text(index));
}

void GSelectRules::goBackClick() {
    Cancelled = true;
    if (the::user().Designer) {
        if (MovePending) cancelMove();
        IExercise& exercise = *the::parts().exercise;
        const int32_t open = reg().Path[3].RegNr;
        if (exercise.LastLoaded(open, exercise.section())) {
            Label2Tag = nodeKey(open);
            goOnClick();
            return;
        }
    }
    view_[Ctl::Cmdflytta].visible = false;
    hideWindow();
}

void GSelectRules::expandClick() {
    ControlState& button = view_[Ctl::cmdExpand];
    const bool unfold = button.caption == Folded;
    button.caption = unfold ? Unfolded : Folded;
    button.toolTip = tx(unfold ? TextShowOnlyTitle : TextShowWholeList);
    RegisterNodes& nodes = model_.nodes;
    for (int i = 1; i <= nodes.count(); ++i)
        if (nodes.key(i).size() < 6) nodes.setExpanded(i, unfold);
    ++view_.expansionChanges;
}

void GSelectRules::changeAllClick() {
    the::registerTreeParts().book->ModifyAll();
}

void GSelectRules::visaClick() {
    if (!reg().IsContents) return NyttNamn();
    const int index = model_.nodes.indexOf(Label2Tag);
    if (index < 1) return;
    const int file = GenPurp::OpenDataFile(NodeFileName(reg(), model_.nodes, index), true);
    if (file > 0) {
        readListRecord(file, 1, the::registers().BookRegister.Path[3]);
        platform::FileNumbers::close(file);
    }
    IExercise& exercise = *the::parts().exercise;
    const int32_t number = keyNumber(Label2Tag);
    exercise.SetupNewRegNr(number);
    if (exercise.SetNewDir(number, false) && exercise.ReadData()) exercise.ShowFilledIn();
}

// ---- Moving, renaming, item information ---------------------------------------

void GSelectRules::CmdflyttaClick() {
    move_.Cmdflytta();
}

void GSelectRules::CmdRenameClick() {
    NyttNamn();
}

void GSelectRules::NyttNamn(const std::optional<QString>& name, std::optional<bool> bookmark) {
    info_.NyttNamn(name, bookmark);
}

void GSelectRules::mnuNameClick() {
    info_.mnuName();
}

void GSelectRules::mnuProvClick() {
    info_.mnuProv();
}

void GSelectRules::mnuGranskaClick() {
    info_.mnuGranska();
}

void GSelectRules::mnuBookmarkClick() {
    NyttNamn(QStringLiteral(" "), true);
}

void GSelectRules::cmdInfoClick(int index) {
    (void)index; // both buttons show the same text
    info_.cmdInfo();
}

void GSelectRules::cmdGranskaMouseUp() {
    view_.servicePopupPending = true;
}

void GSelectRules::Rename() {
    info_.Rename();
}

void GSelectRules::rebuildTree() {
    BuildRegisterTree(reg(), model_, RegisterNet).build();
    ++view_.treeBuilds;
}

void GSelectRules::CmdDelClick() {
    delete_.CmdDel();
}

void GSelectRules::mnuTaBortClick() {
    if (model_.nodes.childCount(model_.nodes.indexOf(Label2Tag)) != 0) return;
    delete_.CmdDel();
}

void GSelectRules::cmdInvisibleClick() {
    delete_.cmdInvisible();
}

void GSelectRules::CmdAddClick() {
    add_.add();
}

void GSelectRules::mnuAddClick() {
    add_.add();
}

void GSelectRules::showNode(int index) {
    ensureVisible(index);
}

QString GSelectRules::properLevelNoun(int level) const {
    return properCase(levelNoun(level, 0, 0));
}

void GSelectRules::SkrivutClick() {
    export_.Skrivut();
}

void GSelectRules::cmdSkrivalltClick() {
    printAll_.cmdSkrivallt();
}

void GSelectRules::nodeRenamed(int index) {
    move_.sourceRenamed(model_.nodes.key(index), model_.nodes.text(index));
}

// ---- The service menu ------------------------------------------------------------

void GSelectRules::serviceMenuOpens() {
    const bool contents = reg().IsContents;
    view_[Ctl::mnuServShowreg].enabled = true;
    view_[Ctl::mnuServCheck].enabled = true;
    view_[Ctl::mnuServCorrect].enabled = contents;
    view_[Ctl::mnuServAdjStatID].enabled = contents;
}

// The nodes are made anew in their order, so that every index stays.
void GSelectRules::servShowregClick() {
    if (model_.ShowRegNos) {
        BuildRegisterTree(reg(), model_, RegisterNet).build();
        return;
    }
    const RegisterNodes& old = model_.nodes;
    RegisterNodes numbered;
    numbered.reserve(old.count());
    for (int i = 1; i <= old.count(); ++i) {
        const int index = numbered.add(old.parent(i), old.key(i),
                                       vb::Hex(regNumber(old, i)) + u' ' + old.text(i));
        numbered.setImage(index, old.image(i));
        numbered.setTag(index, old.tag(i));
        numbered.setExpanded(index, old.expanded(i));
        numbered.setHidden(index, old.hidden(i));
    }
    model_.nodes = std::move(numbered);
    model_.ShowRegNos = true;
    ++view_.expansionChanges;
}

void GSelectRules::servCheckClick() {
    const QString current = Label2Tag;
    BuildRegisterTree(reg(), model_, RegisterNet).build();
    if (!CheckErrors()) the::general().MyMsgBox(platform::Prompt("File system OK!"));
    if (current.isEmpty()) return;
    const int index = model_.nodes.indexOf(current);
    if (index < 1) return;
    ensureVisible(index);
    view_.selectedNode = index;
}

void GSelectRules::servCorrectClick() {
    if (!reg().IsContents) return;
    RegisterRepair(reg(), model_, RegisterNet).Korrigera();
}

void GSelectRules::servAdjStatIDClick() {
    if (!reg().IsContents) return;
    BuildRegisterTree(reg(), model_, RegisterNet).CheckXIDs();
}

bool GSelectRules::CheckErrors() {
    const RegisterContext& r = reg();
    const QString prefix = r.IsContents ? the::registerTreeParts().book->Xprefix2() : QString();
    return RegisterCheck(r, model_.nodes, prefix, textViewer).CheckErrors();
}

bool GSelectRules::RebuildListsFromFolders(int capacity) {
    return talvix::RebuildListsFromFolders(reg(), the::registerTreeParts().book->Xprefix2(),
                                           capacity);
}

} // namespace talvix
