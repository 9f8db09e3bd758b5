#pragma once
// "Učebnice jazyka": the textbook doc/vok98kni.htm in a modeless window of
// Vokin's own (the page is plain HTML without scripts), with a button that hands it
// to the system's viewer, the way to print it.
#include <QWidget>
#include <filesystem>
#include <vector>

#include "hostitel.h"

class QPushButton;
class QTextBrowser;

namespace vokin {

inline constexpr const char* CestaUcebnice = "doc/vok98kni.htm";

class TUcebniceForm : public QWidget {
  Q_OBJECT

 public:
  explicit TUcebniceForm(Hostitel& hostitel);

  // Shows the page, in front, with the keyboard.
  void Ukaz(const std::filesystem::path& cesta);
  // The page the window shows.
  std::filesystem::path Cesta() const { return cesta_; }
  // Hands the page to the system's viewer; an error box when none could be
  // started.
  void OtevriVProhlizeci();

  QTextBrowser* Text = nullptr;
  QPushButton* Btn_Prohlizec = nullptr;

 private:
  Hostitel& hostitel_;
  std::filesystem::path cesta_;
};

// Shows the first textbook found below the folders in the window. A textbook
// found nowhere gets an error box that names the folders; false then.
bool Uebnicejazyka1Click(Hostitel& hostitel, const std::vector<std::filesystem::path>& slozky,
                         TUcebniceForm& okno);

}  // namespace vokin
