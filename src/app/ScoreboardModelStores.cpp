// The model's stores of design material: slide images, the projector designs' backgrounds and
// colour overrides, and the team shields.

#include "app/ScoreboardModel.h"

#include "app/HexColor.h"
#include "app/UserDefaults.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/FileBytes.h"
#include "engine/SerialPool.h"
#include "engine/StrictJson.h"
#include "projector/ImageCache.h"
#include "projector/ImageDecoding.h"
#include "projector/PictureFill.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QPointer>
#include <QThreadPool>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 largestReencodedPixels = 60'000'000;
constexpr int longestSlideSide = 2560;
// Thumbnails are decoded at twice the height they are shown at, sharp on a high-density screen.
constexpr double thumbnailPixelsPerPoint = 2.0;
constexpr int anyWidth = 1 << 20;

QString dataSubfolder(const QString &name)
{
    return DataFolder::appDataFolder() + QLatin1Char('/') + name;
}

// Names handed in are file names inside a store folder, never paths that could leave it.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

struct SlideData
{
    QByteArray bytes;
    QString extension;
};

// Kept formats are stored as picked. Others become a PNG with the orientation applied and the
// long side at most 2560 pixels; one that cannot be measured, is too large to decode safely or
// fails on the way is stored as picked too.
SlideData prepareSlideData(const QByteArray &bytes, const QString &extension)
{
    const auto &kept = ScoreboardModel::slideKeptExtensions;
    const bool keep = std::any_of(kept.begin(), kept.end(), [&extension](const char *candidate) {
        return extension == QLatin1String(candidate);
    });
    if (keep)
        return {bytes, extension};

    QByteArray source = bytes;
    QBuffer buffer(&source);
    if (!buffer.open(QIODevice::ReadOnly))
        return {bytes, extension};
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() < 1 || size.height() < 1)
        return {bytes, extension};
    if (qint64(size.width()) * qint64(size.height()) > largestReencodedPixels)
        return {bytes, extension};

    // Decoded straight at the stored size: a full decode of a large photo is more than Qt
    // allows in memory.
    const int longest = std::min(std::max(size.width(), size.height()), longestSlideSide);
    const QImage image = decodeImageData(bytes, QSize(longest, longest)).image;
    if (image.isNull())
        return {bytes, extension};

    QByteArray png;
    QBuffer output(&png);
    if (!output.open(QIODevice::WriteOnly))
        return {bytes, extension};
    QImageWriter writer(&output, "png");
    if (!writer.write(image))
        return {bytes, extension};
    return {png, QStringLiteral("png")};
}

bool isShowableSlide(const QByteArray &bytes)
{
    return !decodeImageData(bytes, QSize(longestSlideSide, longestSlideSide)).isNull();
}

QSize backgroundBound()
{
    return {ScoreboardModel::longestBackgroundSide, ScoreboardModel::longestBackgroundSide};
}

QString backgroundFilePath(const QString &key)
{
    return dataSubfolder(QStringLiteral("backgrounds")) + QStringLiteral("/tv-") + key
        + QStringLiteral(".png");
}

} // namespace

// Slides

QString ScoreboardModel::slidesFolderURL()
{
    const QString folder = dataSubfolder(QStringLiteral("slides"));
    QDir().mkpath(folder);
    return folder;
}

bool ScoreboardModel::isImageFile(const QString &filePath)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return false;
    if (type.name().startsWith(QLatin1String("image/")))
        return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.begin(), ancestors.end(), [](const QString &name) {
        return name.startsWith(QLatin1String("image/"));
    });
}

namespace {

// Runs `work` on a worker thread, then `apply` with its result on the GUI thread, unless the
// model is gone by then. The result travels through the application object, which outlives
// every model: a model deleted while its worker runs is never touched by it.
template<typename Work, typename Apply>
void runOffTheGuiThread(ScoreboardModel *model, Work work, Apply apply)
{
    QPointer<ScoreboardModel> self(model);
    QThreadPool::globalInstance()->start([self, work, apply] {
        lowerWorkerPriority();
        auto result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, apply, result] {
                if (self)
                    apply(result);
            },
            Qt::QueuedConnection);
    });
}

