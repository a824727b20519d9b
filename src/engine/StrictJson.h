#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>

// Strict reading of stored JSON documents: every required member must be present with a value of
// its type; a missing key, a null, another type or an integer out of range fails the whole
// document. Unknown keys and key order are ignored. Readers throw JsonReadError internally and
// the record's fromJson turns it into an empty optional, so nothing is ever read partly.
namespace strictjson {

using Json = nlohmann::ordered_json;

class JsonReadError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const char *what);

// Parses UTF-8 bytes; throws JsonReadError on any syntax error or empty input.
Json parse(const QByteArray &bytes);

// Compact UTF-8 text, keys in insertion order.
QByteArray dump(const Json &json);

const Json &requireObject(const Json &value);
const Json &member(const Json &object, const char *key);
bool isAbsent(const Json &object, const char *key);

int64_t toInt(const Json &value);
bool toBool(const Json &value);
QString toText(const Json &value);
double toDouble(const Json &value);

int64_t readInt(const Json &object, const char *key);
bool readBool(const Json &object, const char *key);
QString readText(const Json &object, const char *key);
QStringList readTextList(const Json &object, const char *key);

template<typename T, typename ReadElement>
QList<T> readList(const Json &object, const char *key, ReadElement readElement)
{
    const Json &array = member(object, key);
    if (!array.is_array())
        fail("expected an array");
    QList<T> result;
    result.reserve(static_cast<qsizetype>(array.size()));
    for (const Json &element : array)
        result.append(readElement(element));
    return result;
}

// An optional member: missing or null gives nothing; a present value must read.
template<typename ReadValue>
auto readOptional(const Json &object, const char *key, ReadValue readValue)
    -> std::optional<decltype(readValue(object))>
{
    if (isAbsent(object, key))
        return std::nullopt;
    return readValue(object.at(key));
}

// Reads a whole document with `read`, giving nothing on any failure.
template<typename T, typename Read>
std::optional<T> readDocument(const QByteArray &bytes, Read read)
{
    try {
        return read(parse(bytes));
    } catch (const JsonReadError &) {
        return std::nullopt;
    } catch (const nlohmann::json::exception &) {
        return std::nullopt;
    }
}

Json fromText(const QString &text);
Json fromTextList(const QStringList &list);

} // namespace strictjson
