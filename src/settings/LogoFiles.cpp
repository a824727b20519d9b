#include "settings/LogoFiles.h"

#include "app/ScoreboardModel.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/SerialPool.h"
#include "projector/ImageDecoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPointer>
#include <QThreadPool>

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
    if (const std::optional<FileWriteError> failure = AtomicFile::write(path, bytes))
        return failure->reason;
    return std::nullopt;
}

// The picture at the size the program keeps logos at: what the screens draw of it.
QImage shownLogo(const QImage &image)
{
    const int side = ScoreboardModel::longestLogoSide;
    const QSize shown = fittedImageSize(image.size(), QSize(side, side));
    if (shown == image.size())
        return image;
    return image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Decodes the picked file and writes it as a PNG at `destination`. Touches no model: it runs on a
// worker thread for the windows' imports.
LogoImportResult storeLogo(const QString &filePath, const QString &destination)
{
    const DecodedImage decoded = decodeImageFile(filePath);
    if (decoded.isNull())
        return {{}, errorText(decoded.error)};
    const std::optional<QByteArray> png = pngBytes(decoded.image);
    if (!png)
        return {{}, errorText(ImageDecodeError::Unreadable)};
    if (const std::optional<QString> failure = writeWhole(destination, *png))
        return {{}, failure};
    return {shownLogo(drawableImage(decoded.image)), std::nullopt};
}

// Gives the model the logo just stored, as the screens draw it.
void publish(LogoSlot slot, const QImage &image, ScoreboardModel &model)
{
    switch (slot) {
    case LogoSlot::LeftShield:
        model.setLeftLogo(image);
        break;
    case LogoSlot::RightShield:
        model.setRightLogo(image);
        break;
    case LogoSlot::EventLogo:
        model.setEventLogo(image);
        break;
    }
}

// One thread, so that the logo files are written in the order the imports were asked for.
QThreadPool &logoWriter()
{
    static QThreadPool *const pool = makeSerialPool();
    return *pool;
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

LogoImportResult importLogo(const QString &filePath, LogoSlot slot, ScoreboardModel &model)
{
    const LogoImportResult result = storeLogo(filePath, logoFileURL(slot));
    if (result.ok())
        publish(slot, result.image, model);
    return result;
}

void importLogoInBackground(const QString &filePath, LogoSlot slot, ScoreboardModel &model,
                            QObject *context, std::function<void(const LogoImportResult &)> done)
{
    QPointer<ScoreboardModel> target(&model);
    QPointer<QObject> caller(context);
    logoWriter().start([filePath, slot, destination = logoFileURL(slot), target, caller, done] {
        lowerWorkerPriority();
        LogoImportResult result = storeLogo(filePath, destination);
        // Delivered through the application, which outlives every model and window.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [slot, target, caller, done, result = std::move(result)] {
                // The picture the file now holds, as the screens draw it: read back here, a
                // large one would cost the GUI thread what the worker just spared it.
                if (result.ok() && target)
                    publish(slot, result.image, *target);
                if (caller && done)
                    done(result);
            },
            Qt::QueuedConnection);
    });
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
