/*
 * Keeps the settings as a JSON object in memory and mirrors it to a file. Loading goes through the
 * guard, and a change edits memory first, then rewrites the whole file if the guard permits. The
 * typed reads check the kind of the stored value and do not convert between kinds.
 */
#include "app/UserDefaults.h"

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <cmath>

// The guard's check accepts just bytes that parse as a JSON object; broken text or a top-level
// array does not pass.
UserDefaults::UserDefaults(QString filePath)
    : m_filePath(std::move(filePath))
    , m_guard([](const QByteArray &bytes) { return QJsonDocument::fromJson(bytes).isObject(); })
{
    reload();
}

QString UserDefaults::standardFilePath()
{
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QLatin1Char('/') + QLatin1String(DataFolder::bundleIdentifier)
        + QStringLiteral("/settings.json");
}

UserDefaults &UserDefaults::standard()
{
    static UserDefaults defaults(standardFilePath());
    return defaults;
}

bool UserDefaults::contains(const QString &key) const
{
    return m_values.contains(key);
}

QJsonValue UserDefaults::value(const QString &key) const
{
    return m_values.value(key);
}

std::optional<bool> UserDefaults::boolValue(const QString &key) const
{
    const QJsonValue stored = value(key);
    if (!stored.isBool())
        return std::nullopt;
    return stored.toBool();
}

std::optional<double> UserDefaults::numberValue(const QString &key) const
{
    const QJsonValue stored = value(key);
    if (!stored.isDouble())
        return std::nullopt;
    return stored.toDouble();
}

// JSON numbers are doubles, so 5.0 reads as 5 while 5.5 gives nothing. The limit is 2^53, beyond
// which a double can no longer hold every whole number.
std::optional<qint64> UserDefaults::integerValue(const QString &key) const
{
    const auto number = numberValue(key);
    if (!number || !std::isfinite(*number) || std::trunc(*number) != *number
        || std::abs(*number) > 9007199254740992.0) {
        return std::nullopt;
    }
    return static_cast<qint64>(*number);
}

std::optional<QString> UserDefaults::stringValue(const QString &key) const
{
    const QJsonValue stored = value(key);
    if (!stored.isString())
        return std::nullopt;
    return stored.toString();
}

bool UserDefaults::setValue(const QString &key, const QJsonValue &value)
{
    // An undefined value means removal, which also skips the write when the key is absent.
    if (value.isUndefined())
        return remove(key);
    m_values.insert(key, value);
    return write();
}

bool UserDefaults::remove(const QString &key)
{
    if (!m_values.contains(key))
        return true;
    m_values.remove(key);
    return write();
}

void UserDefaults::reload()
{
    // Emptied first, so a failed read leaves an empty store rather than the old values.
    m_values = {};
    if (const std::optional<QByteArray> bytes = m_guard.read(m_filePath))
        m_values = QJsonDocument::fromJson(*bytes).object();
}

bool UserDefaults::write()
{
    // The folder may not exist before the first write.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    if (!m_guard.mayWrite(m_filePath))
        return false;
    // The write call's result converts to true on failure, hence the negation.
    return !AtomicFile::write(m_filePath, QJsonDocument(m_values).toJson(QJsonDocument::Indented));
}
