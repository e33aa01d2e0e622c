#pragma once
// The interface languages of the texts library and where their data lives:
// the table <folder>.tsv and the instruction texts in instructions/<folder>/.

#include <QString>
#include <optional>

namespace talvix::texts {

enum class Language { Swedish, Norwegian, English, German };

// The language of a name as the settings write it: "Svenska"/"Swedish",
// "Norsk"/"Norwegian", "English", "Deutsch"/"German" (case and surrounding
// blanks ignored); nothing for any other name.
std::optional<Language> languageFromName(const QString& name);

// "swedish", "norwegian", "english" or "german".
QString languageFolder(Language language);

} // namespace talvix::texts
