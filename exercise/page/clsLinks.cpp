#include "exercise/page/clsLinks.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "exercise/page/LinkSteps.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseSeams.h"

namespace talvix {

void clsLinks::AddLink(std::shared_ptr<clsLink> link) {
    if (link) Links.push_back(std::move(link));
}

void clsLinks::Clear() {
    while (!Links.empty())
        Links.pop_back();
}

std::shared_ptr<clsLink> clsLinks::GetLink(int n) const {
    if (n < 0 || n >= Count()) return nullptr;
    return Links[Links.size() - 1 - static_cast<size_t>(n)];
}

clsLink clsLinks::Last() const {
    return Links.empty() ? clsLink() : *Links.back();
}

bool clsLinks::GoxToExc(const clsLink& link) {
    if (link.section.compare(the::book().section(), Qt::CaseInsensitive) == 0) return false;
    if (buttonclick::SectionNr(link.section) < 1) {
        buttonclick::reopenExercise();
        return false;
    }
    the::system().StartLink = link;
    IBook& book = the::parts().book.get();
    if (book.Init())
        book.StartaUpp(!the::user().Designer);
    else
        buttonclick::tell(the::texts().FyllI(TextBookMissing, link.section), TextBookMissing);
    return false;
}

bool clsLinks::GoBack() {
    if (Links.empty()) return false;
    if (!the::exerciseSeams().exerciseLeaving().FörsökAvsluta()) return false;
    the::system().StartLink = *Links.back();
    Links.pop_back();
    the::recordWindow().ControlPanel().setAvsluta(BackLinkLeave);
    return true;
}

clsLinks& the::links() {
    static std::unique_ptr<clsLinks> made;
    return single(made);
}

} // namespace talvix
