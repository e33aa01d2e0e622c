#pragma once
// The window side of drawing background texts (ITextPageTools): the hidden
// box Rtf2 of the rich-text viewer (frmRichText), GenPurp's hard line wraps
// and its "¤" picture, and the print surface on a painter (PainterSurface).
// The box's size goes from twips to pixels by the screen's twips per pixel
// (the::basicData()).

#include "exercise/needs/PageTools.h"

namespace talvix {

class TextPageTools : public ITextPageTools {
public:
    TextPageTools();
    ~TextPageTools() override;

    IHiddenRichTextBox& richTextBox() override;
    void unloadRichTextBox() override;
    std::unique_ptr<PrintSurface> printSurface(QPainter& painter, double twipsPerPixelX,
                                               double twipsPerPixelY) override;
    void setLastPicture(const QImage& picture) override;

private:
    class Box;
    std::unique_ptr<Box> box_;
};

} // namespace talvix
