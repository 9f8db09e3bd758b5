#pragma once
// The file dialog for projects and cities. It exists from start-up; its
// contents come with the file commands.
#include <QDialog>

namespace vokin {

class TUlozeniForm : public QDialog {
  Q_OBJECT

 public:
  TUlozeniForm();
};

}  // namespace vokin
