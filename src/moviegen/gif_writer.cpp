#include "moviegen/gif_writer.h"

#include <gif_lib.h>

#include <QByteArray>
#include <QRect>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <vector>

#include "moviegen/palette.h"

namespace moviegen {
namespace {

constexpr int kTransparentIndex = 255;

using IndexedFrame = std::vector<GifByteType>;

// One GIF image: the changed rectangle of a frame and how long it stays.
struct Patch {
  QRect rect;
  IndexedFrame pixels;  // rect.width() * rect.height(), row by row
  bool transparent;
  int delayCs;
};

IndexedFrame indexFrame(const QImage& frame, PaletteMapper& mapper) {
  const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
  IndexedFrame indexed(static_cast<std::size_t>(rgb.width()) * rgb.height());
  std::size_t i = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) indexed[i++] = static_cast<GifByteType>(mapper.indexAt(x, y, line[x]));
  }
  return indexed;
}

QRect changedRect(const IndexedFrame& before, const IndexedFrame& after, int width, int height) {
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      if (before[i] == after[i]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

Patch cut(const IndexedFrame* before, const IndexedFrame& after, QRect rect, int width, int delayCs) {
  Patch patch{rect, {}, before != nullptr, delayCs};
  patch.pixels.reserve(static_cast<std::size_t>(rect.width()) * rect.height());
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      const bool same = before && (*before)[i] == after[i];
      patch.pixels.push_back(same ? kTransparentIndex : after[i]);
    }
  return patch;
}

std::vector<Patch> patchesOf(const Animation& animation, PaletteMapper& mapper) {
  const int width = animation.frames.front().width();
  const int height = animation.frames.front().height();
  const int delayCs = std::max(1, (animation.frameDelayMs + 5) / 10);
  std::vector<Patch> patches;
  IndexedFrame shown;
  for (const QImage& frame : animation.frames) {
    IndexedFrame indexed = indexFrame(frame, mapper);
    if (patches.empty()) {
      patches.push_back(cut(nullptr, indexed, QRect(0, 0, width, height), width, delayCs));
    } else {
      const QRect changed = changedRect(shown, indexed, width, height);
      if (changed.isEmpty())
        patches.back().delayCs += delayCs;
      else
        patches.push_back(cut(&shown, indexed, changed, width, delayCs));
    }
    shown = std::move(indexed);
  }
  return patches;
}

int appendToArray(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

QString gifError(const char* step, int code) {
  return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromUtf8(GifErrorString(code)));
}

QString encode(const Animation& animation, const QList<QRgb>& palette, const std::vector<Patch>& patches,
               QByteArray& out) {
  std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
  for (int i = 0; i < palette.size(); ++i)
    colours[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(palette[i])),
                                            static_cast<GifByteType>(qGreen(palette[i])),
                                            static_cast<GifByteType>(qBlue(palette[i]))};
  const std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(256, colours.data()));

  int error = 0;
  GifFileType* gif = EGifOpen(&out, appendToArray, &error);
  if (!gif) return gifError("open", error);
  EGifSetGifVersion(gif, true);
  const QSize size = animation.frames.front().size();
  bool ok = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map.get()) == GIF_OK;
  if (ok && animation.loopForever) {
    static const GifByteType kNetscape[] = "NETSCAPE2.0";
    static const GifByteType kForever[] = {1, 0, 0};
    ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, kNetscape) == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, kForever) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
  }
  for (const Patch& patch : patches) {
    if (!ok) break;
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, patch.delayCs,
                                       patch.transparent ? kTransparentIndex : NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const auto extensionLength = static_cast<int>(EGifGCBToExtension(&control, extension));
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, extensionLength, extension) == GIF_OK &&
         EGifPutImageDesc(gif, patch.rect.x(), patch.rect.y(), patch.rect.width(), patch.rect.height(), false,
                          nullptr) == GIF_OK;
    auto* row = const_cast<GifByteType*>(patch.pixels.data());
    for (int y = 0; ok && y < patch.rect.height(); ++y, row += patch.rect.width())
      ok = EGifPutLine(gif, row, patch.rect.width()) == GIF_OK;
  }
  const int writeError = ok ? 0 : gif->Error;
  if (EGifCloseFile(gif, &error) != GIF_OK && ok) return gifError("close", error);
  return ok ? QString() : gifError("write", writeError);
}

}  // namespace

QString writeAnimatedGif(const QString& path, const Animation& animation) {
  if (animation.frames.isEmpty()) return QStringLiteral("no frames");
  for (const QImage& frame : animation.frames)
    if (frame.size() != animation.frames.front().size()) return QStringLiteral("frames differ in size");

  const Palette palette = buildPalette(animation.frames, kTransparentIndex);
  PaletteMapper mapper(palette);
  const std::vector<Patch> patches = patchesOf(animation, mapper);
  QByteArray data;
  if (QString error = encode(animation, palette.colours, patches, data); !error.isEmpty()) return error;

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
    return file.errorString();
  return {};
}

}  // namespace moviegen
