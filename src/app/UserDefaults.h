#pragma once

#include "engine/UnreadableFileGuard.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The program's settings store: one JSON object of keys to typed values (a Boolean stays a
// Boolean), kept in the config location and rewritten atomically on every change. A missing or
// unreadable file reads as an empty store; an unreadable one is first kept aside under a dated
// name (UnreadableFileGuard), so the next change cannot replace the settings it holds. Main
// thread only.
class UserDefaults final
{
public:
    explicit UserDefaults(QString filePath);

    // The store of the running program: "settings.json" in the program's config folder.
    static UserDefaults &standard();
    static QString standardFilePath();

    const QString &filePath() const { return m_filePath; }

    bool contains(const QString &key) const;
    // Undefined when the key is absent.
    QJsonValue value(const QString &key) const;

    // Typed reads: nothing when the key is absent or holds a value of another kind.
    std::optional<bool> boolValue(const QString &key) const;
    std::optional<double> numberValue(const QString &key) const;
    std::optional<qint64> integerValue(const QString &key) const;
    std::optional<QString> stringValue(const QString &key) const;

    // Writes the file at once. False when it could not be written; the value is kept in memory
    // all the same, and the next change writes again.
    bool setValue(const QString &key, const QJsonValue &value);
    bool remove(const QString &key);

    // Reads the file again, dropping what is held in memory.
    void reload();

private:
    bool write();

    QString m_filePath;
    QJsonObject m_values;
    UnreadableFileGuard m_guard;
};
