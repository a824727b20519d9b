#pragma once

#include <QByteArray>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The document as a JSON object; a document that is not one is reported and reads as empty.
inline QJsonObject parsedObject(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning().noquote() << "not a JSON object:" << error.errorString() << text;
    return document.object();
}

// Every member of `expected` is in `document` with the same value; each difference is reported.
inline bool hasMembers(const QJsonObject &document, const QJsonObject &expected)
{
    bool same = true;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (document.value(it.key()) != it.value()) {
            qWarning().noquote()
                << it.key() << "is"
                << QJsonDocument(QJsonArray {document.value(it.key())})
                       .toJson(QJsonDocument::Compact)
                << "expected"
                << QJsonDocument(QJsonArray {it.value()}).toJson(QJsonDocument::Compact);
            same = false;
        }
    }
    return same;
}
