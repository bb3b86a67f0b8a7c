// The main window, with the file dialog and the error box replaced by test
// doubles, on Qt's offscreen platform.
#include <QCheckBox>
#include <QUrl>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/ConvertTrack.h"
#include "app/Unit1.h"
#include "composer/TrackComposer.h"
#include "gltf/GlbOutput.h"
#include "lwo/LwoOutput.h"
#include "support/KeepForValidation.h"
#include "support/TempDir.h"

namespace {

namespace composer = morvane::composer;

// Keeps the path in its native form, the one in which a test looks for it inside an error message.
QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// A window whose dialog answers `Answer` and whose error box records the
// messages it would show.
struct Window {
  // Empty stands for a cancelled dialog, which is also the state a new Window starts in.
  std::optional<QString> Answer;
  int DialogsShown = 0;
  QStringList Errors;
  QList<QUrl> Opened;
  // Declared last, so the members that the callbacks use exist before the form does and outlive
  // it. The callbacks hold `this`, so a Window has to stay where it was constructed.
  TForm1 Form1{[this] {
                 ++DialogsShown;
                 return Answer;
               },
               [this](const QString& message) { Errors << message; },
               [this](const QUrl& url) { Opened << url; }};

  Window() {
    Form1.show();
    // Keyboard focus needs an active window; tests that depend on it also wait until the
    // activation has happened.
    Form1.activateWindow();
  }

  // The click is handled before this returns, conversion included, so a test can compare the log
  // and the errors on the next line.
  void ClickButton1() { QTest::mouseClick(Form1.Button1, Qt::LeftButton); }

  // Checks `box`, then converts `trk` through the button without an error.
  void ConvertChecked(QCheckBox* box, const std::filesystem::path& trk) {
    QTest::mouseClick(box, Qt::LeftButton);
    // A failing check in a helper returns from the helper only; the calling test goes on with its
    // next line.
    QVERIFY(box->isChecked());
    // Has to be set before the click, because the dialog callback returns it while the click is
    // being handled.
    Answer = PathText(trk);
    ClickButton1();
    QCOMPARE(Errors, QStringList{});
  }
  // An empty log would give a list with one empty string, not an empty list.
  QStringList Log() const { return Form1.Memo1->toPlainText().split(QLatin1Char('\n')); }
};

// The lines that the core logs for a track, to compare the window's log with.
QStringList ConversionLog(const std::filesystem::path& trk) {
  QStringList lines;
  // A real conversion, which writes its output files as well as logging. An exception passes
  // through to the caller, and ConversionError relies on that.
  morvane::ConvertTrack(morvane::ResolveTrackJob(trk),
                        [&](const std::string& line) { lines << QString::fromStdString(line); });
  return lines;
}

// The same with the glTF output beside the LWO output.
QStringList ConversionLogWithGlb(const std::filesystem::path& trk) {
  QStringList lines;
  // One sink for both outputs and the conversion itself, so all their lines land in one list in
  // the order they are logged.
  const morvane::LogSink log = [&](const std::string& line) { lines << QString::fromStdString(line); };
  morvane::LwoOutput lwo(log);
  morvane::GlbOutput glb(log);
  // Holds pointers only, so both outputs have to live until ConvertTrack returns.
  morvane::OutputSink* const outputs[] = {&lwo, &glb};
  morvane::ConvertTrack(morvane::ResolveTrackJob(trk), log, outputs);
  return lines;
}

// The text of the error that converting `trk` raises, or an empty string when it succeeds. Lines
// logged before the failure are dropped.
QString ConversionError(const std::filesystem::path& trk) {
  try {
    ConversionLog(trk);
  } catch (const std::exception& error) {
    return QString::fromStdString(error.what());
  }
  return {};
}

// Waits, inside the event loop of the modal dialog to come, until a dialog of
// type Dialog is shown, and hands it to `answer`. Gives up with `window`.
template <typename Dialog>
void AnswerWhenShown(QWidget& window, std::function<void(Dialog&)> answer) {
  // Call this before the click that opens the dialog: that click does not return until the dialog
  // is closed, and meanwhile the dialog's event loop keeps the timer firing. As a child of
  // `window`, a timer whose dialog never comes is deleted with it.
  auto* poll = new QTimer(&window);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    // The cast gives null for a modal dialog of another type, so the timer keeps polling past it.
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      // Stopped before answering, so an answer that runs events cannot be called a second time.
      // The timer is still inside its own signal here, hence deleteLater and not delete.
      poll->stop();
      poll->deleteLater();
      answer(*dialog);
    }
  });
  poll->start(10);
}

