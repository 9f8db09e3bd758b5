#include "app/shell/ucebnice.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "cp1250.h"
#include "tasks/hledani.h"

namespace vokin {

void Uebnicejazyka1Click(Hostitel& hostitel, const std::vector<std::filesystem::path>& slozky) {
  const auto cesta = NajdiVeSlozkach(CestaUcebnice, slozky);
  if (!cesta) {
    HlasNenalezeno(hostitel, "Učebnice jazyka", CestaUcebnice, slozky);
    return;
  }
  const QUrl adresa = QUrl::fromLocalFile(QString::fromStdString(cesta->string()));
  if (!QDesktopServices::openUrl(adresa)) {
    hostitel.ZpravaSCestami(DruhZpravy::Chyba, Tlacitka::Ok,
                            ZUtf8("Učebnici jazyka se nepodařilo otevřít: systém nemá prohlížeč, který by ji ukázal."),
                            {*cesta});
  }
}

}  // namespace vokin
