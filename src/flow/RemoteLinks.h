#pragma once

#include <QList>
#include <QString>

// One usable IPv4 address of this computer: the interface's display name and the dotted address.
struct LocalAddress
{
    QString nombre;
    QString ip;

    bool operator==(const LocalAddress &) const = default;
};

// One link to a phone remote page: the label shown to the operator and the full address, with the
// access code in it.
struct MobileAddress
{
    QString nombre;
    QString url;

    bool operator==(const MobileAddress &) const = default;
};