// A check box of the button's row: unchecked, enabled and shown at the
// start, 8 pixels left of `right`, as high as it, as wide as its caption
// needs, and clear of the version label and the log.
void CheckRowCheckBox(const TForm1& form, const QCheckBox& box, const QString& text,
                      const QWidget& right) {
  QCOMPARE(box.text(), text);
  QVERIFY(!box.isChecked());
  QVERIFY(box.isEnabled());
  QVERIFY(box.isVisible());
  // QRect::right() is left + width - 1, so the + 1 gives the true edge: a box at 100 with width 50
  // has right() 149, and its neighbour starts at 158.
  QCOMPARE(box.geometry().right() + 1 + 8, right.geometry().left());
  QCOMPARE(box.geometry().top(), right.geometry().top());
  QCOMPARE(box.geometry().height(), right.geometry().height());
  QVERIFY(box.width() >= box.sizeHint().width());
  QVERIFY(!box.geometry().intersects(form.Label1->geometry()));
  QVERIFY(!box.geometry().intersects(form.Memo1->geometry()));
}

void WriteSampleTrack(const morvane::testing::TempDir& dir) {
  // ZZZTR00.TRK goes with ZTR00.COL, and `true` selects the matching game in both composers, so
  // the names and the flags have to change together.
  composer::WriteFile(dir / "ZZZTR00.TRK", composer::ComposeTrk(composer::SampleTrack(true)));
  composer::WriteFile(dir / "ZTR00.COL", composer::ComposeCol(composer::SampleCol(true)));
}

}  // namespace

