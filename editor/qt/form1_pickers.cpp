// The three picture panels beside the grid, and picking a stance code from them.
#include <QFrame>
#include <QLabel>
#include <QResizeEvent>

#include "editor/core/stance_pickers.h"
#include "editor/qt/form1.h"
#include "editor/qt/grid_cell.h"
#include "editor/qt/metrics.h"
#include "editor/qt/widgets.h"

namespace zor::qt {
namespace {

struct Panel {
  const char* frame;
  const char* label;
  const char* caption;
  const char* pictureArray;
  const char* folder;
  const char* pictureName;  // with the code the picture writes, for assistive technology
};
constexpr std::array<Panel, 3> kPanels{{
    {"Frame2", "Label1", kFacesCaption, "Picture1", "faces", "Face"},
    {"Frame3", "Label5", kBodiesCaption, "Picture2", "bodies", "Body"},
    {"Frame4", "Label6", kLegsCaption, "Picture3", "legs", "Legs"},
}};

std::string pictureCode(int panel, int index) { return panel == 2 ? legsCode(index) : faceBodyCode(index); }

std::vector<int> pictureIndices(int panel) {
  if (panel == 2) return {kLegsPictureIndices.begin(), kLegsPictureIndices.end()};
  std::vector<int> all(kFaceBodyPictureCount);
  for (int k = 0; k < kFaceBodyPictureCount; ++k) all[k] = k;
  return all;
}

// Where the three panels lie in the client area, one over the other.
const QRect kPanelPlace = twipsRect(6660, 60, 3255, 9375);

}  // namespace

void Form1::buildPanels(QWidget* client) {
  pictureArea_ = new QWidget(client);
  pictureArea_->setObjectName(QStringLiteral("pictureArea"));
  pictureArea_->setGeometry(kPanelPlace);
  for (int p = 0; p < 3; ++p) {
    const Panel& panel = kPanels[p];
    auto* frame = new QFrame(pictureArea_);
    frame->setObjectName(QString::fromLatin1(panel.frame));
    frame->setGeometry(QRect(QPoint(0, 0), kPanelPlace.size()));
    paint(frame, syscolor::kButtonShadow);
    frame->hide();
    pictureFrames_[p] = frame;

    auto* label = new QLabel(QString::fromLatin1(panel.caption), frame);
    label->setObjectName(QString::fromLatin1(panel.label));
    label->setGeometry(twipsRect(60, 0, 3075, 735));
    label->setFont(arialBold(9));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);

    for (int k : pictureIndices(p)) {
      auto* picture = new ClickablePicture(k, frame);
      picture->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(panel.pictureArray)).arg(k));
      picture->setGeometry(twipsRect(780 * (k / 12), 720 + 720 * (k % 12), 795, 735));
      picture->setPixmap(QPixmap(QStringLiteral(":/%1/%2.png").arg(QLatin1String(panel.folder)).arg(k, 2, 10, QLatin1Char('0'))));
      picture->setFocusPolicy(Qt::TabFocus);
      picture->setCursor(Qt::PointingHandCursor);
      picture->setAccessibleName(QStringLiteral("%1 %2").arg(QLatin1String(panel.pictureName),
                                                             QString::fromStdString(pictureCode(p, k))));
      if (p == 1) picture->setToolTip(QString::fromLatin1(bodyTooltip(k)));
      switch (p) {
        case 0: connect(picture, &ClickablePicture::clicked, this, &Form1::Picture1_Click); break;
        case 1: connect(picture, &ClickablePicture::clicked, this, &Form1::Picture2_Click); break;
        default: connect(picture, &ClickablePicture::clicked, this, &Form1::Picture3_Click); break;
      }
      pictures_[p][k] = picture;
    }
  }
}

// The two outer widths leave room for a window frame. A thinner frame, or none, lets the client
// area at the narrow width reach past the panels' left edge, so the panels are in view only
// while the window is wider than that; whether a panel is shown stays as it was.
void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const bool wide = centralWidget()->width() > px(kNarrowWidthTwips);
  pictureArea_->resize(wide ? kPanelPlace.width() : 0, kPanelPlace.height());
}

void Form1::stanceCellGotFocus(int column, int row) {
  const int shown = column - 12;  // Text12 -> faces, Text13 -> bodies, Text14 -> legs
  for (int p = 0; p < 3; ++p) pictureFrames_[p]->setVisible(p == shown);
  stancerow_ = row;
  services_->setOuterWidthTwips(kWideWidthTwips);
  cell(row, column)->selectAll();
}

void Form1::Text12_GotFocus(int row) { stanceCellGotFocus(12, row); }
void Form1::Text13_GotFocus(int row) { stanceCellGotFocus(13, row); }
void Form1::Text14_GotFocus(int row) { stanceCellGotFocus(14, row); }

void Form1::pictureClicked(int column, const std::string& code) {
  cell(stancerow_, column)->setProgramText(QString::fromStdString(code));
}

void Form1::Picture1_Click(int index) { pictureClicked(12, pictureCode(0, index)); }
void Form1::Picture2_Click(int index) { pictureClicked(13, pictureCode(1, index)); }
void Form1::Picture3_Click(int index) { pictureClicked(14, pictureCode(2, index)); }

}  // namespace zor::qt
