#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/qtest.h>

#include <cstdlib>

namespace velmora::test {

// Points HOME and the XDG folders inside `root`, creating them, so that a program under test
// never reads or writes the user's real data, settings or documents.
inline void useHomeFolder(const QString &root)
{
    const QByteArray base = QDir(root).absolutePath().toUtf8();
    const auto set = [&base](const char *name, const char *relative) {
        const QByteArray value = base + QByteArray(relative);
        QDir().mkpath(QString::fromUtf8(value));
        setenv(name, value.constData(), 1);
    };
    set("HOME", "");
    set("XDG_DATA_HOME", "/.local/share");
    set("XDG_CONFIG_HOME", "/.config");
    set("XDG_CACHE_HOME", "/.cache");
    set("XDG_RUNTIME_DIR", "/runtime");
    QFile::setPermissions(QString::fromUtf8(base + QByteArray("/runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The home folder of a whole test run: a fresh temporary folder.
class IsolatedHome final
{
public:
    IsolatedHome() { useHomeFolder(m_dir.path()); }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace velmora::test

// QTEST_MAIN with an isolated home folder around the whole run (the application object picks
// widgets, gui or core from what the test links, as QTEST_MAIN does).
#define VELMORA_TEST_MAIN(TestObject)                                                              \
    QTEST_MAIN_WRAPPER(TestObject, velmora::test::IsolatedHome isolatedHome; QTEST_MAIN_SETUP())
