#include "app/files/ulozeni.h"

#include "app/shell/dialogy.h"

namespace vokin {

TUlozeniForm::TUlozeniForm() : QDialog(nullptr, DialogoveOkno()) {
  setObjectName(QStringLiteral("UlozeniForm"));
  setWindowTitle(QStringLiteral("Uložení"));
}

}  // namespace vokin
