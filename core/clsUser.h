#pragma once
// The user's role flags and the user-interface language.
//   Designer      the user works as author.
//   Supervisor    the user follows results (teacher's follow-up).
//   TeacherMenus  teacher mode: teacher functions offered; the log-in loop
//                 repeats while it is set.
//   Administrator the register administration is active.

#include <QString>

namespace talvix {

class clsUser {
public:
    bool Designer = false;
    bool Supervisor = false;
    bool TeacherMenus = false;
    bool Administrator = false;

    bool Teacher() const { return Designer || Supervisor || Administrator; }

    // Loads a language the site offers when it differs from the current one
    // (case ignored): logs "Loading Language: " and the name, makes the texts
    // object load it, refreshes the exercise window's captions
    // (the::parts().exerciseWindow) when a language was current before, and
    // makes it current. Otherwise nothing. True when the language was changed.
    bool SetLanguage(const QString& language);
};

namespace the {
// The user, made on first use (the::reset() drops it).
clsUser& user();
} // namespace the

} // namespace talvix
