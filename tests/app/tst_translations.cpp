/*
 * Checks the translation catalogues in three ways: that the stored messages are finished and
 * usable, that they match what lupdate finds in the sources now, and that the compiled ones load
 * from the program's resources. The first two parse .ts files into a map of messages and gather
 * the problems in a list, so that one run reports them together. The last leaves the .ts files
 * aside and asks a QTranslator for one known word.
 */
#include "IsolatedHome.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts file. A plural message adds a text to translations for each numerusform.
// type is the attribute of the translation element and is empty when the element has none.
struct Entry
{
    QString source;
    QStringList translations;
    QString type;
};

using Catalogue = QMap<QString, Entry>;

// The active messages of a catalogue, keyed by context, source text and comment. Messages that
// lupdate keeps only as history (vanished, obsolete) are left out.
Catalogue readCatalogue(const QString &path, QString *error)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString comment;
    Entry entry;
    // atEnd() also turns true on a parse error, so malformed XML ends the loop; the messages read
    // up to there are returned with the error set.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // A message may have no comment or type, so both start afresh here; otherwise
                // values of the message before would slip into this one.
                entry = Entry();
                comment.clear();
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                if (xml.readNext() == QXmlStreamReader::Characters)
                    entry.translations.append(xml.text().toString());
            } else if (name == QLatin1String("numerusform")) {
                entry.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored only at the end tag, when source, comment and type have been read. "Archivo"
            // in the context AppCommands without a comment gets the key "AppCommands|Archivo|"; a
            // later message with the same key replaces the earlier one.
            if (entry.type != QLatin1String("vanished") && entry.type != QLatin1String("obsolete"))
                catalogue.insert(context + u'|' + entry.source + u'|' + comment, entry);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return catalogue;
}

// Lists the markers sorted, with repeats kept, so texts can be compared whatever order they use:
// "%1 de %2" and "%2 of %1" both give "%1", "%2". "%L1" and "%1" count as different, and so do one
// and two uses of "%1".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (const auto &match : pattern.globalMatch(text))
        found.append(match.captured(0));
    found.sort();
    return found;
}

// Texts that read the same in other languages.
bool mayStayUntranslated(const QString &source)
{
    // Key names, the names of products and words the other languages write the same.
    static const QStringList same {
        QStringLiteral("Ctrl"),  QStringLiteral("CLUB"),        QStringLiteral("Club"),
        QStringLiteral("OBS"),   QStringLiteral("Stream Deck"), QStringLiteral("OK"),
        QStringLiteral("Sets"),  QStringLiteral("Set %1"),      QStringLiteral("Timeout"),
        QStringLiteral("1 set"), QStringLiteral("%1 sets"),     QStringLiteral("T"),
        QStringLiteral("VS"),    QStringLiteral("General"),     QStringLiteral("Original")};
    return same.contains(source);
}

} // namespace

class TestTranslations final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogueIsComplete_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : QString::fromUtf8(VELMORA_TS_FILES).split(u'|'))
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }

    void catalogueIsComplete()
    {
        QFETCH(QString, path);
        QString error;
        const Catalogue catalogue = readCatalogue(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty catalogue would pass the loop below without a single check.
        QVERIFY(!catalogue.isEmpty());

        QStringList problems;
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            const Entry &entry = it.value();
            if (entry.type == QLatin1String("unfinished"))
                problems.append(QStringLiteral("unfinished: ") + it.key());
            if (entry.translations.isEmpty()
                || std::any_of(entry.translations.cbegin(), entry.translations.cend(),
                               [](const QString &text) { return text.trimmed().isEmpty(); })) {
                problems.append(QStringLiteral("empty: ") + it.key());
                continue;
            }
            // Plural forms are checked one by one, so a form that drops "%n" is reported even when
            // another keeps it.
            for (const QString &translation : entry.translations) {
                if (translation == entry.source && !mayStayUntranslated(entry.source))
                    problems.append(QStringLiteral("left in Spanish: ") + it.key());
                if (placeholders(translation) != placeholders(entry.source))
                    problems.append(QStringLiteral("placeholders differ: ") + it.key());
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void catalogueMatchesTheSources_data() { catalogueIsComplete_data(); }

    // lupdate run over the sources as they are now, on a copy, must find nothing to add or drop.
    void catalogueMatchesTheSources()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        const QString copy = dir.filePath(QFileInfo(path).fileName());
        QVERIFY(QFile::copy(path, copy));
        // The copy takes over the permissions of the original, which may be read-only, while
        // lupdate has to rewrite it in place.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        QStringList arguments = QString::fromUtf8(VELMORA_LUPDATE_OPTIONS).split(u'|');
        arguments << QStringLiteral(VELMORA_SOURCE_DIR) << QStringLiteral("-ts") << copy;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(VELMORA_LUPDATE), arguments);
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        QString error;
        const Catalogue stored = readCatalogue(path, &error);
        // Messages that lupdate marks as vanished in the copy are skipped by readCatalogue, so
        // they count as absent here. One error string serves both reads because it is written only
        // on failure.
        const Catalogue current = readCatalogue(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList problems;
        // Only keys are compared, not translations. A source text that was reworded shows up
        // twice: the new one as missing, the old one as no longer in the sources.
        for (auto it = current.cbegin(); it != current.cend(); ++it) {
            if (!stored.contains(it.key()))
                problems.append(QStringLiteral("missing: ") + it.key());
        }
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (!current.contains(it.key()))
                problems.append(QStringLiteral("no longer in the sources: ") + it.key());
        }
        QVERIFY2(problems.isEmpty(),
                 qPrintable(problems.join(u'\n')
                            + QStringLiteral("\nRun: cmake --build <build> --target "
                                             "update_translations, then translate.")));
    }

    void cataloguesAreBuiltIntoTheProgram_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("en") << "en"
                            << "File";
        QTest::newRow("fr") << "fr"
                            << "Fichier";
        QTest::newRow("de") << "de"
                            << "Datei";
    }

    void cataloguesAreBuiltIntoTheProgram()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/velmora_") + language));
        // A message that is not found gives an empty string, so a catalogue that loads but lacks
        // the word fails here.
        QCOMPARE(translator.translate("AppCommands", "Archivo"), file);
    }
};

VELMORA_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
