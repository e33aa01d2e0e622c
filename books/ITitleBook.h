#pragma once
// The book as its title screen reaches it (books/TitleScreen.h): its
// section and folders, the title position and the title picture, which the
// title screen sets. clsBook implements it.

#include <QString>

namespace talvix {

class ITitleBook {
public:
    virtual ~ITitleBook() = default;
    virtual QString section() const = 0;
    virtual QString Xprefix2() const = 0;
    virtual QString ResourcePrefix() const = 0;
    // Per cent of the screen's width and height.
    virtual int TitleX() const = 0;
    virtual int TitleY() const = 0;
    virtual QString Titelbild() const = 0;
    virtual void setTitelbild(const QString& picture) = 0;
};

} // namespace talvix
