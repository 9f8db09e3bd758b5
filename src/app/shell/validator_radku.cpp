#include "app/shell/validator_radku.h"

#include "cp1250.h"
#include "language/psany_radek.h"

namespace vokin {

namespace {

std::string_view Bajty(const QByteArray& utf8) { return {utf8.constData(), static_cast<size_t>(utf8.size())}; }

// The core's gate decides what a control character is, as for every typed line.
bool MaRidiciZnak(const QString& text) {
  return PripravPsanyRadek(Bajty(text.toUtf8())).vada == VadaRadku::RidiciZnak;
}

}  // namespace

QString UpravPsanyText(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const Text bajty = VelkymiPismeny(ZUtf8(Bajty(utf8)));
  return QString::fromStdString(DoUtf8(bajty));
}

QValidator::State ValidatorRadku::validate(QString& vstup, int& pozice) const {
  if (vstup.contains(QLatin1Char('\n')) && priProgramu) {
    priProgramu(vstup);
    return Invalid;
  }
  if (MaRidiciZnak(vstup)) return Invalid;
  // The cursor stays behind the same character: whatever was dropped before
  // it shortens the text in front of it.
  const QString pred = UpravPsanyText(vstup.left(pozice));
  vstup = pred + UpravPsanyText(vstup.mid(pozice));
  pozice = static_cast<int>(pred.size());
  return Acceptable;
}

void ValidatorRadku::fixup(QString& vstup) const {
  if (!MaRidiciZnak(vstup)) vstup = UpravPsanyText(vstup);
}

}  // namespace vokin
