// The book's start points the start link at the book for the exercise
// loop, but not for an author, whose designer run leaves no book open.
#include "books/clsBook.h"
#include "books/tests/BookFixture.h"
#include "core/clsUser.h"

namespace talvix {
namespace {

using test::ChoosingTest;

TEST_F(ChoosingTest, AnAuthorsStartLeavesTheStartLinkAlone) {
    openBook();
    for (bool author : {false, true}) {
        SCOPED_TRACE(author ? "author" : "teacher");
        clsLink& link = the::system().StartLink;
        link.clear();
        the::user().Designer = author;
        the::book().StartaUpp(false);
        EXPECT_EQ(link.section, author ? "" : "Verbs");
        EXPECT_EQ(link.RegNr, 0);
    }
}

} // namespace
} // namespace talvix