// Reads, checks, re-encodes and writes the picked files into the "slides" folder at `folder`.
// Touches no model state: it runs on a worker thread for the GUI's imports.
ScoreboardModel::SlideImport storeSlides(const QStringList &filePaths, const QString &folder,
                                         QStringList *names)
{
    ScoreboardModel::SlideImport result;
    for (const QString &path : filePaths) {
        // Refused from the header, before reading the file: a huge picture costs nothing.
        const ImageHeader header
            = ScoreboardModel::isImageFile(path) ? readImageHeader(path) : ImageHeader {};
        if (header.error == ImageDecodeError::TooLarge)
            result.tooLarge.append(path);
        const auto bytes
            = header.error == ImageDecodeError::None ? readWholeFile(path) : std::nullopt;
        // A slide must show somewhere: bytes that no reader here decodes (a broken file, a
        // format without a decoder) are left out rather than kept as a slide that shows nothing.
        if (!bytes || !isShowableSlide(*bytes)) {
            result.notAdded.append(path);
            continue;
        }
        const SlideData slide = prepareSlideData(*bytes, QFileInfo(path).suffix().toLower());
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
            + QLatin1Char('.') + slide.extension;
        // A slide that could not be stored is left out; the monitor tells the panel why.
        const auto failure = AtomicFile::write(folder + QLatin1Char('/') + name, slide.bytes);
        if (failure) {
            result.notAdded.append(path);
            continue;
        }
        names->append(name);
    }
    result.added = int(names->size());
    return result;
}

} // namespace

int ScoreboardModel::importSlides(const QStringList &filePaths, QStringList *notAdded)
{
    QStringList added;
    const SlideImport result = storeSlides(filePaths, slidesFolderURL(), &added);
    if (notAdded)
        notAdded->append(result.notAdded);
    if (added.isEmpty())
        return 0;
    setSlideFiles(m_slideFiles + added);
    return static_cast<int>(added.size());
}

void ScoreboardModel::importSlidesInBackground(const QStringList &filePaths, QObject *context,
                                               std::function<void(const SlideImport &)> done)
{
    struct Stored
    {
        SlideImport result;
        QStringList added;
    };
    QPointer<QObject> caller(context);
    runOffTheGuiThread(
        this,
        [filePaths, folder = slidesFolderURL()] {
            Stored stored;
            stored.result = storeSlides(filePaths, folder, &stored.added);
            return stored;
        },
        [this, caller, done](const Stored &stored) {
            if (!stored.added.isEmpty())
                setSlideFiles(m_slideFiles + stored.added);
            if (caller && done)
                done(stored.result);
        });
}

void ScoreboardModel::removeSlides(const QSet<QString> &names)
{
    const QString folder = slidesFolderURL();
    for (const QString &name : names) {
        if (isPlainFileName(name))
            QFile::remove(folder + QLatin1Char('/') + name);
    }
    QStringList kept;
    for (const QString &name : std::as_const(m_slideFiles)) {
        if (!names.contains(name))
            kept.append(name);
    }
    setSlideFiles(kept);
}

QImage ScoreboardModel::loadSlideImage(const QString &name, double height)
{
    if (!isPlainFileName(name))
        return {};
    const QString path = slidesFolderURL() + QLatin1Char('/') + name;
    if (height <= 0.0)
        return drawableImage(decodeImageFile(path).image);
    const int pixelHeight = std::max(1, int(std::ceil(height * thumbnailPixelsPerPoint)));
    QImage image = drawableImage(decodeImageFile(path, QSize(anyWidth, pixelHeight)).image);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(std::max(1, image.height()) / height);
    return image;
}

// Design overrides and backgrounds

