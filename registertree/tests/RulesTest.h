#pragma once
// The fixture of the register tree window's rules tests: the naming texts,
// one rules object over the fixture register, and the helpers that click
// its nodes and read its view.

#include "registertree/GSelectRules.h"
#include "registertree/RegisterNodes.h"
#include "registertree/tests/GSelectFixture.h"

#include <QStringList>

namespace talvix::test {

class RulesTest : public GSelectFixture {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
    }
    void loadAndShow() {
        rules.load();
        rules.show();
    }
    const ControlState& at(gselect::Ctl ctl) const { return rules.view()[ctl]; }
    bool shown(gselect::Ctl ctl) const { return at(ctl).visible; }
    int node(const QString& key) const { return rules.model().nodes.indexOf(key); }
    // The keys of the expanded nodes, in node order.
    QStringList expandedKeys() const {
        QStringList out;
        const RegisterNodes& nodes = rules.model().nodes;
        for (int i = 1; i <= nodes.count(); ++i)
            if (nodes.expanded(i)) out << nodes.key(i);
        return out;
    }
    QString selectedKey() const { return rules.model().nodes.key(rules.view().selectedNode); }
    void click(const QString& key) { rules.nodeClick(node(key)); }

    NamingTexts texts;
    GSelectRules rules;
};

} // namespace talvix::test
