#include "sound/PictureViewer.h"

namespace talvix::pictureviewer {

bool isPicture(const QString& file) {
    return file.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ||
           file.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
}

Place keepOnPage(int left, int top, int width, int height, int pageWidth, int pageHeight) {
    Place p{left, top};
    if (top + height > pageHeight) p.top = top - height + AboveOverlap;
    if (left + width > pageWidth) p.left = pageWidth - width;
    return p;
}

} // namespace talvix::pictureviewer
