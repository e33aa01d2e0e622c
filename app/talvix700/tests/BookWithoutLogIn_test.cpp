// The book as the start procedure sees it while the log-in lets everyone
// in: its start points the start link at the book for the exercise loop,
// but not for an author, whose designer run leaves no book open.
#include "notbuilt/Pupils.h"

#include "books/tests/BookFixture.h"
#include "core/clsUser.h"

namespace talvix {
namespace {

using test::ChoosingTest;

TEST_F(ChoosingTest, AnAuthorsStartLeavesTheStartLinkAlone) {
    openBook();
    app::notbuilt::BookWithoutLogIn started;
    for (bool author : {false, true}) {
        SCOPED_TRACE(author ? "author" : "teacher");
        clsLink& link = the::system().StartLink;
        link.clear();
        the::user().Designer = author;
        started.StartaUpp(false);
        EXPECT_EQ(link.section, author ? "" : "Verbs");
        EXPECT_EQ(link.RegNr, 0);
    }
}

} // namespace
} // namespace talvix
