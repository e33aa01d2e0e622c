#pragma once
// The steps a page button's click and the following of its link share
// (exercise/page/ButtonClick.cpp, exercise/page/clsLinks.cpp).

#include <QString>

namespace talvix {

namespace buttonclick {
// The book's place in the library's list from 1; -1 when it is not there.
int SectionNr(const QString& section);
// The current exercise opened again (the::exerciseSeams().reopen).
void reopenExercise();
// A message box with a text of the tables (its number kept for tests).
void tell(const QString& text, int number);
} // namespace buttonclick

} // namespace talvix
