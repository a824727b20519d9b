#pragma once

#include "StateHookServer.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class PanelFlow;
class RemoteAccessCode;
class ShiftedClock;
class ScoreboardModel;
class UserDefaults;

// The program without its windows, for the browser tests of the web pages: the model on a
// settings store of its own, the match flow with its engine and local server on a free port, and
// the state hook that puts them into the situations the scenarios name. The hook writes the
// model, the engine's session and the panel's state the way the program's own operations leave
// them, then reads the real documents back and refuses a request they do not reflect.
class WebHost final : public QObject
{
    Q_OBJECT

public:
    // `port` 0 takes a free one.
    WebHost(QString settingsFile, QStringList slideSources, quint16 port = 0,
            QObject *parent = nullptr);
    ~WebHost() override;

    // Builds a fresh program and starts its server; false when the server does not listen.
    bool start();

    QString baseUrl() const;
    // The code the program drew at launch.
    QString accessCode() const;

    // One POST of the state hook: a JSON object of the keys below, applied in a fixed order.
    StateHookServer::Answer handleHook(const QByteArray &body);

private:
    void build();
    void tearDown();
    void apply(const QJsonObject &values);
    void applyCode(const QString &code);
    void applyEncounter(const QJsonObject &values);
    void applyMatch(const QJsonObject &values);
    void applyInterlude(const QJsonObject &values);
    void verify(const QJsonObject &values) const;

    QString m_settingsFile;
    QStringList m_slideSources;
    QStringList m_slideNames;
    quint16 m_port = 0;
    // The access codes' clock: "__codeClockMs" moves it on, so a lockout's 30 s pass at once.
    std::unique_ptr<ShiftedClock> m_codeClock;
    // The code drawn at launch, and the one the server checks now.
    std::unique_ptr<RemoteAccessCode> m_launchCode;
    RemoteAccessCode *m_code;
    // Codes drawn for "__code", kept while the server may still point at them.
    std::vector<std::unique_ptr<RemoteAccessCode>> m_otherCodes;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<ScoreboardModel> m_model;
    std::unique_ptr<PanelFlow> m_flow;
};