TVThemeCustomization ScoreboardModel::builtInCustomization(TVLayoutMode design)
{
    const auto make
        = [](const char *background, const char *name, const char *points, const char *sets,
             const char *match, const char *accent, const char *accent2) {
              return TVThemeCustomization {
                  ProjectorBackgroundMode::Original, QString::fromLatin1(background),
                  QString::fromLatin1(name),         QString::fromLatin1(points),
                  QString::fromLatin1(sets),         QString::fromLatin1(match),
                  QString::fromLatin1(accent),       QString::fromLatin1(accent2)};
          };
    switch (design) {
    case TVLayoutMode::Preset1:
        return make("#0A5BD8", "#FFFFFF", "#FFFFFF", "#3BE06A", "#FFFFFF", "#1ED24B", "#07110A");
    case TVLayoutMode::Preset2:
        return make("#0B0C10", "#FFFFFF", "#F2F4F8", "#FFFFFF", "#FFFFFF", "#3A7BFF", "#FF3B4E");
    case TVLayoutMode::Preset3:
        return make("#05060C", "#FFFFFF", "#FFFFFF", "#3BE06A", "#FFFFFF", "#3A86FF", "#FF2E63");
    case TVLayoutMode::Preset4:
        return make("#0A2FD6", "#FFFFFF", "#FFFFFF", "#3BE06A", "#FFFFFF", "#FFFFFF", "#041257");
    }
    return {};
}

TVThemeCustomization ScoreboardModel::themeCustomization(TVLayoutMode design) const
{
    return m_tvCustomizations.value(rawValue(design), builtInCustomization(design));
}

void ScoreboardModel::saveCustomizations()
{
    strictjson::Json json = strictjson::Json::object();
    for (auto it = m_tvCustomizations.cbegin(); it != m_tvCustomizations.cend(); ++it)
        json[it.key().toStdString()] = it.value().toJson();
    const QJsonDocument document = QJsonDocument::fromJson(strictjson::dump(json));
    if (!document.isObject())
        return;
    writeSetting(QStringLiteral("tvCustomizations"), document.object());
}

void ScoreboardModel::storeCustomization(TVLayoutMode design,
                                         const TVThemeCustomization &customization)
{
    TVCustomizationMap customizations = m_tvCustomizations;
    customizations.insert(rawValue(design), customization);
    setTvCustomizations(customizations);
    saveCustomizations();
}

void ScoreboardModel::setThemeColor(TVLayoutMode design, QString TVThemeCustomization::*field,
                                    const QColor &color)
{
    const std::optional<QString> hex = hexString(color);
    if (!hex)
        return;
    TVThemeCustomization customization = themeCustomization(design);
    customization.*field = *hex;
    storeCustomization(design, customization);
}

void ScoreboardModel::setThemeBackgroundMode(TVLayoutMode design, ProjectorBackgroundMode mode)
{
    TVThemeCustomization customization = themeCustomization(design);
    customization.backgroundMode = mode;
    storeCustomization(design, customization);
}

void ScoreboardModel::resetThemeCustomization(TVLayoutMode design)
{
    TVCustomizationMap customizations = m_tvCustomizations;
    customizations.remove(rawValue(design));
    setTvCustomizations(customizations);
    saveCustomizations();
}

void ScoreboardModel::cacheBackground(const QString &key, const QImage &image)
{
    m_tvBackgroundImages.insert(key, image);
    Q_EMIT tvBackgroundImagesChanged();
}

QImage ScoreboardModel::backgroundImage(TVLayoutMode design)
{
    const QString key = rawValue(design);
    if (const auto cached = m_tvBackgroundImages.constFind(key);
        cached != m_tvBackgroundImages.cend()) {
        return *cached;
    }
    if (m_missingBackgrounds.contains(key) || m_loadingBackgrounds.contains(key))
        return {};
    const QString path = backgroundFilePath(key);
    if (!QFileInfo::exists(path)) {
        m_missingBackgrounds.insert(key);
        return {};
    }
    // Decoded, and scaled for the screens, on a worker thread: a large picture would stop every
    // screen and the server.
    m_loadingBackgrounds.insert(key, m_backgroundImports);
    struct Loaded
    {
        QImage image;
        QList<PictureFill::Scaled> scaled;
    };
    runOffTheGuiThread(
        this,
        [path] {
            Loaded loaded;
            loaded.image = drawableImage(decodeImageFile(path, backgroundBound()).image);
            loaded.scaled = PictureFill::prepare(loaded.image);
            return loaded;
        },
        [this, key](const Loaded &loaded) {
            const auto loading = m_loadingBackgrounds.constFind(key);
            if (loading == m_loadingBackgrounds.cend())
                return;
            const bool superseded = *loading != m_backgroundImports;
            m_loadingBackgrounds.erase(loading);
            // A background imported in between is newer and is kept.
            if (superseded || m_tvBackgroundImages.contains(key))
                return;
            if (loaded.image.isNull()) {
                m_missingBackgrounds.insert(key);
            } else {
                PictureFill::keep(loaded.image, loaded.scaled);
                cacheBackground(key, loaded.image);
            }
        });
    return {};
}

