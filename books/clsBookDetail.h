#pragma once
// What the files of the book object (clsBook.cpp and its clsBook*.cpp
// parts) share: the keys of its folders in the book's section, its log
// line, its one-line message and the text of a refused value, and the
// reading of a StartEX value, and the contents window.

#include <QLatin1String>
#include <QString>
#include <cstdint>

namespace talvix {
class IRegisterTreeWindow;
}

namespace talvix::bookdetail {

struct FolderKeys {
    QLatin1String drive;
    QLatin1String dir;
    QLatin1String name;
};
// In the order of clsBook::FolderId.
inline constexpr FolderKeys folderKeys[] = {
    {QLatin1String("XDrive1"), QLatin1String("XDir1"), QLatin1String("The working folder")},
    {QLatin1String("XDrive2"), QLatin1String("XDir2"), QLatin1String("The exercise folder")},
    {QLatin1String("Exercisedrive"), QLatin1String("Exercisedir"),
     QLatin1String("The exercise-file folder")},
    {QLatin1String("ResourceDrive"), QLatin1String("Resourcedir"),
     QLatin1String("The resource folder")},
    {QLatin1String("Corrdrive"), QLatin1String("Corrdir"), QLatin1String("The marking folder")},
};

void log(const QString& line);
// Shows the text in a message box with an OK button.
void tell(const QString& text);
// "<what> "<value>" cannot be used: <problem>."
QString refusal(const QString& what, const QString& value, const QString& problem);
// A StartEX value (hexadecimal, "&H" allowed) as an exercise number; 0 when
// it is none or lies outside the exercise numbers.
int32_t exerciseNumber(QString text);
// The contents window (the::registerTreeWindows().contents).
IRegisterTreeWindow& contentsWindow();

} // namespace talvix::bookdetail
