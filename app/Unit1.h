#pragma once

// The main window: a log pane, a version label, the one button that runs a
// conversion and, beside it, the choices of also writing the track as glTF
// and a viewer page of it; after a conversion that wrote the page, a button
// that opens it in the system's browser. A thin front end over
// ConvertTrack; all the work is in the core.

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QString;
class QUrl;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Asks for the .TRK file: its full path, or nothing when the user cancels.
  using ChooseTrackFile = std::function<std::optional<QString>()>;
  // Tells the user that a conversion failed, with the error's message.
  using ShowError = std::function<void(const QString& message)>;
  // Opens a file in the program the system chooses for it.
  using OpenUrl = std::function<void(const QUrl& url)>;

  // The first line of the log.
  static const QString kBanner;

  // Without arguments the window asks through OpenDialog1, reports
  // failures in a standard error box and opens pages with
  // QDesktopServices; tests pass their own.
  explicit TForm1(ChooseTrackFile chooseTrackFile = {}, ShowError showError = {},
                  OpenUrl openUrl = {});

  // Runs one conversion: asks for the track, logs its progress in Memo1 and
  // disables Button1 and the check boxes once it has succeeded. The .lwo
  // files are always written, the .glb file as well when GlbCheckBox is
  // checked, and the .glb and the viewer page when PageCheckBox is; then
  // OpenPageButton takes PageCheckBox's place. A failure is shown to the user and leaves
  // Button1 enabled for another try.
  void Button1Click();

  // Opens the viewer page that the conversion wrote.
  void OpenPageButtonClick();

  QPlainTextEdit* Memo1;
  QPushButton* Button1;
  QLabel* Label1;
  QFileDialog* OpenDialog1;
  QCheckBox* GlbCheckBox;   // "Also write glTF (.glb)", off at the start
  QCheckBox* PageCheckBox;  // "Also write a viewer page (.html)", off at the start
  // "Open the viewer page", hidden until a page is written, then in
  // PageCheckBox's place.
  QPushButton* OpenPageButton;

 private:
  void SetUpWindow();
  void CreateControls();
  void CentreOnScreen();
  std::optional<QString> ExecuteOpenDialog();
  void ShowErrorBox(const QString& message);
  void AppendLogLine(const QString& line);

  ChooseTrackFile chooseTrackFile_;
  ShowError showError_;
  OpenUrl openUrl_;
  QString pageFile_;  // the viewer page written, once there is one
};
