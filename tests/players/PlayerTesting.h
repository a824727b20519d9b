/*
 * Turns a player list into plain names and moves whole files between memory and disk, so a test
 * can seed or inspect a data file.
 */
#pragma once

// Small helpers shared by the player tests.

#include "players/PlayerProfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

namespace playertest {

inline QStringList names(const QList<PlayerProfile> &players)
{
    QStringList result;
    for (const PlayerProfile &p : players)
        result.append(p.fullName);
    return result;
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An unopenable file reads as empty, just like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace playertest
