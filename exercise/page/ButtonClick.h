#pragma once
// The steps a page button's click and the following of its link share
// (exercise/page/ButtonClick.cpp, exercise/page/clsLinks.cpp), and what the exercise
// window's own buttons do in the running exercise: a press on a button face
// or button picture is that button's click, the text window's link button
// follows the link of the button clicked last, and the page's sound button
// plays or stops the page sound through the sound service.

#include "exercise/page/RecordWindow.h"

#include <QString>

namespace talvix {

class ExerciseWindowEvents : public IRecordWindowEvents {
public:
    void playPageSound(bool closing) override;
    void stopPageSound() override;
    void pageButtonClicked(int button) override;
    void linkButtonClicked(int index) override;
};

namespace buttonclick {
// The book's place in the library's list from 1; -1 when it is not there.
int SectionNr(const QString& section);
// The current exercise opened again (the::exerciseSeams().reopen).
void reopenExercise();
// A message box with a text of the tables (its number kept for tests).
void tell(const QString& text, int number);
} // namespace buttonclick

} // namespace talvix
