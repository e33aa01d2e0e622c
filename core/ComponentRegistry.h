#pragma once
// The component registry: where each ProgID's library or program lies. An INI
// file in the user's configuration folder, "talvix/components.ini" under
// $XDG_CONFIG_HOME (else ~/.config), one section per ProgID:
//
//   [kerrowin700.clsKerrowin]
//   File=/usr/lib/talvix/libkerrowin700.so   absolute path
//   Kind=Library                               Library or Program
//   Version=235                                the component's version number
//
// ProgIDs are matched without regard to case (as INI sections are). The
// registry only says where a component was found; the loader decides whether
// it trusts that place (core/clsDLLObject.h).

#include <QString>
#include <QStringList>
#include <optional>

namespace talvix {

enum class ComponentKind { Library, Program };

struct ComponentEntry {
    QString file; // absolute path
    ComponentKind kind = ComponentKind::Library;
    int version = 0;
};

class ComponentRegistry {
public:
    // The registry in the user's configuration folder.
    ComponentRegistry();
    explicit ComponentRegistry(const QString& path);

    QString path() const { return path_; }
    static QString defaultPath();

    // The entry of a ProgID; nullopt when it has no section, no File, a
    // relative File or an unknown Kind.
    std::optional<ComponentEntry> find(const QString& progId) const;
    // Writes the entry (making the folder); false when it cannot be written
    // or would not read back as written (a path the file cannot hold).
    bool write(const QString& progId, const ComponentEntry& entry);
    bool remove(const QString& progId);
    // The ProgIDs in the file, as written.
    QStringList progIds() const;

private:
    QString path_;
};

} // namespace talvix
