/*
 * Builds the About box as a fixed-size dialog whose children are all placed by hand: a sunken
 * panel holding a raised inner frame, the program's picture, three bold labels and an OK button
 * that accepts the dialog. Oprogramu1Click makes a new box on every call, shows it modally and
 * leaves its destruction to the unique_ptr once the modal call returns.
 */
#include "app/shell/oprog.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <memory>

#include "app/shell/dekorace.h"
#include "app/shell/dialogy.h"
#include "app/shell/ikona.h"

namespace vokin {

namespace {

// The requested family is tried first, and the widget's own family is the fallback where it is
// missing; the size is set in pixels, not points.
QFont Pismo(const QWidget* okno, const char* rodina, int pixely) {
  QFont pismo = okno->font();
  pismo.setFamilies({QString::fromLatin1(rodina), pismo.family()});
  pismo.setPixelSize(pixely);
  pismo.setBold(true);
  return pismo;
}

// The label is a child of rodic, so Qt deletes it with its parent. Its text is black whatever the
// palette says, and adjustSize runs after the font is set so the label is as wide as its text.
QLabel* Popisek(QWidget* rodic, const char* jmeno, const char* text, int x, int y, const QFont& pismo) {
  auto* popisek = new QLabel(QString::fromUtf8(text), rodic);
  popisek->setObjectName(QString::fromLatin1(jmeno));
  popisek->setFont(pismo);
  QPalette barvy = popisek->palette();
  barvy.setColor(QPalette::WindowText, Qt::black);
  popisek->setPalette(barvy);
  popisek->move(x, y);
  popisek->adjustSize();
  return popisek;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* vlastnik) : QDialog(vlastnik, DialogoveOkno()) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("O programu"));
  setFixedSize(313, 248);
  PozadejRam(this, TlacitkaRamu::Zadna);

  // Inner bevel raised inside an outer one lowered.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(8, 8, 297, 193);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Inset by one pixel on every side (297x193 against 295x191), so the outer sunken edge stays
  // visible around it.
  auto* vnitrni = new QFrame(Panel1);
  vnitrni->setGeometry(1, 1, 295, 191);
  vnitrni->setFrameStyle(QFrame::Panel | QFrame::Raised);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(0, 0, 113, 105);
  ProgramIcon->setAlignment(Qt::AlignCenter);
  ProgramIcon->setPixmap(QPixmap::fromImage(IkonaProgramu()));

  ProductName = Popisek(Panel1, "ProductName", "VOKIN 98", 120, 24, Pismo(this, "Arial CE", 21));
  // This one font is shared by the version line, the date line and the OK button.
  const QFont male = Pismo(this, "MS Sans Serif", 11);
  Version = Popisek(Panel1, "Version", "verze: 2.0", 120, 48, male);
  Label1 = Popisek(Panel1, "Label1", "4-2003", 120, 64, male);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(118, 210, 77, 27);
  OKButton->setFont(male);
  OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  // As the default button, OK takes Enter, so Enter closes the box.
  OKButton->setDefault(true);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void Oprogramu1Click(QWidget* vlastnik) {
  const auto box = std::make_unique<TAboutBox>(vlastnik);
  UkazModalne(box.get());
}

}  // namespace vokin
