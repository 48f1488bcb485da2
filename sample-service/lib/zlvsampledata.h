#pragma once

#include "platform/core/zlvjson.h"

#include <QHash>
#include <QPair>
#include <QString>

// The service's data: readable JSON files, one per record or list, in sample-service/data/.
// Texts may hold "{origin}", replaced by the running service's origin when read, so that picture
// and clip addresses point back at the service whatever its port, and "{routeHost}", replaced by
// the configured host of route URIs.
class ZlvSampleData final {
public:
    explicit ZlvSampleData(QString folder = defaultFolder());

    [[nodiscard]] static QString defaultFolder();
    // <folder>/<name>.json with its placeholders replaced; null (and a warning) when missing or unreadable.
    [[nodiscard]] ZlvJson load(const QString &name, const QString &origin) const;

private:
    QString m_folder;
    // By name and origin, with the placeholders already replaced.
    mutable QHash<QPair<QString, QString>, ZlvJson> m_cache;
};
