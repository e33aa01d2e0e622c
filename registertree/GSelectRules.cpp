#include "registertree/GSelectRules.h"

#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/clsBasicData.h"
#include "core/clsUser.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/GSelectTexts.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"

#include <QImageReader>
#include <QStringList>

namespace talvix {

using gselect::Container;
using gselect::Ctl;
using gselect::Folded;
using gselect::TextAdd;
using gselect::TextMakeInvisible;
using gselect::texts;
using gselect::TextShowWholeList;
using gselect::tx;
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
constexpr int TextPrintAllTip = 339;
constexpr int TextPinAndStartUp = 392;

constexpr int White = 0xFFFFFF;
constexpr int EnterKey = 13;
// Activation opens levels while the rows they show stay within this many.
constexpr int ExpansionRows = 20;
// The preselection takes the first leaf while its chapter's and its
// theme's items are fewer than this together.
constexpr int PreselectItems = 26;
constexpr int PreselectTopics = 27;
constexpr double MiniPictureGap = 1700; // below the go-on button
constexpr double MiniPictureStep = 100; // between the two pictures
constexpr double SelectorBase = 9315;   // the width Selector is a percentage of

// A caption as the caption translation sets it: a text that begins with "{"
// carries a font size in characters 2 to 4 and the caption from the fifth.
QString tagCaption(const QString& text) {
    return text.startsWith(u'{') ? text.mid(4) : text;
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

ITexts& gselect::texts() {
    return the::texts();
}

QString gselect::tx(int number) {
    return the::texts().tx(number);
}

QString gselect::properCase(const QString& text) {
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        if (wordStart && c.isLetter()) c = c.toUpper();
        wordStart = c.isSpace();
    }
    return out;
}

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
    if (!r.Internet) r.IntReceive = false;
    ExpandLevel = book.NoExpansion();
    // The window's place on the screen
    const clsBasicData& screen = the::basicData();
    view_.left = screen.sw - view_.width * 7 / 6;
    view_.top = (screen.sh - view_.height) / 2;
    // Label2 below the go-on button, or where the hidden editing panel is
    ControlState& label2 = view_[Ctl::Label2];
    const ControlState& goOn = view_[Ctl::CmdicGoOn];
    label2.top = r.ChangesAllowed ? goOn.top + goOn.height + 200 : view_[Ctl::Picture1].top;
    // Pupils who add themselves find the add button above the go-on
    // button; it sits in the right-hand panel, so that it shows while the
    // editing panel is hidden.
    if (pupils && the::parts().pupils->SelfAdd()) {
        ControlState& add = view_[Ctl::CmdAdd];
        add.container = Container::pictCtrls;
        add.left += view_[Ctl::Picture1].left;
        add.top = goOn.top - add.height * 1.1;
    }
    if (pupils) {
        label2.backColour = PupilLabel2Back;
        label2.foreColour = PupilLabel2Fore;
        view_[Ctl::mnuProv].caption = tx(TextPinAndStartUp);
        RegisterNet = the::parts().pupils->net();
    } else {
        RegisterNet = &book.net();
        const QString selector = book.Selector().trimmed();
        if (!selector.isEmpty()) view_.width = vb::Val(selector) * SelectorBase / 100;
        const QString resources = book.ResourcePrefix();
        if (!resources.isEmpty() && !user.Designer) drawMiniPictures(resources);
    }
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
    if (model_.CloseOnActivate) {
        model_.CloseOnActivate = false;
        Cancelled = true;
        hideWindow();
    }
    RegisterNodes& nodes = model_.nodes;
    if (nodes.count() > 2 && nodes.childCount(1) == 1) {
        const bool keepClosed = r.IsContents && the::registerTreeParts().book->NoExpansion() >= 3;
        if (!keepClosed) ensureVisible(nodes.firstChild(2));
    }
    if (r.IsContents) expandAtActivation();
    if (r.IsContents && !the::parts().pupils->NoStat()) the::parts().scores->SetSymbol(nodes);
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

} // namespace talvix
