#include "sample-service/lib/zlvsampledata.h"
#include "platform/core/zlvinstalllayout.h"
#include "platform/core/zlvjson.h"

#include "platform/services/zlvjsontext.h"

#include "zlvconfig.h"

#include <QFile>
#include <QRegularExpression>
#include <QtDebug>

namespace {
void replaceAll(std::string &text, const std::string &placeholder, const std::string &value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// "{origin}" is this service's own address; "{routeHost}" the host of the program's route URIs,
// so jump addresses in the data read like the ones the program makes itself.
void replacePlaceholders(ZlvJson &value, const std::string &origin) {
    if (value.is_string()) {
        auto &text = value.get_ref<std::string &>();
        replaceAll(text, "{origin}", origin);
        replaceAll(text, "{routeHost}", zlvconfig::kRouteHost);
    } else if (value.is_structured()) {
        for (auto &item : value)
            replacePlaceholders(item, origin);
    }
}
} // namespace

ZlvSampleData::ZlvSampleData(QString folder)
    : m_folder(std::move(folder)) {}

QString ZlvSampleData::defaultFolder() {
    return ZlvInstallLayout::shareFolder(QStringLiteral("zelvotv-sample-service/data"));
}

ZlvJson ZlvSampleData::load(const QString &name, const QString &origin) const {
    // Names come from our own route table, but keep them to plain file names all the same.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(name).hasMatch()) {
        qWarning("sample service: bad data name");
        return nullptr;
    }
    const QPair<QString, QString> key(name, origin);
    auto cached = m_cache.constFind(key);
    if (cached == m_cache.constEnd()) {
        QFile file(m_folder + QLatin1Char('/') + name + QStringLiteral(".json"));
        std::optional<ZlvJson> read;
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            read =
                ZlvJsonText::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        }
        if (!read)
            qWarning("sample service: data file %s missing or unreadable", qUtf8Printable(name));
        ZlvJson parsed = read ? std::move(*read) : ZlvJson();
        replacePlaceholders(parsed, origin.toStdString());
        cached = m_cache.insert(key, std::move(parsed));
    }
    return *cached;
}
