#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

namespace velmora::test {

// What a file holds now; "<unreadable>" when it cannot be opened, so a missing file never reads
// as an empty one.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// Writes the bytes in place, as another program or a damaged disk would: no temporary file.
inline void writePlainly(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace velmora::test
