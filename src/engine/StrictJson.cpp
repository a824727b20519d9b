#include "engine/StrictJson.h"

#include <cmath>
#include <limits>

namespace strictjson {

void fail(const char *what)
{
    throw JsonReadError(what);
}

Json parse(const QByteArray &bytes)
{
    try {
        return Json::parse(bytes.constBegin(), bytes.constEnd());
    } catch (const nlohmann::json::exception &e) {
        throw JsonReadError(e.what());
    }
}

QByteArray dump(const Json &json)
{
    const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

const Json &requireObject(const Json &value)
{
    if (!value.is_object())
        fail("expected an object");
    return value;
}

const Json &member(const Json &object, const char *key)
{
    requireObject(object);
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        fail("missing member");
    return *it;
}

bool isAbsent(const Json &object, const char *key)
{
    requireObject(object);
    const auto it = object.find(key);
    return it == object.end() || it->is_null();
}

int64_t toInt(const Json &value)
{
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<int64_t>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<uint64_t>();
        if (unsignedValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            fail("integer out of range");
        return static_cast<int64_t>(unsignedValue);
    }
    if (value.is_number_float()) {
        // A number written with a fraction part is accepted only when it is a whole number that
        // fits, as the platform decoders do.
        const double number = value.get<double>();
        if (std::isfinite(number) && std::trunc(number) == number && number >= -0x1p63
            && number < 0x1p63) {
            return static_cast<int64_t>(number);
        }
        fail("not an integer");
    }
    fail("expected an integer");
}

bool toBool(const Json &value)
{
    if (!value.is_boolean())
        fail("expected a Boolean");
    return value.get<bool>();
}

QString toText(const Json &value)
{
    if (!value.is_string())
        fail("expected a string");
    const auto &text = value.get_ref<const std::string &>();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

double toDouble(const Json &value)
{
    if (!value.is_number())
        fail("expected a number");
    return value.get<double>();
}

int64_t readInt(const Json &object, const char *key)
{
    return toInt(member(object, key));
}
bool readBool(const Json &object, const char *key)
{
    return toBool(member(object, key));
}
QString readText(const Json &object, const char *key)
{
    return toText(member(object, key));
}

QStringList readTextList(const Json &object, const char *key)
{
    return readList<QString>(object, key, [](const Json &element) { return toText(element); });
}

Json fromText(const QString &text)
{
    return text.toStdString();
}

Json fromTextList(const QStringList &list)
{
    Json array = Json::array();
    for (const QString &text : list)
        array.push_back(text.toStdString());
    return array;
}

} // namespace strictjson
