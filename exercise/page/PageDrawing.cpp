// The page of an exercise as it opens: the window's size and colour, the
// background pictures painted on the window's surface under its controls,
// the page label in the lower right corner and the background texts over
// the pictures; and the print-out of the background texts.
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "exercise/page/PageGeometry.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/page/clsBild.h"
#include "exercise/page/clsText.h"
#include "exercise/print/DocumentPrinter.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseState.h"
#include "platform/Paths.h"

#include <memory>

namespace talvix {

namespace {

namespace paths = platform::paths;
using recordwindow::Ctl;

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t ColourBits = 0xFFFFFF;
constexpr int TextBackgroundText = 140; // "Background text"
constexpr int PrintIndent = 5;
// A window whose Tag is this keeps its page label as it is.
const QString KeepsLabel = QStringLiteral("Talvix");
// The picture DrawTransparent loaded last.
const QString LoadedLast = QStringLiteral("¤");

void sizeWindow(IRecordWindow& window, ExerciseHeaderRecord& h) {
    const clsBasicData& screen = the::basicData();
    const page::WindowSize size = page::windowSize(h.Version, h.wndHeight, h.wndWidth,
                                                   screen.LayoutWidth, screen.LayoutHeight);
    switch (size.sizing) {
    case page::Sizing::Unchanged:
        h.wndHeight = h.wndWidth = page::FullSize;
        break;
    case page::Sizing::Maximized:
        window.setWindowState(recordwindow::WindowState::Maximized);
        break;
    case page::Sizing::Normal:
        window.setWindowState(recordwindow::WindowState::Normal);
        window.setSize(size.widthTwips, size.heightTwips);
        break;
    }
}

void placePageLabel(IRecordWindow& window, ExerciseState& exercise) {
    const QString text = page::trimPageLabel(exercise.pageLabel);
    exercise.pageLabel = text;
    IRecordControl& label = window.control(Ctl::lblCopy);
    if (text.isEmpty()) {
        label.setVisible(false);
        return;
    }
    label.setAutoSize(true); // placed by its measured size
    label.setCaption(text);
    label.setVisible(true);
    const clsBasicData& screen = the::basicData();
    const page::Place at = page::pageLabelPlace(screen.LayoutWidth, screen.LayoutHeight,
                                                label.Width(), label.Height());
    label.Move(at.left, at.top);
}

// The window a picture or text element is drawn on (its DispContr) is a
// window object, nullptr for the exercise window: the exercise window for
// nullptr or for an object that is no exercise window.
IRecordWindow& pageWindow(QObject* dispContr) {
    if (auto* window = dynamic_cast<IRecordWindow*>(dispContr)) return *window;
    return the::recordWindow();
}

// The DispContr that stands for window (nullptr when it is no object).
QObject* dispContrOf(IRecordWindow& window) {
    return dynamic_cast<QObject*>(&window);
}

} // namespace

void clsBackGround::DrawPictures(IRecordWindow& frm) {
    ExerciseState& exercise = (ex_ ? *ex_ : the::exerciseModel()).state();
    ExerciseHeaderRecord& h = exercise.header;
    sizeWindow(frm, h);

    // Cleared in the page colour.
    IPageSurface& surface = frm.surface();
    surface.setBackColor(h.BackColor);
    surface.Cls();

    for (int i = 1; i <= antalBilder_; ++i)
        if (clsBild* picture = Bild(i)) picture->Display(i);

    if (frm.Tag() != KeepsLabel) placePageLabel(frm, exercise);

    // The old texts' back colour is a plain colour from here on.
    h.OldLayoutColor &= ColourBits;

    QObject* window = dispContrOf(frm);
    for (int i = 1; i <= antaltexter_; ++i) {
        clsText* element = btx(i);
        if (!element) continue;
        element->setDispContr(window);
        the::exerciseSeams().displayText(*element, i);
    }
}

void clsBackGround::PrintOut(DocumentPrinter& printer, const QString& prefix) {
    const ExerciseState& exercise = (ex_ ? *ex_ : the::exerciseModel()).state();
    const QString heading = prefix + the::texts().tx(TextBackgroundText) + QLatin1Char(' ');
    const int count = exercise.header.OldAntalTexter;
    for (int i = 1; i <= count; ++i) {
        const clsText* element = btx(i);
        if (!element) break;
        printer.setBold(true);
        printer.printLine(heading + QString::number(i));
        printer.setBold(false);
        printer.printWrapped(element->tx(), PrintIndent);
    }
}

void clsBild::Display(int index) {
    const ExerciseHeaderRecord& h = (ex_ ? *ex_ : the::exerciseModel().state()).header;
    const clsBasicData& screen = the::basicData();
    if (h.BackgroundVersion < clsBackGround::BinaryVersion) {
        const std::optional<page::OldPicture> old = page::oldPicture(h, index, screen.FactorY);
        if (!old) return;
        setShortFileName(old->shortFileName);
        r_.backstyle = old->backstyle;
        r_.borderstyle = old->borderstyle;
        r_.xpos = old->xpos;
        r_.ypos = old->ypos;
        r_.Scaling = old->scaling;
        ScaleY = old->scaling;
    }
    // A picture that is missing or cannot be read is left out.
    if (!the::general().existfile(fileName_)) return;

    IRecordWindow& window = pageWindow(dispContr_);
    IPageSurface& surface = window.surface();
    // Each tile after the first takes the bitmap the first one loaded.
    QString file = paths::resolve(fileName_);
    const page::PictureLayout layout{r_.xpos,
                                     r_.ypos,
                                     r_.Scaling,
                                     ScaleY,
                                     r_.TileX,
                                     r_.TileY,
                                     screen.TwipsPerPixelX,
                                     screen.TwipsPerPixelY,
                                     screen.LayoutHeight,
                                     screen.ScreenWidthTwips};
    const bool masked = backstyle();
    const bool framed = borderstyle();
    page::paintPicture(layout, r_.Width, r_.height,
                       [&](int x, int y, int16_t& width, int16_t& height) {
                           if (!surface.DrawTransparent(file, x, y, White, r_.Scaling, ScaleY,
                                                        masked, framed, width, height))
                               return false;
                           file = LoadedLast;
                           return true;
                       });
    window.Refresh();
}

} // namespace talvix
