#pragma once
// Starting and leaving a book: what clsBook::StartaUpp and clsBook::ExitBook
// do, over the program's parts (the::parts()).
//
// StartaUpp runs once after a book was set up (and after a button link led
// into another book, without the title screen):
//   1. A book kept on the book server that does not send at every change
//      is first offered an update ("Vill du uppdatera från Internet?",
//      Yes/No). No: the book is used from its local copy while it stays
//      open (INTERNET and the book register's IntReceive false in memory;
//      nothing is written, so the next start asks again). Yes: with
//      IntOnlyTVX only the server's "tvxfiler/" comes into the exercise-file
//      folder, else the whole book, from the folder it was published to
//      (books/BookServer.h), into the exercise folder, which it replaces
//      (and then the register's list files are no longer fetched one by
//      one, whatever the result). A failed download asks text 3438: go on locally, or end
//      the program. The connection is closed afterwards.
//   2. With showTitle: the title screen (books/TitleScreen.h), one run of
//      the window events, the exercise window maximised and reset.
//   3. The book's working folder becomes the current folder.
//
// ExitBook asks whether to leave (text 171): with no other book to choose
// it names the program, and Yes ends the program; else it names the book,
// and Yes forgets the start link, closes every player and empties the link
// history. Either way the statistics window is shown first when the book's
// DontShowStat is 1 and it keeps scores. An author leaves at once. The
// instruction window is hidden during the question and shown again after.

#include "books/IStartingBook.h"

namespace talvix::bookstart {

void StartaUpp(IStartingBook& book, bool showTitle);
// True when the book is left, false when the user stays.
bool ExitBook(IStartingBook& book);

} // namespace talvix::bookstart
