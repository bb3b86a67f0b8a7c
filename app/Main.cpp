// morvane: the desktop program. One window, whose button converts one track.
#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "app/Version.h"
#include "app/Unit1.h"

namespace {

// Waits until the window is on the screen, saves what the screen shows of it
// into `fileName` and ends the program: a picture of the real window for
// anyone who checks its looks without a desktop at hand.
void SaveScreenshotOnceShown(QWidget& window, const QString& fileName) {
  auto* poll = new QTimer(&window);
  QObject::connect(poll, &QTimer::timeout, &window, [&window, fileName, poll,
                                                     askedForFocus = false]() mutable {
    if (!window.windowHandle()->isExposed()) {
      return;
    }
    // Without a window manager nobody hands the window the focus: ask for it
    // once, and take the picture on the next tick whether or not it came.
    if (!window.isActiveWindow() && !askedForFocus) {
      askedForFocus = true;
      window.activateWindow();
      return;
    }
    poll->stop();
    const QRect frame = window.frameGeometry();
    const QPixmap shot =
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (!shot.save(fileName, "PNG")) {
      std::fprintf(stderr, "morvane: cannot write %s\n", qPrintable(fileName));
      QCoreApplication::exit(1);
      return;
    }
    QCoreApplication::quit();
  });
  poll->start(200);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("morvane"));
  QApplication::setApplicationDisplayName(QStringLiteral("Converter"));
  QApplication::setApplicationVersion(QString::fromLatin1(morvane::kVersion));
  QGuiApplication::setDesktopFileName(QStringLiteral("morvane"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Converts Need for Speed II (SE) and Need for Speed 3 PlayStation tracks "
      "(.TRK with its .COL) into LightWave objects, one .lwo file per superblock."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      QStringLiteral("Show the window, save a PNG picture of it into <file> and exit."),
      QStringLiteral("file"));
  parser.addOption(screenshot);
  parser.process(app);

  TForm1 Form1;
  Form1.show();
  if (parser.isSet(screenshot)) {
    SaveScreenshotOnceShown(Form1, parser.value(screenshot));
  }
  return app.exec();
}
