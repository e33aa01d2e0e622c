#include "exercisewindow/PanelLayout.h"

#include <algorithm>
#include <cmath>

namespace talvix::panellayout {

namespace {

struct Design {
    Item item;
    int width;
    int height;
};

constexpr Design Sizes[] = {
    {Item::cmdOther, 600, 600},  {Item::cmdBiglink, 600, 600}, {Item::cmdNext0, 300, 600},
    {Item::cmdNext1, 300, 600},  {Item::cmdMenu, 600, 600},    {Item::cmdAvsluta, 600, 600},
    {Item::PictMixer, 600, 600}, {Item::Cmdhelp, 600, 600},    {Item::cmdChk, 600, 600},
    {Item::PictStat, 600, 600},  {Item::FraPoäng, 810, 600},   {Item::FrameTecken, 1215, 700},
};
constexpr int TeckenSize = 255;
constexpr int TeckenLeft[] = {120, 480, 840};
constexpr int TeckenTop[] = {150, 390};

int scaled(int twips, float factor) {
    return static_cast<int>(std::lround(twips * static_cast<double>(factor)));
}

int advance(const Panel& panel, Item item, int x, int y) {
    const Box& b = panel[item];
    return panel.vert ? y + b.height + Gap : x + b.width + Gap;
}

} // namespace

Panel designed(float ws, float hs) {
    Panel panel;
    for (const Design& d : Sizes) {
        Box& b = panel[d.item];
        b.width = scaled(d.width, ws);
        b.height = scaled(d.height, hs);
    }
    for (int i = 0; i < TeckenCount; ++i) {
        Box& b = panel.tecken[static_cast<size_t>(i)];
        b.width = scaled(TeckenSize, ws);
        b.height = scaled(TeckenSize, hs);
        b.left = scaled(TeckenLeft[i % 3], ws);
        b.top = scaled(TeckenTop[i / 3], hs);
    }
    return panel;
}

int SetPos(Panel& panel, Item item, int x, int y) {
    if (!panel[item].shown) return panel.vert ? y : x;
    return SetPosNoTag(panel, item, x, y);
}

int SetPosNoTag(Panel& panel, Item item, int x, int y) {
    Box& b = panel[item];
    b.left = x;
    b.top = y;
    return advance(panel, item, x, y);
}

void setVisibility(Panel& panel, const Facts& f) {
    constexpr int Available = 3;
    const auto show = [&panel](Item item, bool on) { panel[item].shown = on; };
    show(Item::cmdOther, f.IsMultimode == Available);
    show(Item::cmdBiglink, f.IsLink == Available && f.LinkOn);
    show(Item::cmdNext0, f.isPrevious == Available && f.PreviousOn);
    show(Item::cmdNext1, f.isNext == Available && f.NextOn);
    show(Item::cmdMenu, f.ContentOn);
    show(Item::PictMixer, f.MixerOn);
    show(Item::Cmdhelp, f.InfoOn);
    show(Item::cmdAvsluta, f.DoneOn || f.designer);
    const bool tecken = f.teckenMode >= 1 && f.teckenMode <= 3;
    show(Item::FrameTecken, tecken && f.textBased && !(f.textExercise && f.pronunciation));
    const bool points = f.maxPoints > 0 && !f.noPoints;
    const bool check = points && !f.pronunciation && !f.help;
    show(Item::cmdChk, check);
    show(Item::PictStat, points && !check);
    show(Item::FraPoäng, points && !check);
}

void setTecken(Panel& panel, int count) {
    count = std::clamp(count, 0, TeckenCount);
    for (int i = 0; i < TeckenCount; ++i)
        panel.tecken[static_cast<size_t>(i)].shown = i < count;
    if (count > 0) {
        const Box& first = panel.tecken[0];
        panel[Item::FrameTecken].width =
            static_cast<int>(first.width * 1.2) + panel.tecken[static_cast<size_t>(count - 1)].left;
    }
}

void layOut(Panel& panel, bool vert, int teckenMode, Fixed& fixed) {
    panel.vert = vert;
    if (vert) {
        int w = panel[Item::FraPoäng].width;
        if (teckenMode != 0) w = std::max(w, panel[Item::FrameTecken].width);
        panel.width = w;
        const int x0 = w - panel[Item::cmdMenu].width;
        int y = 0;
        y = SetPos(panel, Item::cmdOther, x0, y);
        y = SetPos(panel, Item::cmdBiglink, x0, y);
        const int r = y;
        const int afterPrevious = SetPos(panel, Item::cmdNext0, x0, r);
        const int afterNext =
            SetPos(panel, Item::cmdNext1, x0 + panel[Item::cmdNext0].width + PairGap, r);
        y = std::max(afterPrevious, afterNext);
        for (Item item : {Item::cmdMenu, Item::cmdAvsluta, Item::PictMixer, Item::Cmdhelp,
                          Item::cmdChk, Item::PictStat})
            y = SetPos(panel, item, x0, y);
        y = SetPos(panel, Item::FraPoäng, w - panel[Item::FraPoäng].width, y);
        y = SetPos(panel, Item::FrameTecken, w - panel[Item::FrameTecken].width, y);
        panel.height = y;
        return;
    }
    if (fixed.FixedControls) {
        if (fixed.FixReady) return;
        int x = 0;
        x = SetPosNoTag(panel, Item::cmdOther, x, 0);
        if (fixed.bookLinkLow) x = SetPosNoTag(panel, Item::cmdBiglink, x, 0);
        for (Item item : {Item::cmdNext0, Item::cmdNext1, Item::cmdMenu, Item::cmdAvsluta})
            x = SetPosNoTag(panel, item, x, 0);
        x += RowBreak;
        x = SetPosNoTag(panel, Item::PictMixer, x, 0);
        x = SetPosNoTag(panel, Item::Cmdhelp, x, 0);
        x += panel[Item::Cmdhelp].width + Gap;
        for (Item item : {Item::cmdChk, Item::PictStat, Item::FraPoäng})
            x = SetPosNoTag(panel, item, x, 0);
        if (!fixed.NoTokens) x = SetPosNoTag(panel, Item::FrameTecken, x, 0);
        panel.width = x;
        panel.height = panel[Item::cmdMenu].height;
        fixed.FixReady = true;
        return;
    }
    int x = 0;
    for (Item item : {Item::cmdOther, Item::cmdBiglink, Item::cmdNext0, Item::cmdNext1,
                      Item::cmdMenu, Item::cmdAvsluta})
        x = SetPos(panel, item, x, 0);
    x += RowBreak;
    for (Item item : {Item::PictMixer, Item::Cmdhelp, Item::cmdChk, Item::PictStat, Item::FraPoäng,
                      Item::FrameTecken})
        x = SetPos(panel, item, x, 0);
    panel.width = x;
    panel.height = panel[Item::cmdMenu].height;
}

Place position(int16_t panelPos, int screenW, int screenH, int width, int height, bool hasCopy,
               int copyWidth, int copyHeight) {
    Place p{screenW - Gap - width, screenH - 310 - height};
    if (panelPos != 0) {
        if (hasCopy) p.top -= copyHeight + 200;
    } else if (hasCopy) {
        p.left -= copyWidth;
    }
    return p;
}

} // namespace talvix::panellayout
