#pragma once
// What the command line admits: only characters Windows-1250 can hold, every
// letter as its capital (the core's own upper-casing, so the application and
// the terminal tool type alike), and no control characters: pasted text with
// a line break or a tab inside is refused whole, the line stays as it was.
#include <QValidator>

namespace vokin {

QString UpravPsanyText(const QString& text);

class ValidatorRadku : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& vstup, int& pozice) const override;
  void fixup(QString& vstup) const override;
};

}  // namespace vokin
