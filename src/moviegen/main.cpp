// moviegen OUTPUT_DIR: draws the two movies of the information mode and writes
// them as Versokalmin.swf and Stop.swf into OUTPUT_DIR. The files are animated
// GIF; the player recognises them by their content, not by their name.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "moviegen/movies.h"

int main(int argc, char* argv[]) {
  // Drawing text needs a running application, but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() != 2) {
    err << "usage: moviegen OUTPUT_DIR\n";
    return 2;
  }
  const QDir out(args[1]);
  const struct {
    const char* name;
    moviegen::Animation (*draw)();
  } movies[] = {{"Versokalmin.swf", moviegen::titleMovie}, {"Stop.swf", moviegen::stillMovie}};
  for (const auto& movie : movies) {
    const QString path = out.filePath(QString::fromLatin1(movie.name));
    if (const QString error = moviegen::writeAnimatedGif(path, movie.draw()); !error.isEmpty()) {
      err << "moviegen: " << path << ": " << error << "\n";
      return 1;
    }
  }
  return 0;
}
