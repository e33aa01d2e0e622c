#pragma once
// Import, export and print of a register tree window's register: the
// printed and the text table of contents, the pupil-list file written from
// the tree and read into a pupil register.

#include <QString>

namespace talvix {

class GSelectRules;

class RegisterExport {
public:
    explicit RegisterExport(GSelectRules& window);

    // Skrivut: asks printer or file, then Exportera.
    void Skrivut();
    // 1 the printed table of contents, 2 the text table of contents, 4 the
    // pupil-list file; any other mode does nothing.
    void Exportera(int mode);
    // Reads a pupil-list file into the register shown.
    void ImportElevfil();

private:
    GSelectRules& window_;
};

} // namespace talvix
