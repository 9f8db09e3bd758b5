#include "app/shell/validator_radku.h"

#include "cp1250.h"

namespace vokin {

QString UpravPsanyText(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const Text bajty = VelkymiPismeny(ZUtf8(std::string_view(utf8.constData(), utf8.size())));
  return QString::fromStdString(DoUtf8(bajty));
}

QValidator::State ValidatorRadku::validate(QString& vstup, int& pozice) const {
  // The cursor stays behind the same character: whatever was dropped before
  // it shortens the text in front of it.
  const QString pred = UpravPsanyText(vstup.left(pozice));
  vstup = pred + UpravPsanyText(vstup.mid(pozice));
  pozice = static_cast<int>(pred.size());
  return Acceptable;
}

void ValidatorRadku::fixup(QString& vstup) const { vstup = UpravPsanyText(vstup); }

}  // namespace vokin