namespace {

struct PreparedBackground
{
    QImage image;
    // The picture scaled for the areas backgrounds show in, when it was read off the GUI thread.
    QList<PictureFill::Scaled> scaled;
    ImageDecodeError error = ImageDecodeError::Unreadable;
};

// Reads and decodes the picked file and writes its bytes as the background file at
// `destination`. Touches no model state: it runs on a worker thread for the GUI's imports.
PreparedBackground storeBackground(const QString &filePath, const QString &destination)
{
    PreparedBackground result;
    const ImageHeader header = readImageHeader(filePath);
    if (header.error != ImageDecodeError::None) {
        result.error = header.error;
        return result;
    }
    const auto bytes = readWholeFile(filePath);
    if (!bytes)
        return result;
    const DecodedImage decoded = decodeImageData(*bytes, backgroundBound());
    if (decoded.isNull()) {
        result.error = decoded.error;
        return result;
    }
    QDir().mkpath(QFileInfo(destination).path());
    if (AtomicFile::write(destination, *bytes))
        return result;
    result.image = drawableImage(decoded.image);
    result.error = ImageDecodeError::None;
    return result;
}

} // namespace

void ScoreboardModel::applyBackgroundImport(TVLayoutMode design, const QImage &image)
{
    const QString key = rawValue(design);
    ++m_backgroundImports;
    cacheBackground(key, image);
    m_missingBackgrounds.remove(key);
    setThemeBackgroundMode(design, ProjectorBackgroundMode::Image);
}

bool ScoreboardModel::importBackgroundImage(const QString &filePath, TVLayoutMode design)
{
    const PreparedBackground prepared
        = storeBackground(filePath, backgroundFilePath(rawValue(design)));
    if (prepared.image.isNull())
        return false;
    applyBackgroundImport(design, prepared.image);
    return true;
}

void ScoreboardModel::importBackgroundImageInBackground(const QString &filePath,
                                                        TVLayoutMode design, QObject *context,
                                                        std::function<void(ImageDecodeError)> done)
{
    QPointer<QObject> caller(context);
    runOffTheGuiThread(
        this,
        [filePath, destination = backgroundFilePath(rawValue(design))] {
            PreparedBackground prepared = storeBackground(filePath, destination);
            prepared.scaled = PictureFill::prepare(prepared.image);
            return prepared;
        },
        [this, design, caller, done](const PreparedBackground &prepared) {
            if (!prepared.image.isNull()) {
                PictureFill::keep(prepared.image, prepared.scaled);
                applyBackgroundImport(design, prepared.image);
            }
            if (caller && done)
                done(prepared.error);
        });
}

// Shields

void ScoreboardModel::reloadLogos()
{
    const QString folder = dataSubfolder(QStringLiteral("logos")) + QLatin1Char('/');
    m_loadingLogos.insert(folder + QStringLiteral("leftTeamLogo.png"),
                          &ScoreboardModel::setLeftLogo);
    m_loadingLogos.insert(folder + QStringLiteral("rightTeamLogo.png"),
                          &ScoreboardModel::setRightLogo);
    m_loadingLogos.insert(folder + QStringLiteral("eventLogo.png"), &ScoreboardModel::setEventLogo);
    if (!m_watchesLogoDecodes) {
        m_watchesLogoDecodes = true;
        connect(&sharedImageCache(), &ImageCache::imageReady, this, [this](const QString &path) {
            if (m_loadingLogos.contains(path))
                takeLogo(path);
        });
    }
    for (const QString &path : m_loadingLogos.keys())
        takeLogo(path);
}

void ScoreboardModel::takeLogo(const QString &path)
{
    // Decoded on a worker thread, at the size the screens draw it: a club's shield may be a
    // picture of thousands of pixels, and the server shares this thread.
    const ImageCache::Lookup found
        = sharedImageCache().request(path, QSize(longestLogoSide, longestLogoSide));
    if (found.state == ImageCache::State::Pending)
        return;
    const auto set = m_loadingLogos.take(path);
    (this->*set)(found.image);
}
