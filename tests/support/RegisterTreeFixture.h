#pragma once
// The register tree's test fixture: a fresh home, a temporary folder the
// registers' list files are written into, the open book's double connected
// (book "Grammar"), and a tree built from the files. The fixture items and
// their writers are registertree/tests/RegisterFixture.h's, which the
// benchmarks share. Only tests that link the register tree include this.

#include "registertree/BuildRegisterTree.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/tests/RegisterFixture.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QString>

namespace talvix::test {

class RegisterTreeFixture : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        book.sectionName = QStringLiteral("Grammar");
        book.connect();
    }

    // A book's contents or a pupil register kept in folder below the
    // temporary folder (ending with "/"); nothing is written yet.
    RegisterContext contentsRegister(const QString& title,
                                     const QString& folder = QStringLiteral("reg/")) const {
        RegisterContext r = RegisterContext::forContents(title);
        r.Folder = dir.path() + folder;
        return r;
    }
    RegisterContext pupilsRegister(const QString& title,
                                   const QString& folder = QStringLiteral("reg/")) const {
        RegisterContext r = RegisterContext::forPupils(title);
        r.Folder = dir.path() + folder;
        return r;
    }
    // The register with its folder made and no list file in it.
    static RegisterContext withEmptyFolder(const RegisterContext& r) {
        QDir().mkpath(r.Folder);
        return r;
    }
    // Writes the list files of root and everything below it into r's folder.
    static void writeTo(const RegisterContext& r, const FixtureItem& root) {
        writeRegister(r.Folder, r.Ext, root);
    }
    // Builds model from r's list files (through net when given).
    void buildTree(RegisterContext& r, clsNet* net = nullptr) {
        BuildRegisterTree(r, model, net).build();
    }
    // The copy of the register that the register tree window works on.
    static RegisterContext& working() { return the::registers().WorkingRegister; }

    TempDir dir;
    TestClock clock;
    ScriptedDialogs dialogs;
    TreeBook book;
    RegisterTreeModel model;
};

} // namespace talvix::test
