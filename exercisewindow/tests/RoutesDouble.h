#pragma once
// A recording owner of every row of the exercise window's routing table:
// each call is noted as its member's name and arguments.
#include "exercisewindow/RecordRoutes.h"

#include <QStringList>

namespace talvix::test {

class RoutesDouble : public IRecordRoutes {
public:
    QStringList calls;
    // What Unload answers, and what the page press and key press say.
    bool keepWindow = true;
    bool pressTaken = false;
    bool design = false;
    QString tip = QStringLiteral("tip");

    static QString eventName(recordroutes::Event e) {
        using E = recordroutes::Event;
        switch (e) {
        case E::MouseDown:
            return QStringLiteral("MouseDown");
        case E::MouseMove:
            return QStringLiteral("MouseMove");
        case E::MouseUp:
            return QStringLiteral("MouseUp");
        case E::DragOver:
            return QStringLiteral("DragOver");
        case E::DragDrop:
            return QStringLiteral("DragDrop");
        default:
            return QStringLiteral("other");
        }
    }
    void note(const QString& call) { calls << call; }
    static QString mouse(int16_t b, int16_t s, int x, int y) {
        return QStringLiteral("%1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    }

    void InitFrmRecord() override { note(QStringLiteral("InitFrmRecord")); }
    void Resize() override { note(QStringLiteral("Resize")); }
    bool Unload() override {
        note(QStringLiteral("Unload"));
        return keepWindow;
    }
    void DblClick() override { note(QStringLiteral("DblClick")); }
    void Form_KeyDown(int16_t& keyCode, int16_t& shift) override {
        note(QStringLiteral("Form_KeyDown %1 %2").arg(keyCode).arg(shift));
    }
    bool Form_KeyPress(int16_t& keyAscii) override {
        note(QStringLiteral("Form_KeyPress %1").arg(keyAscii));
        return false;
    }
    bool pageMouseDown(int16_t b, int16_t s, int x, int y) override {
        note(QStringLiteral("pageMouseDown ") + mouse(b, s, x, y));
        return pressTaken;
    }
    void Text1_KeyDown(int16_t& keyCode, int16_t shift) override {
        note(QStringLiteral("Text1_KeyDown %1 %2").arg(keyCode).arg(shift));
    }
    void Text1_MouseMove() override { note(QStringLiteral("Text1_MouseMove")); }
    void cmdGoOn_Click() override { note(QStringLiteral("cmdGoOn_Click")); }
    void cmdaux_Click(int index) override { note(QStringLiteral("cmdaux_Click %1").arg(index)); }
    void Timer1_Timer() override { note(QStringLiteral("Timer1_Timer")); }
    void BrowsTalv_ObjectEvent(const QString& name, QVariantMap& p) override {
        note(QStringLiteral("BrowsTalv_ObjectEvent %1 %2").arg(name).arg(p.size()));
    }
    void MPlayerCtl_ObjectEvent(const QString& name, const QVariantList& p) override {
        note(QStringLiteral("MPlayerCtl_ObjectEvent %1 %2").arg(name).arg(p.size()));
    }
    void OptMChoice_MouseUp(int index, int16_t b, int16_t s, int x, int y) override {
        note(QStringLiteral("OptMChoice_MouseUp %1 ").arg(index) + mouse(b, s, x, y));
    }
    void KnappPict_Click(int index) override {
        note(QStringLiteral("KnappPict_Click %1").arg(index));
    }
    void KnappPict_KeyPress(int16_t& keyAscii) override {
        note(QStringLiteral("KnappPict_KeyPress %1").arg(keyAscii));
        keyAscii = 0;
    }
    QString PlayB_MouseMove(int index) override {
        note(QStringLiteral("PlayB_MouseMove %1").arg(index));
        return tip;
    }
    void PlayB_MouseUp(int index, int16_t b, int16_t s, int x, int y) override {
        note(QStringLiteral("PlayB_MouseUp %1 ").arg(index) + mouse(b, s, x, y));
    }
    void cmdLink_Click(int index) override { note(QStringLiteral("cmdLink_Click %1").arg(index)); }
    void cmdIntro_MouseUp(int16_t b, int16_t s, int x, int y) override {
        note(QStringLiteral("cmdIntro_MouseUp ") + mouse(b, s, x, y));
    }
    bool designMouse(recordroutes::Event e, int16_t b, int16_t s, int x, int y) override {
        note(QStringLiteral("designMouse %1 ").arg(eventName(e)) + mouse(b, s, x, y));
        return design;
    }
    void pageDrag(recordroutes::Event e, int x, int y) override {
        note(QStringLiteral("pageDrag %1 %2 %3").arg(eventName(e)).arg(x).arg(y));
    }
    void labelMouseDown(int index, int16_t b, int16_t s, int x, int y) override {
        note(QStringLiteral("labelMouseDown %1 ").arg(index) + mouse(b, s, x, y));
    }
    void labelMouseMove(int index, int16_t b, int16_t s, int x, int y) override {
        note(QStringLiteral("labelMouseMove %1 ").arg(index) + mouse(b, s, x, y));
    }
    void labelDrag(recordroutes::Event e, int index, int x, int y) override {
        note(QStringLiteral("labelDrag %1 %2 %3 %4").arg(eventName(e)).arg(index).arg(x).arg(y));
    }
    void pictureMouse(recordroutes::Event e, int index, int16_t b, int16_t s, int x,
                      int y) override {
        note(QStringLiteral("pictureMouse %1 %2 ").arg(eventName(e)).arg(index) +
             mouse(b, s, x, y));
    }
    void panelMouse(recordroutes::Event e, int16_t b, int16_t s, int x, int y) override {
        note(QStringLiteral("panelMouse %1 ").arg(eventName(e)) + mouse(b, s, x, y));
    }
    void paneFrameMouse(recordroutes::Event e, int index, int16_t b, int16_t s, int x,
                        int y) override {
        note(QStringLiteral("paneFrameMouse %1 %2 ").arg(eventName(e)).arg(index) +
             mouse(b, s, x, y));
    }
    void rtfBoxMouseUp(int16_t b, int16_t s, int x, int y) override {
        note(QStringLiteral("rtfBoxMouseUp ") + mouse(b, s, x, y));
    }
    void introMouseDown(int16_t b, int16_t s, int x, int y) override {
        note(QStringLiteral("introMouseDown ") + mouse(b, s, x, y));
    }
};

} // namespace talvix::test
