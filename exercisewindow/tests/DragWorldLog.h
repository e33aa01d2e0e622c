#pragma once
// What the exercise window's drags reach, logged: the layouts' checks and
// snaps ("CheckDrag Kombi 3", "FixPos Flytt 0"), the control panel's
// layout ("Makepanel column"), the designer's calls ("BGDesign 2 0 0 x y");
// the exercise, design mode and the panes' editing as a test sets them.

#include "exercisewindow/RecordDrag.h"

#include <QStringList>
#include <array>

namespace talvix::test {

inline QString dragKindName(IDragLayouts::Kind kind) {
    switch (kind) {
    case IDragLayouts::Kind::Kombi:
        return QStringLiteral("Kombi");
    case IDragLayouts::Kind::Flytt:
        return QStringLiteral("Flytt");
    case IDragLayouts::Kind::Ordföljd:
        return QStringLiteral("Ordföljd");
    case IDragLayouts::Kind::LuckFlytt:
        return QStringLiteral("LuckFlytt");
    }
    return {};
}

struct WorldLog : IDragWorld {
    struct Layout : IDragLayout {
        Layout(WorldLog& world, IDragLayouts::Kind kind) : world_(world), kind_(kind) {}
        void setMTx(clsMainTx*) override {}
        void Position() override {}
        int16_t CheckHelp() override { return 0; }
        void CheckDrag(int16_t& index) override {
            world_.log << QStringLiteral("CheckDrag %1 %2").arg(dragKindName(kind_)).arg(index);
        }
        void FixPos(int16_t& index) override {
            world_.log << QStringLiteral("FixPos %1 %2").arg(dragKindName(kind_)).arg(index);
        }
        WorldLog& world_;
        IDragLayouts::Kind kind_;
    };

    DragExercise exercise() const override { return ex; }
    IDragLayout& layout(IDragLayouts::Kind kind) override {
        return layouts[static_cast<size_t>(kind)];
    }
    void setNoLabelToolTip(bool on) override { noLabelToolTip = on; }
    void Makepanel(bool column) override {
        log << (column ? QStringLiteral("Makepanel column") : QStringLiteral("Makepanel row"));
    }
    bool designMode() const override { return design; }
    void BGDesign(int16_t kind, int16_t& button, int16_t& shift, float& x, float& y) override {
        log << QStringLiteral("BGDesign %1 %2 %3 %4 %5")
                   .arg(kind)
                   .arg(button)
                   .arg(shift)
                   .arg(x)
                   .arg(y);
    }
    bool paneDesigner(Pane pane) const override { return paneDesigners[static_cast<size_t>(pane)]; }
    int16_t ModificMode(Pane pane) const override { return modes[static_cast<size_t>(pane)]; }
    void setModificMode(Pane pane, int16_t mode) override {
        modes[static_cast<size_t>(pane)] = mode;
    }
    int16_t unit() const override { return 50; }

    DragExercise ex;
    bool design = false;
    bool noLabelToolTip = false;
    std::array<bool, 2> paneDesigners{};
    std::array<int16_t, 2> modes{};
    QStringList log;
    std::array<Layout, 4> layouts{
        Layout(*this, IDragLayouts::Kind::Kombi), Layout(*this, IDragLayouts::Kind::Flytt),
        Layout(*this, IDragLayouts::Kind::Ordföljd), Layout(*this, IDragLayouts::Kind::LuckFlytt)};
};

} // namespace talvix::test
