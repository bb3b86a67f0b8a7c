#pragma once

// The main window: a log pane, a version label, the one button that runs a
// conversion and, beside it, the choice of also writing the track as glTF.
// A thin front end over ConvertTrack; all the work is in the core.

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QString;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Asks for the .TRK file: its full path, or nothing when the user cancels.
  using ChooseTrackFile = std::function<std::optional<QString>()>;
  // Tells the user that a conversion failed, with the error's message.
  using ShowError = std::function<void(const QString& message)>;

  // The first line of the log.
  static const QString kBanner;

  // Without arguments the window asks through OpenDialog1 and reports
  // failures in a standard error box; tests pass their own.
  explicit TForm1(ChooseTrackFile chooseTrackFile = {}, ShowError showError = {});

  // Runs one conversion: asks for the track, logs its progress in Memo1 and
  // disables Button1 and GlbCheckBox once it has succeeded. The .lwo files are always
  // written, the .glb file as well when GlbCheckBox is checked. A failure is
  // shown to the user and leaves Button1 enabled for another try.
  void Button1Click();

  QPlainTextEdit* Memo1;
  QPushButton* Button1;
  QLabel* Label1;
  QFileDialog* OpenDialog1;
  QCheckBox* GlbCheckBox;  // "Also write glTF (.glb)", off at the start

 private:
  void SetUpWindow();
  void CreateControls();
  void CentreOnScreen();
  std::optional<QString> ExecuteOpenDialog();
  void ShowErrorBox(const QString& message);
  void AppendLogLine(const QString& line);

  ChooseTrackFile chooseTrackFile_;
  ShowError showError_;
};
