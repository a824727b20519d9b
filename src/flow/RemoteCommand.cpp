#include "flow/RemoteCommand.h"

#include <QStringDecoder>

#include <array>

namespace {

constexpr std::array<const char *, 37> commandNames {
    "toggleSlides",
    "beginSet",
    "warmUp",
    "startWarmedMatch",
    "warmUpOrStart",
    "startQuickMatch",
    "resetQuickKeepNames",
    "resetQuickMatchAll",
    "dismissMatchFinished",
    "ackMatchFinished",
    "setRemoteModeNormal",
    "setRemoteModeReferee",
    "addPointLeft",
    "subtractPointLeft",
    "addPointRight",
    "subtractPointRight",
    "addMatchLeft",
    "subtractMatchLeft",
    "addMatchRight",
    "subtractMatchRight",
    "setFirstServiceLeft",
    "setFirstServiceRight",
    "changeService",
    "changeViews",
    "ackSetFinished",
    "confirmOrBeginSet",
    "timeoutLeft",
    "timeoutRight",
    "cancelTimeout",
    "yellowCardLeft",
    "yellowCardRight",
    "redCardLeft",
    "redCardRight",
    "resetScore",
    "resetSets",
    "clearCards",
    "cancelQuickMatch",
};

int hexDigit(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

// Percent-decoding that fails on a "%" not followed by two hexadecimal digits and on bytes that
// are not UTF-8, rather than guessing.
std::optional<QString> percentDecoded(QStringView text)
{
    if (!text.contains(u'%'))
        return text.toString();
    const QByteArray encoded = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded.at(i) != '%') {
            bytes.append(encoded.at(i));
            continue;
        }
        if (i + 2 >= encoded.size())
            return std::nullopt;
        const int high = hexDigit(encoded.at(i + 1));
        const int low = hexDigit(encoded.at(i + 2));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high * 16 + low));
        i += 2;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

} // namespace

RemoteCommand RemoteCommand::parse(const QString &target)
{
    RemoteCommand command;
    const QStringList pieces = target.split(u'?', Qt::SkipEmptyParts);
    if (!pieces.isEmpty())
        command.name = QString(pieces.first()).remove(u'/');

    const qsizetype question = target.indexOf(u'?');
    if (question < 0)
        return command;
    const QStringView query = QStringView(target).mid(question + 1);
    for (const QStringView piece : query.tokenize(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = piece.indexOf(u'=');
        if (equals <= 0 || equals == piece.size() - 1)
            continue;
        const QString key = piece.left(equals).toString();
        if (command.parameters.contains(key))
            continue;
        const QStringView raw = piece.mid(equals + 1);
        command.parameters.insert(key, percentDecoded(raw).value_or(raw.toString()));
    }
    return command;
}

std::optional<RemoteCommand::Kind> RemoteCommand::kind() const
{
    const qsizetype index = names().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return static_cast<Kind>(index);
}

const QStringList &RemoteCommand::names()
{
    static const QStringList list = [] {
        QStringList result;
        for (const char *commandName : commandNames)
            result.append(QString::fromLatin1(commandName));
        return result;
    }();
    return list;
}

QString RemoteCommand::nameOf(Kind kind)
{
    return names().at(static_cast<qsizetype>(kind));
}

bool RemoteCommand::isDeferred(Kind kind)
{
    switch (kind) {
    case Kind::ToggleSlides:
    case Kind::BeginSet:
    case Kind::WarmUp:
    case Kind::StartWarmedMatch:
    case Kind::WarmUpOrStart:
    case Kind::StartQuickMatch:
    case Kind::ResetQuickKeepNames:
    case Kind::ResetQuickMatchAll:
    case Kind::DismissMatchFinished:
    case Kind::AckMatchFinished:
    case Kind::ConfirmOrBeginSet:
    case Kind::CancelTimeout:
    case Kind::CancelQuickMatch:
        return true;
    default:
        return false;
    }
}
