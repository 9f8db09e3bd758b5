#pragma once
// The condition dialog "Výběr podmínky": completes a bare DOKUD or KDYZ.
#include <QDialog>

#include "text.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vokin {

class TUrceniPodminkyForm : public QDialog {
  Q_OBJECT

 public:
  TUrceniPodminkyForm();

  // Shows the keyword ("DOKUD:" or "KDYZ:"), waits for the choice and gives
  // the chosen condition. The choice stays for the next showing.
  Text Vyber(const Text& popisek);

  QLabel* Label_PrvniSlovo = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;
};

}  // namespace vokin
