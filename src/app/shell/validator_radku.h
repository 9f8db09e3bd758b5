#pragma once
// What the command line admits: only characters Windows-1250 can hold, every
// letter as its capital (the core's own upper-casing, so the application and
// the terminal tool type alike), and no control characters: pasted text with
// a tab inside is refused whole, the line stays as it was. Text with a line
// break is a pasted program: it goes whole to the one who types it line by
// line, and the line stays as it was meanwhile.
#include <QValidator>
#include <functional>

namespace vokin {

QString UpravPsanyText(const QString& text);

class ValidatorRadku : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& vstup, int& pozice) const override;
  void fixup(QString& vstup) const override;

  // Hears the command line's whole text with the paste inside it.
  std::function<void(const QString&)> priProgramu;
};

}  // namespace vokin
