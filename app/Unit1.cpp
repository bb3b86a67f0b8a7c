#include "app/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include <exception>
#include <iostream>
#include <string>
#include <utility>

#include "app/ConvertTrack.h"
#include "app/TrackJob.h"
#include "app/Version.h"
#include "model/FileAccess.h"

const QString TForm1::kBanner = QStringLiteral(
    "Morvane converter by the Morvane team, supports NFSII(SE) and NFS3 PSX files.");

TForm1::TForm1(ChooseTrackFile chooseTrackFile, ShowError showError, OpenUrl openUrl)
    : chooseTrackFile_(chooseTrackFile ? std::move(chooseTrackFile)
                                       : ChooseTrackFile([this] { return ExecuteOpenDialog(); })),
      showError_(showError ? std::move(showError)
                           : ShowError([this](const QString& message) { ShowErrorBox(message); })),
      openUrl_(openUrl ? std::move(openUrl)
                       : OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); })) {
  SetUpWindow();
  CreateControls();
  CentreOnScreen();
}

void TForm1::SetUpWindow() {
  setWindowTitle(QStringLiteral("Morvane Converter"));
  // A fixed-size window with a system menu and a minimise button, but no
  // maximise button: the controls sit at fixed positions.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(656, 478);

  // The layout is drawn for an 8-point "MS Sans Serif"; where that font is
  // missing, the font system picks the nearest sans-serif face.
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  setFont(font);

  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
}

void TForm1::CreateControls() {
  Button1 = new QPushButton(QStringLiteral("Open ..."), this);
  Button1->setGeometry(487, 451, 161, 25);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  // The log reaches 4 pixels above the client area and 1 beyond its right
  // edge, so that its own border stays out of sight there.
  Memo1 = new QPlainTextEdit(kBanner, this);
  Memo1->setGeometry(0, -4, 657, 449);
  Memo1->setTabChangesFocus(false);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // Left of the button, 8 pixels from it, as wide as its caption needs.
  GlbCheckBox = new QCheckBox(tr("Also write glTF (.glb)"), this);
  const int glbWidth = GlbCheckBox->sizeHint().width();
  GlbCheckBox->setGeometry(Button1->x() - 8 - glbWidth, Button1->y(), glbWidth, Button1->height());
  // And left of that, 8 pixels from it.
  PageCheckBox = new QCheckBox(tr("Also write a viewer page (.html)"), this);
  const int pageWidth = PageCheckBox->sizeHint().width();
  PageCheckBox->setGeometry(GlbCheckBox->x() - 8 - pageWidth, Button1->y(), pageWidth,
                            Button1->height());

  Label1 = new QLabel(QString::fromLatin1(morvane::kVersion), this);
  // 21 x 13 pixels is what the caption takes in the designed font; a wider
  // stand-in font widens the label rather than cutting the caption off.
  Label1->setGeometry(QRect(QPoint(8, 460), QSize(21, 13).expandedTo(Label1->sizeHint())));

  // In the place of the page's check box, which it replaces once there is a
  // page: the row has no room for both.
  OpenPageButton = new QPushButton(tr("Open the viewer page"), this);
  const int openWidth = OpenPageButton->sizeHint().width();
  OpenPageButton->setGeometry(GlbCheckBox->x() - 8 - openWidth, Button1->y(), openWidth,
                              Button1->height());
  OpenPageButton->hide();
  connect(OpenPageButton, &QPushButton::clicked, this, &TForm1::OpenPageButtonClick);

  // Starts in the current folder, shows every file and keeps the dialog's
  // own title.
  OpenDialog1 = new QFileDialog(this);
  OpenDialog1->setFileMode(QFileDialog::ExistingFile);
  OpenDialog1->setDirectory(QStringLiteral("."));

  setTabOrder(Button1, GlbCheckBox);
  setTabOrder(GlbCheckBox, PageCheckBox);
  setTabOrder(PageCheckBox, OpenPageButton);
  setTabOrder(OpenPageButton, Memo1);
  Button1->setFocus();
}

void TForm1::CentreOnScreen() {
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                  screen()->availableGeometry()));
}

std::optional<QString> TForm1::ExecuteOpenDialog() {
  if (OpenDialog1->exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return OpenDialog1->selectedFiles().value(0);
}

void TForm1::ShowErrorBox(const QString& message) {
  QMessageBox::critical(this, QApplication::applicationDisplayName(), message);
}

void TForm1::AppendLogLine(const QString& line) {
  Memo1->appendPlainText(line);
  // The conversion runs on this thread: let the pane repaint so that a long
  // track shows its progress, while clicks and keys wait until it ends.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::Button1Click() {
  const std::optional<QString> trkFileName = chooseTrackFile_();
  if (!trkFileName) {
    return;
  }
  try {
    const morvane::LogSink log = [this](const std::string& line) {
      AppendLogLine(QString::fromStdString(line));
    };
    // The texture images are always written, beside the objects.
    morvane::ConvertOptions options;
    if (GlbCheckBox->isChecked()) options.Formats.push_back(morvane::OutputFormat::Glb);
    if (PageCheckBox->isChecked()) options.Formats.push_back(morvane::OutputFormat::Html);
    const morvane::TrackJob job =
        morvane::ResolveTrackJob(QFile::encodeName(*trkFileName).toStdString());
    // The log shows the conversion as it always has; notices go to the
    // program's standard error, after the track's name.
    const morvane::NoticeSink notices = [&job](const std::string& notice) {
      std::cerr << "morvane: " << morvane::PathText(job.TrkFile) << ": " << notice << '\n';
    };
    morvane::ConvertTrack(job, log, morvane::MakeOutputs(options, log, job, notices), nullptr);
    if (PageCheckBox->isChecked()) {
      pageFile_ = QFile::decodeName((job.Names.Folder / job.Names.Page).string().c_str());
    }
  } catch (const std::exception& error) {
    // The log keeps the lines it has, and the button stays enabled so that
    // the user can pick another track.
    showError_(QString::fromStdString(error.what()));
    return;
  }
  Button1->setEnabled(false);
  GlbCheckBox->setEnabled(false);
  PageCheckBox->setEnabled(false);
  if (!pageFile_.isEmpty()) {
    PageCheckBox->hide();
    OpenPageButton->show();
  }
}

void TForm1::OpenPageButtonClick() { openUrl_(QUrl::fromLocalFile(pageFile_)); }
