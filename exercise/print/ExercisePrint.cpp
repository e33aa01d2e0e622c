// The documentation sheet of the current exercise: its place in the book,
// number and type, the intro, the main text line by line as the exercise
// shows its lines, the closing text, and the page's background texts and
// buttons, which print themselves.
#include "core/Globals.h"
#include "core/ITexts.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/page/clsIntroAv.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/page/clsLine.h"
#include "exercise/print/DocumentPrinter.h"
#include "exercise/run/clsExercise.h"
#include "exercise/run/clsTypData.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"

#include <algorithm>
#include <memory>

namespace talvix {

namespace {

constexpr int TextDocumentation = 312; // "Documentation of exercise:"
constexpr int TextType = 3203;         // "Type of exercise:"
constexpr int TextIntro = 3204;        // "Intro:"
constexpr int TextMainText = 3205;     // "Main text:"

constexpr double HeadingSize = 12; // points
constexpr int LeadingEmptyLines = 5;
constexpr int IndentWidth = 5;
constexpr int NamedLevels = 3; // chapter, topic, exercise
constexpr int MultipleChoice = 4;
// The first line whose start ends a printed line: line 1 starts with the
// heading's indent.
constexpr int FirstCountedLine = 2;

const QString Indent(IndentWidth, u' ');

QString tx(int number) {
    return the::texts().tx(number);
}

// The main text as printed lines: each text line of the exercise starts a
// new printed line after the indent.
class MainTextPrint {
public:
    MainTextPrint(DocumentPrinter& printer, const IMainText& text, int lineCount)
        : p_(printer), text_(text),
          // The counter stops at the entry after the last text line (where
          // the last line ends): an exercise without a line table then has
          // every word on a line of its own, and no table is read past its
          // end.
          lastCounted_(std::clamp(lineCount + 1, FirstCountedLine, clsLine::LastIndex)) {}

    void keys(int words) {
        for (int i = 1; i <= words; ++i) {
            p_.print(text_.kOrd(static_cast<int16_t>(i)) + u' ');
            lineTest(i);
        }
    }

    // An item is printed in pieces, each up to and including its blank,
    // wrapped within the printable width; every item ends its line.
    void items(int words) {
        for (int i = 1; i <= words; ++i) {
            const QString item = text_.pOrd(static_cast<int16_t>(i));
            bool lineEmpty = true; // nothing on the line but the indent
            for (qsizetype from = 0; from < item.size();) {
                const qsizetype blank = item.indexOf(u' ', from);
                const qsizetype end = blank < 0 ? item.size() : blank + 1;
                const QString piece = item.mid(from, end - from);
                // A piece wider than a whole line is printed where it is,
                // after no empty line.
                if (!lineEmpty && p_.currentX() + p_.textWidth(piece) > p_.printableWidth())
                    newLine();
                p_.print(piece);
                lineEmpty = false;
                from = end;
            }
            newLine();
            lineTest(i);
        }
    }

private:
    void newLine() {
        p_.printLine(QString());
        p_.print(Indent);
    }
    // Word i ends its text line when the next word starts the counted line.
    void lineTest(int i) {
        const std::optional<int16_t> first = text_.Line().FirstOrd(line_);
        if (!first || i + 1 < *first) return;
        if (line_ < lastCounted_) ++line_;
        newLine();
    }

    DocumentPrinter& p_;
    const IMainText& text_;
    const int lastCounted_;
    int line_ = FirstCountedLine;
};

} // namespace

bool clsExercise::Skrivutövning(bool removeSpecials, DocumentPrinter& printer) {
    // Either answer prints the keys as they are stored.
    (void)removeSpecials;
    ITexts& texts = the::texts();
    DocumentPrinter& p = printer;
    p.setBold(true);
    p.setFontSize(HeadingSize);
    for (int i = 0; i < LeadingEmptyLines; ++i)
        p.printLine(QString());
    p.printLine(Indent + tx(TextDocumentation) + u' ');
    const RegisterContext& book = the::registers().BookRegister;
    for (int level = 1; level <= NamedLevels; ++level)
        p.printLine(Indent + texts.Selnamn(true, level, 0, 0) + QStringLiteral(": ") +
                    trimBlanks(book.Path[static_cast<size_t>(level)].Name));
    p.printLine(Indent + platform::vb::Hex(book.Path[NamedLevels].RegNr));
    p.printLine(QString());
    p.printLine(Indent + tx(TextType) + u' ' + Typdata().excnamn());
    p.printLine(QString());

    const QString intro = IntroAv().Intro();
    if (!intro.isEmpty()) {
        p.printLine(Indent + tx(TextIntro));
        p.setBold(false);
        p.printWrapped(intro, IndentWidth);
    }
    p.printLine(QString());
    p.setBold(true);
    p.printLine(Indent + tx(TextMainText));
    p.print(Indent);
    p.setBold(false);

    MainTextPrint mainText(p, *the::exerciseNeeds().mainText, header_.AntalRader);
    if (header_.Typ == MultipleChoice)
        mainText.items(header_.AntalOrd);
    else
        mainText.keys(header_.AntalOrd);

    const QString closing = IntroAv().Avslut();
    if (!closing.isEmpty()) {
        p.setBold(true);
        p.printLine(texts.caption(QStringLiteral("Avslutning")));
        p.setBold(false);
        p.printWrapped(closing, IndentWidth);
    }
    p.printLine(QString());
    Background().PrintOut(p, Indent);
    Knappar().PrintOut(p, Indent);
    return p.endDocument();
}

} // namespace talvix
