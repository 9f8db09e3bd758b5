#include "app/shell/ucebnice.h"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/shell/dekorace.h"
#include "cp1250.h"
#include "tasks/hledani.h"

namespace vokin {

namespace {

// The page sizes its pictures for a browser; here each is shown at its
// natural size, pixel for pixel, so the robot's heading stays readable.
QString BezRozmeruObrazku(QString html) {
  static const QRegularExpression rozmer(QStringLiteral(R"((<img\b[^>]*?)\s+(?:width|height)\s*=\s*"[^"]*")"),
                                         QRegularExpression::CaseInsensitiveOption);
  while (html.contains(rozmer)) html.replace(rozmer, QStringLiteral("\\1"));
  return html;
}

}  // namespace

TUcebniceForm::TUcebniceForm(Hostitel& hostitel)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint),
      hostitel_(hostitel) {
  setObjectName(QStringLiteral("UcebniceForm"));
  // Like the tool windows it belongs to the application's group: a window
  // manager keeps the group's tool windows above its other windows, and the
  // textbook must not end up beneath them.
  PatriSkupine(this);
  setWindowTitle(QStringLiteral("Učebnice jazyka"));
  Text = new QTextBrowser(this);
  Text->setObjectName(QStringLiteral("Text"));
  // Examples are selected and copied with the mouse or the keyboard.
  Text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  // Links out of the page go to the system's browser; none is followed here.
  Text->setOpenExternalLinks(true);
  Btn_Prohlizec = new QPushButton(QStringLiteral("Otevřít v prohlížeči"), this);
  Btn_Prohlizec->setObjectName(QStringLiteral("Btn_Prohlizec"));
  Btn_Prohlizec->setToolTip(QStringLiteral("Ukáže učebnici v prohlížeči, odkud ji lze i vytisknout"));
  connect(Btn_Prohlizec, &QPushButton::clicked, this, &TUcebniceForm::OtevriVProhlizeci);

  auto* lista = new QHBoxLayout;
  lista->addStretch();
  lista->addWidget(Btn_Prohlizec);
  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->addLayout(lista);
  rozlozeni->addWidget(Text);
  resize(820, 700);
}

void TUcebniceForm::Ukaz(const std::filesystem::path& cesta) {
  cesta_ = cesta;
  const QString soubor = QString::fromStdString(cesta.string());
  QFile f(soubor);
  QString html;
  if (f.open(QIODevice::ReadOnly)) html = QString::fromUtf8(f.readAll());
  // Pictures and anchors are found relative to the page.
  Text->document()->setBaseUrl(QUrl::fromLocalFile(soubor));
  Text->setSearchPaths({QString::fromStdString(cesta.parent_path().string())});
  Text->setHtml(BezRozmeruObrazku(html));
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  Text->setFocus();
}

void TUcebniceForm::OtevriVProhlizeci() {
  const QUrl adresa = QUrl::fromLocalFile(QString::fromStdString(cesta_.string()));
  if (!QDesktopServices::openUrl(adresa)) {
    hostitel_.ZpravaSCestami(
        DruhZpravy::Chyba, Tlacitka::Ok,
        ZUtf8("Učebnici jazyka se nepodařilo otevřít v prohlížeči: systém nemá prohlížeč, který by ji ukázal."),
        {cesta_}, ZUtf8("Učebnice zůstává otevřená v okně Vokina."));
  }
}

bool Uebnicejazyka1Click(Hostitel& hostitel, const std::vector<std::filesystem::path>& slozky,
                         TUcebniceForm& okno) {
  const auto cesta = NajdiVeSlozkach(CestaUcebnice, slozky);
  if (!cesta) {
    HlasNenalezeno(hostitel, "Učebnice jazyka", CestaUcebnice, slozky);
    return false;
  }
  okno.Ukaz(*cesta);
  return true;
}

}  // namespace vokin
