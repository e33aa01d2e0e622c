#include "pupils/VisibleBooks.h"

#include "pupils/clsPupils.h"

#include <QStringList>

namespace talvix::visiblebooks {

std::vector<bool> checks(const std::vector<QString>& keys, const clsPupils& pupils) {
    std::vector<bool> on;
    on.reserve(keys.size());
    for (const QString& key : keys)
        on.push_back(pupils.IsBookVisible(key));
    return on;
}

QString list(const std::vector<QString>& keys, const std::vector<bool>& checked) {
    QStringList visible;
    for (size_t i = 0; i < keys.size() && i < checked.size(); ++i)
        if (checked[i]) visible << keys[i].trimmed();
    visible.removeAll(QString());
    return visible.join(QLatin1Char(' '));
}

} // namespace talvix::visiblebooks
