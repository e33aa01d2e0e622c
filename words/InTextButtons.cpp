#include "words/InTextButtons.h"

#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseModel.h"
#include "words/clsMainTx.h"

#include <QRegularExpression>
#include <algorithm>

namespace talvix::intextbuttons {

namespace {

using recordwindow::Ctl;

constexpr int MaxButtons = 21;

} // namespace

int begin(clsMainTx& text) {
    IRecordWindow& frm = text.window();
    clsKnappar& buttons = text.ex().Knappar();
    const int own = std::clamp<int>(text.header().antalknappar, 0, MaxButtons);
    for (int b = 1; b <= own; ++b)
        if (clsKnapp* button = buttons.PKnapp(b)) button->setPartOfText(0);
    for (int i = frm.count(Ctl::PlayB); i < own; ++i)
        frm.control(Ctl::PlayB, i);
    for (int i = 0; i < frm.count(Ctl::PlayB); ++i)
        frm.control(Ctl::PlayB, i).setTag(QString());
    buttons.setNrIhuvudtexten(0);
    return own;
}

void show(clsMainTx& text, int first) {
    static const QRegularExpression inText(QStringLiteral("^blu"),
                                           QRegularExpression::CaseInsensitiveOption);
    IRecordWindow& frm = text.window();
    const int last = std::min(first + text.ex().Knappar().NrIhuvudtexten(), frm.count(Ctl::PlayB));
    for (int i = first; i < last; ++i) {
        IRecordControl& button = frm.control(Ctl::PlayB, i);
        if (inText.match(button.Tag()).hasMatch()) button.setVisible(true);
    }
}

} // namespace talvix::intextbuttons