// QtTest runs each private slot as a test of its own. Each one builds its own window or form, and
// those that convert a track also their own folder, so none depends on what another left behind.
class Unit1Test : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheBannerAndTheButtonFocused() {
    Window window;
    // Until the window is active the application has no focus widget, and the focus check below
    // would fail.
    QVERIFY(QTest::qWaitForWindowActive(&window.Form1));
    QCOMPARE(window.Log(), QStringList{TForm1::kBanner});
    QVERIFY(TForm1::kBanner.startsWith(QLatin1String("Morvane converter")));
    QVERIFY(TForm1::kBanner.endsWith(QLatin1String(", supports NFSII(SE) and NFS3 PSX files.")));
    QCOMPARE(QApplication::focusWidget(), window.Form1.Button1);
    QVERIFY(window.Form1.Button1->isEnabled());
    QCOMPARE(window.Form1.Button1->text(), QStringLiteral("Open ..."));
    QCOMPARE(window.Form1.Label1->text(), QStringLiteral("v0.8"));
    QCOMPARE(window.Form1.windowTitle(), QStringLiteral("Morvane Converter"));
  }

  void tabKeyGoesIntoTheLog() {
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.Form1));
    window.Form1.Memo1->setFocus();
    // Puts the cursor behind the banner, where the comparison expects the tab character.
    window.Form1.Memo1->moveCursor(QTextCursor::End);
    QTest::keyClick(window.Form1.Memo1, Qt::Key_Tab);
    QCOMPARE(window.Log(), QStringList{TForm1::kBanner + QLatin1Char('\t')});
    QVERIFY(window.Form1.Memo1->hasFocus());
  }

  void windowHasAFixedSizeNoMaximiseButtonAndIsCentred() {
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.Form1));
    const QSize client(656, 478);
    QCOMPARE(window.Form1.size(), client);
    QCOMPARE(window.Form1.minimumSize(), client);
    QCOMPARE(window.Form1.maximumSize(), client);
    const Qt::WindowFlags flags = window.Form1.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    // geometry() leaves out the window frame, so it is the client area that has to be centred.
    const QPoint offCentre = window.Form1.geometry().center() -
                             window.Form1.screen()->availableGeometry().center();
    // Allows for rounding by one pixel on one axis: an offset of (1, 0) passes, while (1, 1) adds
    // up to 2 and fails.
    QVERIFY2(offCentre.manhattanLength() <= 1, "the window is not centred on the screen");
  }

  void openDialogStartsInTheCurrentFolder() {
    TForm1 form;
    QCOMPARE(form.OpenDialog1->directory().absolutePath(), QDir::currentPath());
    QCOMPARE(form.OpenDialog1->fileMode(), QFileDialog::ExistingFile);
  }

  void ownDialogAndErrorBoxServeWithoutDoubles() {
    morvane::testing::TempDir dir;
    // An empty track without its .COL file, so the conversion must fail and bring up the error
    // box.
    composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk({}));
    TForm1 form;
    form.show();

    // Cancelling the form's own dialog must leave the log at the banner alone.
    AnswerWhenShown<QFileDialog>(form, [](QFileDialog& dialog) { dialog.reject(); });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Memo1->toPlainText(), TForm1::kBanner);

    form.OpenDialog1->selectFile(PathText(dir / "TR00.TRK"));
    AnswerWhenShown<QFileDialog>(form, [](QFileDialog& dialog) {
      // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
      // file dialog's own version still runs.
      static_cast<QDialog&>(dialog).accept();
      if (dialog.isVisible()) {
        dialog.reject();  // refused the file: fail below rather than hang here
      }
    });
    QString shownError;
    // Set up together with the file dialog's timer, because one click brings up both dialogs in
    // turn. This timer ignores the file dialog, which is not a QMessageBox.
    AnswerWhenShown<QMessageBox>(form, [&](QMessageBox& box) {
      shownError = box.text();
      box.button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(shownError, ConversionError(dir / "TR00.TRK"));
    QVERIFY(form.Button1->isEnabled());
  }

  void convertedTrackIsLoggedLineByLineAndDisablesTheButton() {
    morvane::testing::TempDir dir;
    WriteSampleTrack(dir);
    // The core's own log is the reference, so the window may add nothing but its banner and drop
    // nothing.
    const QStringList expected = QStringList{TForm1::kBanner} + ConversionLog(dir / "ZZZTR00.TRK");

    Window window;
    window.Answer = PathText(dir / "ZZZTR00.TRK");
    window.ClickButton1();
    QCOMPARE(window.DialogsShown, 1);
    QCOMPARE(window.Log(), expected);
    QCOMPARE(window.Log().last(), QStringLiteral("Conversion complete, please exit."));
    QVERIFY(!window.Form1.Button1->isEnabled());
    QCOMPARE(window.Errors, QStringList{});
    // Without the check box ticked, no .glb may appear beside the .lwo files.
    QVERIFY(!std::filesystem::exists(dir / "ZZZTR00" / "ZZZTR00.glb"));
    QVERIFY(std::filesystem::exists(dir / "ZZZTR00" / "0003.lwo"));

    // A disabled button takes no click: one run converts one track.
    window.ClickButton1();
    // Still 1, so the second click never reached the dialog.
    QCOMPARE(window.DialogsShown, 1);
  }

  void glbCheckBoxSitsBesideTheButtonAndStartsOff() {
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.Form1));
    CheckRowCheckBox(window.Form1, *window.Form1.GlbCheckBox, QStringLiteral("Also write glTF (.glb)"),
                     *window.Form1.Button1);
  }

  // The button that opens a page stays hidden until there is one, then
  // takes the check box's place.
  void pageCheckBoxSitsBesideTheGlbCheckBoxAndStartsOff() {
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.Form1));
    CheckRowCheckBox(window.Form1, *window.Form1.PageCheckBox,
                     QStringLiteral("Also write a viewer page (.html)"), *window.Form1.GlbCheckBox);
    QVERIFY(!window.Form1.OpenPageButton->isVisible());
    // The button has its final geometry while still hidden, so its place can be checked before any
    // page exists.
    const QRect open = window.Form1.OpenPageButton->geometry();
    QCOMPARE(open.right(), window.Form1.PageCheckBox->geometry().right());
    QCOMPARE(open.top(), window.Form1.Button1->y());
    QVERIFY(!open.intersects(window.Form1.Label1->geometry()));
    QVERIFY(!open.intersects(window.Form1.GlbCheckBox->geometry()));
  }

  void checkedPageCheckBoxWritesThePageThatItsButtonOpens() {
    morvane::testing::TempDir dir;
    WriteSampleTrack(dir);
    Window window;
    window.ConvertChecked(window.Form1.PageCheckBox, dir / "ZZZTR00.TRK");
    const std::filesystem::path page = dir / "ZZZTR00" / "ZZZTR00.html";
    QVERIFY(std::filesystem::exists(page));
    // The page brings the .glb with it, although the glTF check box was left alone.
    QVERIFY(std::filesystem::exists(dir / "ZZZTR00" / "ZZZTR00.glb"));
    QVERIFY(!window.Form1.PageCheckBox->isVisible());
    QVERIFY(window.Form1.OpenPageButton->isVisible());
    // Converting only reveals the button; the page is opened by the click that follows.
    QCOMPARE(window.Opened, QList<QUrl>{});
    QTest::mouseClick(window.Form1.OpenPageButton, Qt::LeftButton);
    QCOMPARE(window.Opened, QList<QUrl>{QUrl::fromLocalFile(PathText(page))});
  }

  void checkedGlbCheckBoxAlsoWritesTheGlb() {
    morvane::testing::TempDir dir;
    WriteSampleTrack(dir);
    const QStringList expected = QStringList{TForm1::kBanner} + ConversionLogWithGlb(dir / "ZZZTR00.TRK");
    // The run for the expected log has just written this file. Left in place, it would satisfy the
    // existence check below even if the window wrote none.
    std::filesystem::remove(dir / "ZZZTR00" / "ZZZTR00.glb");
    // Makes sure that the expected log really has the glTF line, so that matching it proves the
    // second output ran.
    QVERIFY(expected.contains(QStringLiteral("Saving .GLB File ZZZTR00.glb")));

    Window window;
    window.ConvertChecked(window.Form1.GlbCheckBox, dir / "ZZZTR00.TRK");
    QCOMPARE(window.Log(), expected);
    const std::filesystem::path glb = dir / "ZZZTR00" / "ZZZTR00.glb";
    QVERIFY(std::filesystem::exists(glb));
    morvane::testing::KeepForValidation(glb, "Unit1-checkedGlbCheckBoxAlsoWritesTheGlb");
    QVERIFY(std::filesystem::exists(dir / "ZZZTR00" / "0003.lwo"));
    QVERIFY(!window.Form1.Button1->isEnabled());
    QVERIFY(!window.Form1.GlbCheckBox->isEnabled());
  }

  void cancelledDialogChangesNothing() {
    Window window;
    window.ClickButton1();
    QCOMPARE(window.DialogsShown, 1);
    QCOMPARE(window.Log(), QStringList{TForm1::kBanner});
    QVERIFY(window.Form1.Button1->isEnabled());
    QCOMPARE(window.Errors, QStringList{});
  }

  void failedConversionShowsTheErrorAndAllowsAnotherTry() {
    morvane::testing::TempDir dir;
    composer::WriteFile(dir / "TR00.TRK", composer::ComposeTrk({}));
    // Taken while the .COL file is missing, under the same conditions that the window meets below.
    const QString missingCol = ConversionError(dir / "TR00.TRK");
    QVERIFY(missingCol.contains(PathText(dir / "TR00.COL")));

    Window window;
    window.Answer = PathText(dir / "TR00.TRK");
    window.ClickButton1();
    QCOMPARE(window.Errors, QStringList{missingCol});
    // The game is logged before the missing .COL file is noticed, so this line stays in the log
    // after the failure.
    const QStringList failedLog{TForm1::kBanner, QStringLiteral("Need for Speed 2 (SE) files detected")};
    QCOMPARE(window.Log(), failedLog);
    QVERIFY(window.Form1.Button1->isEnabled());

    // With the .COL file in place the next click converts, below the lines
    // that the failed attempt left.
    composer::WriteFile(dir / "TR00.COL", composer::ComposeCol({}));
    window.ClickButton1();
    // The failed attempt left the button enabled, so the second click asks for the file again;
    // Answer still names the same track.
    QCOMPARE(window.DialogsShown, 2);
    QCOMPARE(window.Errors.size(), 1);
    // The second attempt logs from the start again, so the line about the detected game appears
    // twice.
    QCOMPARE(window.Log(), failedLog + ConversionLog(dir / "TR00.TRK"));
    QVERIFY(!window.Form1.Button1->isEnabled());
  }
};

// Creates the QApplication that widgets need and runs the slots. The include after it brings in
// the meta-object code of a Q_OBJECT class defined in a .cpp file; without it the program would
// not link.
QTEST_MAIN(Unit1Test)
#include "Unit1Test.moc"
