#include "settings/LogoFiles.h"

#include "app/ScoreboardModel.h"
#include "engine/DataFolder.h"
#include "projector/ImageDecoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

namespace {

QString errorText(ImageDecodeError error)
{
    return error == ImageDecodeError::TooLarge
        ? QCoreApplication::translate("LogoFiles", "La imagen es demasiado grande para abrirla.")
        : QCoreApplication::translate("LogoFiles",
                                      "El archivo no es una imagen que se pueda abrir.");
}

std::optional<QByteArray> pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}

// The whole file or nothing: the earlier logo stays until the new one is complete on disk.
std::optional<QString> writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

QString logosFolderURL()
{
    const QString folder = DataFolder::appDataFolder() + QStringLiteral("/logos");
    QDir().mkpath(folder);
    return folder;
}

QString logoFileURL(LogoSlot slot)
{
    switch (slot) {
    case LogoSlot::LeftShield:
        return logosFolderURL() + QStringLiteral("/leftTeamLogo.png");
    case LogoSlot::RightShield:
        return logosFolderURL() + QStringLiteral("/rightTeamLogo.png");
    case LogoSlot::EventLogo:
        break;
    }
    return logosFolderURL() + QStringLiteral("/eventLogo.png");
}

QString eventLogoURL()
{
    return logoFileURL(LogoSlot::EventLogo);
}

QImage loadLogo(LogoSlot slot)
{
    return decodeImageFile(logoFileURL(slot)).image;
}

LogoImportResult importLogo(const QString &filePath, LogoSlot slot, ScoreboardModel &model)
{
    const DecodedImage decoded = decodeImageFile(filePath);
    if (decoded.isNull())
        return {{}, errorText(decoded.error)};
    const std::optional<QByteArray> png = pngBytes(decoded.image);
    if (!png)
        return {{}, errorText(ImageDecodeError::Unreadable)};
    if (const std::optional<QString> failure = writeWhole(logoFileURL(slot), *png))
        return {{}, failure};
    model.reloadLogos();
    return {decoded.image, std::nullopt};
}

void removeLogo(LogoSlot slot, ScoreboardModel &model)
{
    QFile::remove(logoFileURL(slot));
    model.reloadLogos();
}

LogoImportResult importShield(const QString &filePath, bool left, ScoreboardModel &model)
{
    return importLogo(filePath, left ? LogoSlot::LeftShield : LogoSlot::RightShield, model);
}

void removeShield(bool left, ScoreboardModel &model)
{
    removeLogo(left ? LogoSlot::LeftShield : LogoSlot::RightShield, model);
}

LogoImportResult importEventLogo(const QString &filePath, ScoreboardModel &model)
{
    return importLogo(filePath, LogoSlot::EventLogo, model);
}

void removeEventLogo(ScoreboardModel &model)
{
    removeLogo(LogoSlot::EventLogo, model);
}
