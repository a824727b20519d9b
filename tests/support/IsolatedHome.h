#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/qtest.h>

#include <cstdlib>

namespace velmora::test {

// Points HOME and the XDG folders at a fresh temporary folder for the whole test run, so a test
// never reads or writes the user's real data, settings or documents.
class IsolatedHome final
{
public:
    IsolatedHome()
    {
        const QByteArray root = QDir(m_dir.path()).absolutePath().toUtf8();
        const auto set = [&root](const char *name, const char *relative) {
            const QByteArray value = root + QByteArray(relative);
            QDir().mkpath(QString::fromUtf8(value));
            setenv(name, value.constData(), 1);
        };
        set("HOME", "");
        set("XDG_DATA_HOME", "/.local/share");
        set("XDG_CONFIG_HOME", "/.config");
        set("XDG_CACHE_HOME", "/.cache");
        set("XDG_RUNTIME_DIR", "/runtime");
        QFile::setPermissions(QString::fromUtf8(root + QByteArray("/runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace velmora::test

// QTEST_MAIN with an isolated home folder around the whole run (the application object picks
// widgets, gui or core from what the test links, as QTEST_MAIN does).
#define VELMORA_TEST_MAIN(TestObject)                                                              \
    QTEST_MAIN_WRAPPER(TestObject, velmora::test::IsolatedHome isolatedHome; QTEST_MAIN_SETUP())
